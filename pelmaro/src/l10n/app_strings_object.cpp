#include "app_strings_object.h"

namespace pelmaro {

AppStringsObject::AppStringsObject(ambrel::AmbrelLocale locale, QObject* parent)
    : QObject(parent), locale_(locale), strings_(&appStringsFor(locale)) {}

void AppStringsObject::setLocale(ambrel::AmbrelLocale locale) {
  if (locale == locale_) return;
  locale_ = locale;
  strings_ = &appStringsFor(locale);
  ++revision_;
  emit changed();
}

}  // namespace pelmaro
