#pragma once

#include <QString>
#include <QTranslator>
#include <memory>
#include <vector>

#include "app/ambrel_locale.h"

class QQmlEngine;

namespace ambrel {

// Qt's own translations (qtbase, qtdeclarative) for the interface language,
// so that texts the toolkit shows follow it. Switching replaces the installed
// translators and makes the engine re-evaluate its translated bindings.
class QtTranslations {
 public:
  QtTranslations() = default;
  QtTranslations(const QtTranslations&) = delete;
  QtTranslations& operator=(const QtTranslations&) = delete;
  ~QtTranslations();

  // Installs the catalogues for `locale` (none for English) and sets the
  // default QLocale to the bare language. Returns the catalogues loaded.
  QStringList apply(AmbrelLocale locale, QQmlEngine* engine);

  // Where Qt's .qm files are looked for; defaults to Qt's translations path.
  static QString directory();

 private:
  void removeAll();
  std::vector<std::unique_ptr<QTranslator>> installed_;
};

}  // namespace ambrel
