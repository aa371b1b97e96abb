#include "l10n/app_strings.h"

#include "l10n/app_strings_languages.h"

namespace pelmaro {

const AppStrings& appStringsFor(ambrel::AmbrelLocale locale) {
  using ambrel::AmbrelLocale;
  switch (locale) {
    case AmbrelLocale::en:
      return appStringsEn();
    case AmbrelLocale::ru:
      return appStringsRu();
    case AmbrelLocale::id:
      return appStringsId();
    case AmbrelLocale::cs:
      return appStringsCs();
    case AmbrelLocale::de:
      return appStringsDe();
    case AmbrelLocale::es:
      return appStringsEs();
    case AmbrelLocale::fr:
      return appStringsFr();
    case AmbrelLocale::it:
      return appStringsIt();
    case AmbrelLocale::nl:
      return appStringsNl();
    case AmbrelLocale::pl:
      return appStringsPl();
    case AmbrelLocale::pt:
      return appStringsPt();
    case AmbrelLocale::sv:
      return appStringsSv();
    case AmbrelLocale::tr:
      return appStringsTr();
    case AmbrelLocale::zh:
      return appStringsZh();
    case AmbrelLocale::ja:
      return appStringsJa();
    case AmbrelLocale::ko:
      return appStringsKo();
  }
  return appStringsEn();
}

}  // namespace pelmaro
