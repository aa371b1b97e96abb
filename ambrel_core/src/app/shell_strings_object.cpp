#include "shell_strings_object.h"

#include <utility>

namespace ambrel {

AmbrelShellStringsObject::AmbrelShellStringsObject(QString websiteHost, AmbrelLocale locale,
                                                   QObject* parent)
    : QObject(parent),
      websiteHost_(std::move(websiteHost)),
      locale_(locale),
      strings_(ambrelShellStringsFor(locale, websiteHost_)) {}

void AmbrelShellStringsObject::setLocale(AmbrelLocale locale) {
  if (locale == locale_) return;
  locale_ = locale;
  strings_ = ambrelShellStringsFor(locale, websiteHost_);
  ++revision_;
  emit changed();
}

}  // namespace ambrel
