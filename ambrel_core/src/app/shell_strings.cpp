#include "app/shell_strings.h"

#include <QStringView>
#include <algorithm>
#include <array>

namespace ambrel {
namespace {

// The feedback label is the text before the host name, the host name, and the
// text after it; some languages put the host name first.
struct ShellTexts {
  AmbrelLocale locale;
  QStringView switchToDark;
  QStringView switchToSystem;
  QStringView switchToLight;
  QStringView interfaceLanguage;
  QStringView aboutLabel;
  QStringView freeNotice;
  QStringView tagline;
  QStringView feedbackBeforeHost;
  QStringView feedbackAfterHost;
};

// In the order of AmbrelLocale, English first: it is also the fallback.
// Each text stays whole on one line, as the translators wrote it.
// clang-format off
constexpr std::array<ShellTexts, 16> kShellTexts{{
    {.locale = AmbrelLocale::en,
     .switchToDark = u"Switch to dark",
     .switchToSystem = u"Switch to system",
     .switchToLight = u"Switch to light",
     .interfaceLanguage = u"Interface language",
     .aboutLabel = u"About",
     .freeNotice = u"",
     .tagline = u"utilities for your PC",
     .feedbackBeforeHost = u"Feedback on ",
     .feedbackAfterHost = u""},
    {.locale = AmbrelLocale::ru,
     .switchToDark = u"Включить тёмную тему",
     .switchToSystem = u"Системная тема",
     .switchToLight = u"Включить светлую тему",
     .interfaceLanguage = u"Язык интерфейса",
     .aboutLabel = u"О программе",
     .freeNotice = u"Эта утилита бесплатна — пользуйтесь и делитесь.",
     .tagline = u"утилиты для ПК",
     .feedbackBeforeHost = u"Обратная связь на ",
     .feedbackAfterHost = u""},
    {.locale = AmbrelLocale::id,
     .switchToDark = u"Beralih ke tema gelap",
     .switchToSystem = u"Tema sistem",
     .switchToLight = u"Beralih ke tema terang",
     .interfaceLanguage = u"Bahasa antarmuka",
     .aboutLabel = u"Tentang",
     .freeNotice = u"Alat ini gratis — gunakan dan bagikan.",
     .tagline = u"alat untuk PC Anda",
     .feedbackBeforeHost = u"Masukan di ",
     .feedbackAfterHost = u""},
    {.locale = AmbrelLocale::cs,
     .switchToDark = u"Přepnout na tmavé téma",
     .switchToSystem = u"Systémové téma",
     .switchToLight = u"Přepnout na světlé téma",
     .interfaceLanguage = u"Jazyk rozhraní",
     .aboutLabel = u"O aplikaci",
     .freeNotice = u"Tento nástroj je zdarma — používejte a sdílejte.",
     .tagline = u"nástroje pro váš PC",
     .feedbackBeforeHost = u"Zpětná vazba na ",
     .feedbackAfterHost = u""},
    {.locale = AmbrelLocale::de,
     .switchToDark = u"Zum dunklen Design wechseln",
     .switchToSystem = u"Systemdesign",
     .switchToLight = u"Zum hellen Design wechseln",
     .interfaceLanguage = u"Sprache der Oberfläche",
     .aboutLabel = u"Über",
     .freeNotice = u"Dieses Werkzeug ist kostenlos — nutzen und weitergeben.",
     .tagline = u"Werkzeuge für Ihren PC",
     .feedbackBeforeHost = u"Feedback auf ",
     .feedbackAfterHost = u""},
    {.locale = AmbrelLocale::es,
     .switchToDark = u"Cambiar a tema oscuro",
     .switchToSystem = u"Tema del sistema",
     .switchToLight = u"Cambiar a tema claro",
     .interfaceLanguage = u"Idioma de la interfaz",
     .aboutLabel = u"Acerca de",
     .freeNotice = u"Esta utilidad es gratuita: úsala y compártela.",
     .tagline = u"utilidades para tu PC",
     .feedbackBeforeHost = u"Comentarios en ",
     .feedbackAfterHost = u""},
    {.locale = AmbrelLocale::fr,
     .switchToDark = u"Passer au thème sombre",
     .switchToSystem = u"Thème du système",
     .switchToLight = u"Passer au thème clair",
     .interfaceLanguage = u"Langue de l'interface",
     .aboutLabel = u"À propos",
     .freeNotice = u"Cet utilitaire est gratuit — utilisez-le et partagez-le.",
     .tagline = u"utilitaires pour votre PC",
     .feedbackBeforeHost = u"Votre avis sur ",
     .feedbackAfterHost = u""},
    {.locale = AmbrelLocale::it,
     .switchToDark = u"Passa al tema scuro",
     .switchToSystem = u"Tema di sistema",
     .switchToLight = u"Passa al tema chiaro",
     .interfaceLanguage = u"Lingua dell'interfaccia",
     .aboutLabel = u"Informazioni",
     .freeNotice = u"Questa utility è gratuita: usala e condividila.",
     .tagline = u"utility per il tuo PC",
     .feedbackBeforeHost = u"Feedback su ",
     .feedbackAfterHost = u""},
    {.locale = AmbrelLocale::nl,
     .switchToDark = u"Naar donker thema",
     .switchToSystem = u"Systeemthema",
     .switchToLight = u"Naar licht thema",
     .interfaceLanguage = u"Taal van de interface",
     .aboutLabel = u"Over",
     .freeNotice = u"Dit hulpmiddel is gratis — gebruik en deel het.",
     .tagline = u"hulpmiddelen voor je pc",
     .feedbackBeforeHost = u"Feedback op ",
     .feedbackAfterHost = u""},
    {.locale = AmbrelLocale::pl,
     .switchToDark = u"Przełącz na ciemny motyw",
     .switchToSystem = u"Motyw systemowy",
     .switchToLight = u"Przełącz na jasny motyw",
     .interfaceLanguage = u"Język interfejsu",
     .aboutLabel = u"O programie",
     .freeNotice = u"To narzędzie jest bezpłatne — korzystaj i udostępniaj.",
     .tagline = u"narzędzia dla Twojego komputera",
     .feedbackBeforeHost = u"Opinie na ",
     .feedbackAfterHost = u""},
    {.locale = AmbrelLocale::pt,
     .switchToDark = u"Mudar para o tema escuro",
     .switchToSystem = u"Tema do sistema",
     .switchToLight = u"Mudar para o tema claro",
     .interfaceLanguage = u"Idioma da interface",
     .aboutLabel = u"Sobre",
     .freeNotice = u"Este utilitário é gratuito — use e compartilhe.",
     .tagline = u"utilitários para o seu PC",
     .feedbackBeforeHost = u"Comentários em ",
     .feedbackAfterHost = u""},
    {.locale = AmbrelLocale::sv,
     .switchToDark = u"Byt till mörkt tema",
     .switchToSystem = u"Systemtema",
     .switchToLight = u"Byt till ljust tema",
     .interfaceLanguage = u"Gränssnittsspråk",
     .aboutLabel = u"Om",
     .freeNotice = u"Det här verktyget är gratis — använd och dela det.",
     .tagline = u"verktyg för din dator",
     .feedbackBeforeHost = u"Återkoppling på ",
     .feedbackAfterHost = u""},
    {.locale = AmbrelLocale::tr,
     .switchToDark = u"Koyu temaya geç",
     .switchToSystem = u"Sistem teması",
     .switchToLight = u"Açık temaya geç",
     .interfaceLanguage = u"Arayüz dili",
     .aboutLabel = u"Hakkında",
     .freeNotice = u"Bu araç ücretsizdir — kullanın ve paylaşın.",
     .tagline = u"PC'niz için araçlar",
     .feedbackBeforeHost = u"",
     .feedbackAfterHost = u" üzerinden geri bildirim"},
    {.locale = AmbrelLocale::zh,
     .switchToDark = u"切换到深色主题",
     .switchToSystem = u"跟随系统主题",
     .switchToLight = u"切换到浅色主题",
     .interfaceLanguage = u"界面语言",
     .aboutLabel = u"关于",
     .freeNotice = u"本工具免费使用，欢迎分享。",
     .tagline = u"为你的电脑提供的工具",
     .feedbackBeforeHost = u"在 ",
     .feedbackAfterHost = u" 上反馈"},
    {.locale = AmbrelLocale::ja,
     .switchToDark = u"ダークテーマに切り替え",
     .switchToSystem = u"システムテーマ",
     .switchToLight = u"ライトテーマに切り替え",
     .interfaceLanguage = u"インターフェース言語",
     .aboutLabel = u"このアプリについて",
     .freeNotice = u"このツールは無料です。ぜひ使って共有してください。",
     .tagline = u"PCのためのツール",
     .feedbackBeforeHost = u"",
     .feedbackAfterHost = u" でフィードバック"},
    {.locale = AmbrelLocale::ko,
     .switchToDark = u"어두운 테마로 전환",
     .switchToSystem = u"시스템 테마",
     .switchToLight = u"밝은 테마로 전환",
     .interfaceLanguage = u"인터페이스 언어",
     .aboutLabel = u"정보",
     .freeNotice = u"이 도구는 무료입니다 — 사용하고 공유하세요.",
     .tagline = u"PC를 위한 도구",
     .feedbackBeforeHost = u"",
     .feedbackAfterHost = u"에서 피드백"}}};
// clang-format on

const ShellTexts& textsFor(AmbrelLocale locale) {
  const auto found = std::find_if(kShellTexts.begin(), kShellTexts.end(),
                                  [locale](const ShellTexts& t) { return t.locale == locale; });
  return found != kShellTexts.end() ? *found : kShellTexts.front();
}

}  // namespace

AmbrelShellStrings ambrelShellStringsFor(AmbrelLocale locale, const QString& websiteHost) {
  const ShellTexts& t = textsFor(locale);
  return AmbrelShellStrings{
      .switchToDark = t.switchToDark.toString(),
      .switchToSystem = t.switchToSystem.toString(),
      .switchToLight = t.switchToLight.toString(),
      .interfaceLanguage = t.interfaceLanguage.toString(),
      .aboutLabel = t.aboutLabel.toString(),
      .freeNotice = t.freeNotice.toString(),
      .tagline = t.tagline.toString(),
      .feedbackLabel =
          t.feedbackBeforeHost.toString() + websiteHost + t.feedbackAfterHost.toString(),
  };
}

QString ambrelWebsiteHost(const QString& website) {
  QStringView host(website);
  const qsizetype separator = host.indexOf(u"://");
  if (separator >= 0) host = host.mid(separator + 3);
  while (host.endsWith(u'/')) host.chop(1);
  return host.toString();
}

}  // namespace ambrel
