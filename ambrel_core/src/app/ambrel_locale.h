#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace ambrel {

// The interface languages, in the fixed order of the language menu.
enum class AmbrelLocale { en, ru, id, cs, de, es, fr, it, nl, pl, pt, sv, tr, zh, ja, ko };

inline constexpr std::array<AmbrelLocale, 16> kAllLocales{
    AmbrelLocale::en, AmbrelLocale::ru, AmbrelLocale::id, AmbrelLocale::cs,
    AmbrelLocale::de, AmbrelLocale::es, AmbrelLocale::fr, AmbrelLocale::it,
    AmbrelLocale::nl, AmbrelLocale::pl, AmbrelLocale::pt, AmbrelLocale::sv,
    AmbrelLocale::tr, AmbrelLocale::zh, AmbrelLocale::ja, AmbrelLocale::ko};

struct AmbrelLocaleInfo {
  std::string_view code;     // the value's name, e.g. "de"
  std::string_view ownName;  // the language's name in that language (UTF-8)
};

inline constexpr std::array<AmbrelLocaleInfo, 16> kLocaleInfo{{
    {"en", "English"},
    {"ru", "Русский"},
    {"id", "Bahasa Indonesia"},
    {"cs", "Čeština"},
    {"de", "Deutsch"},
    {"es", "Español"},
    {"fr", "Français"},
    {"it", "Italiano"},
    {"nl", "Nederlands"},
    {"pl", "Polski"},
    {"pt", "Português"},
    {"sv", "Svenska"},
    {"tr", "Türkçe"},
    {"zh", "中文"},
    {"ja", "日本語"},
    {"ko", "한국어"},
}};

constexpr std::string_view localeName(AmbrelLocale l) {
  return kLocaleInfo[static_cast<std::size_t>(l)].code;
}
constexpr std::string_view localeOwnName(AmbrelLocale l) {
  return kLocaleInfo[static_cast<std::size_t>(l)].ownName;
}
constexpr std::optional<AmbrelLocale> localeFromName(std::string_view code) {
  for (auto l : kAllLocales) {
    if (localeName(l) == code) return l;
  }
  return std::nullopt;
}

}  // namespace ambrel
