#pragma once

#include <QString>

#include "ambrel_locale.h"

namespace pelmaro {

// One language's texts of the home screen. Implementations hold no state; each
// language has one shared constant instance for the whole run.
class AppStrings {
 public:
  virtual ~AppStrings() = default;

  virtual QString filesHeader() const = 0;
  virtual QString addFiles() const = 0;
  virtual QString clearList() const = 0;
  virtual QString emptyFiles() const = 0;
  virtual QString remove() const = 0;
  virtual QString infoText() const = 0;
  // Label of the scan button for the number of listed files.
  virtual QString scanButton(int fileCount) const = 0;
  virtual QString idleTitle() const = 0;
  virtual QString idleSubtitle() const = 0;
  // Heading line of the results area for the number of listed files.
  virtual QString filesLine(int fileCount) const = 0;
  virtual QString kindUrl() const = 0;
  virtual QString kindWifi() const = 0;
  virtual QString kindEmail() const = 0;
  virtual QString kindPhone() const = 0;
  virtual QString kindText() const = 0;
  virtual QString statusNoQr() const = 0;
  virtual QString statusUnsupported() const = 0;
  virtual QString statusFailed() const = 0;
  virtual QString copyText() const = 0;
  virtual QString copied() const = 0;
  // Shown once when storing the list of files failed; the list stays as it is.
  virtual QString listNotSaved() const = 0;

 protected:
  AppStrings() = default;
  AppStrings(const AppStrings&) = default;
  AppStrings& operator=(const AppStrings&) = default;
};

// The text set of an interface language; a language without one gets English.
const AppStrings& appStringsFor(ambrel::AmbrelLocale locale);

}  // namespace pelmaro
