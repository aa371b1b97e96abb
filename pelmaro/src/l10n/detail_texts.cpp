#include "l10n/detail_texts.h"

#include "l10n/detail_texts_languages.h"

namespace pelmaro {

const DetailTexts& detailTextsFor(ambrel::AmbrelLocale locale) {
  using ambrel::AmbrelLocale;
  switch (locale) {
    case AmbrelLocale::en:
      return detailTextsEn();
    case AmbrelLocale::ru:
      return detailTextsRu();
    case AmbrelLocale::id:
      return detailTextsId();
    case AmbrelLocale::cs:
      return detailTextsCs();
    case AmbrelLocale::de:
      return detailTextsDe();
    case AmbrelLocale::es:
      return detailTextsEs();
    case AmbrelLocale::fr:
      return detailTextsFr();
    case AmbrelLocale::it:
      return detailTextsIt();
    case AmbrelLocale::nl:
      return detailTextsNl();
    case AmbrelLocale::pl:
      return detailTextsPl();
    case AmbrelLocale::pt:
      return detailTextsPt();
    case AmbrelLocale::sv:
      return detailTextsSv();
    case AmbrelLocale::tr:
      return detailTextsTr();
    case AmbrelLocale::zh:
      return detailTextsZh();
    case AmbrelLocale::ja:
      return detailTextsJa();
    case AmbrelLocale::ko:
      return detailTextsKo();
  }
  return detailTextsEn();
}

}  // namespace pelmaro
