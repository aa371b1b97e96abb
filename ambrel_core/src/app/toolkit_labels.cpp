#include "app/toolkit_labels.h"

#include <QCoreApplication>
#include <QStringView>
#include <algorithm>
#include <array>

namespace ambrel {
namespace {

struct LabelTexts {
  AmbrelLocale locale;
  QStringView showMenu;
  QStringView viewLicences;
  QStringView close;
  QStringView licences;
};

// In the order of AmbrelLocale, English first: it is also the fallback.
// clang-format off
constexpr std::array<LabelTexts, 16> kLabelTexts{{
    {.locale = AmbrelLocale::en,
     .showMenu = u"Show menu",
     .viewLicences = u"View licences",
     .close = u"Close",
     .licences = u"Licences"},
    {.locale = AmbrelLocale::ru,
     .showMenu = u"Показать меню",
     .viewLicences = u"Лицензии",
     .close = u"Закрыть",
     .licences = u"Лицензии"},
    {.locale = AmbrelLocale::id,
     .showMenu = u"Tampilkan menu",
     .viewLicences = u"Lihat lisensi",
     .close = u"Tutup",
     .licences = u"Lisensi"},
    {.locale = AmbrelLocale::cs,
     .showMenu = u"Zobrazit nabídku",
     .viewLicences = u"Zobrazit licence",
     .close = u"Zavřít",
     .licences = u"Licence"},
    {.locale = AmbrelLocale::de,
     .showMenu = u"Menü anzeigen",
     .viewLicences = u"Lizenzen ansehen",
     .close = u"Schließen",
     .licences = u"Lizenzen"},
    {.locale = AmbrelLocale::es,
     .showMenu = u"Mostrar menú",
     .viewLicences = u"Ver licencias",
     .close = u"Cerrar",
     .licences = u"Licencias"},
    {.locale = AmbrelLocale::fr,
     .showMenu = u"Afficher le menu",
     .viewLicences = u"Afficher les licences",
     .close = u"Fermer",
     .licences = u"Licences"},
    {.locale = AmbrelLocale::it,
     .showMenu = u"Mostra menu",
     .viewLicences = u"Visualizza licenze",
     .close = u"Chiudi",
     .licences = u"Licenze"},
    {.locale = AmbrelLocale::nl,
     .showMenu = u"Menu tonen",
     .viewLicences = u"Licenties bekijken",
     .close = u"Sluiten",
     .licences = u"Licenties"},
    {.locale = AmbrelLocale::pl,
     .showMenu = u"Pokaż menu",
     .viewLicences = u"Wyświetl licencje",
     .close = u"Zamknij",
     .licences = u"Licencje"},
    {.locale = AmbrelLocale::pt,
     .showMenu = u"Mostrar menu",
     .viewLicences = u"Ver licenças",
     .close = u"Fechar",
     .licences = u"Licenças"},
    {.locale = AmbrelLocale::sv,
     .showMenu = u"Visa meny",
     .viewLicences = u"Visa licenser",
     .close = u"Stäng",
     .licences = u"Licenser"},
    {.locale = AmbrelLocale::tr,
     .showMenu = u"Menüyü göster",
     .viewLicences = u"Lisansları göster",
     .close = u"Kapat",
     .licences = u"Lisanslar"},
    {.locale = AmbrelLocale::zh,
     .showMenu = u"显示菜单",
     .viewLicences = u"查看许可",
     .close = u"关闭",
     .licences = u"许可"},
    {.locale = AmbrelLocale::ja,
     .showMenu = u"メニューを表示",
     .viewLicences = u"ライセンスを表示",
     .close = u"閉じる",
     .licences = u"ライセンス"},
    {.locale = AmbrelLocale::ko,
     .showMenu = u"메뉴 표시",
     .viewLicences = u"라이선스 보기",
     .close = u"닫기",
     .licences = u"라이선스"},
}};
// clang-format on

}  // namespace

ToolkitLabels ambrelToolkitLabelsFor(AmbrelLocale locale) {
  const auto found =
      std::find_if(kLabelTexts.begin(), kLabelTexts.end(),
                   [locale](const LabelTexts& texts) { return texts.locale == locale; });
  const LabelTexts& texts = found != kLabelTexts.end() ? *found : kLabelTexts.front();
  ToolkitLabels labels;
  labels.showMenu = texts.showMenu.toString();
  labels.viewLicences = texts.viewLicences.toString();
  labels.close = texts.close.toString();
  labels.licences = texts.licences.toString();
  return labels;
}

QString ambrelCloseLabel(AmbrelLocale locale) {
  const QString table = ambrelToolkitLabelsFor(locale).close;
  if (locale == AmbrelLocale::en) return table;
  const QString qt = QCoreApplication::translate("QPlatformTheme", "Close");
  return qt == QLatin1String("Close") ? table : qt;
}

}  // namespace ambrel
