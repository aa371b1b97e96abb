#include "toolkit_labels.h"

#include <QCoreApplication>

#include <array>

namespace ambrel {
namespace {
struct Row {
  const char* showMenu;
  const char* viewLicences;
  const char* close;
  const char* licences;
};

// In the order of kAllLocales.
constexpr std::array<Row, 16> kRows{{
    {"Show menu", "View licences", "Close", "Licences"},
    {"Показать меню", "Лицензии", "Закрыть", "Лицензии"},
    {"Tampilkan menu", "Lihat lisensi", "Tutup", "Lisensi"},
    {"Zobrazit nabídku", "Zobrazit licence", "Zavřít", "Licence"},
    {"Menü anzeigen", "Lizenzen ansehen", "Schließen", "Lizenzen"},
    {"Mostrar menú", "Ver licencias", "Cerrar", "Licencias"},
    {"Afficher le menu", "Afficher les licences", "Fermer", "Licences"},
    {"Mostra menu", "Visualizza licenze", "Chiudi", "Licenze"},
    {"Menu tonen", "Licenties bekijken", "Sluiten", "Licenties"},
    {"Pokaż menu", "Wyświetl licencje", "Zamknij", "Licencje"},
    {"Mostrar menu", "Ver licenças", "Fechar", "Licenças"},
    {"Visa meny", "Visa licenser", "Stäng", "Licenser"},
    {"Menüyü göster", "Lisansları göster", "Kapat", "Lisanslar"},
    {"显示菜单", "查看许可", "关闭", "许可"},
    {"メニューを表示", "ライセンスを表示", "閉じる", "ライセンス"},
    {"메뉴 표시", "라이선스 보기", "닫기", "라이선스"},
}};
}  // namespace

ToolkitLabels ambrelToolkitLabelsFor(AmbrelLocale locale) {
  const Row& row = kRows[static_cast<std::size_t>(locale)];
  return {QString::fromUtf8(row.showMenu), QString::fromUtf8(row.viewLicences),
          QString::fromUtf8(row.close), QString::fromUtf8(row.licences)};
}

QString ambrelCloseLabel(AmbrelLocale locale) {
  const QString table = ambrelToolkitLabelsFor(locale).close;
  if (locale == AmbrelLocale::en) return table;
  const QString qt = QCoreApplication::translate("QPlatformTheme", "Close");
  return qt == QLatin1String("Close") ? table : qt;
}

}  // namespace ambrel
