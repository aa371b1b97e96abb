// The home screen's texts in Czech.
#include "l10n/app_strings_languages.h"
#include "l10n/plural_rules.h"

namespace pelmaro {
namespace {

// Each text stays whole on one line, as the translators wrote it.
// clang-format off
class AppStringsCs final : public AppStrings {
 public:
  QString filesHeader() const override { return QStringLiteral("Obrázky"); }
  QString addFiles() const override { return QStringLiteral("Přidat obrázky…"); }
  QString addFolder() const override { return QStringLiteral("Přidat složku…"); }
  QString stopListing() const override { return QStringLiteral("Zastavit"); }
  QString paste() const override { return QStringLiteral("Vložit obrázek nebo soubory"); }
  QString capture() const override { return QStringLiteral("Zachytit oblast obrazovky…"); }
  QString captureUnavailable() const override { return QStringLiteral("Snímání obrazovky není na této pracovní ploše k dispozici"); }
  QString clearList() const override { return QStringLiteral("Vymazat seznam"); }
  QString emptyFiles() const override { return QStringLiteral("Přidejte obrázky nebo dokumenty PDF k dekódování"); }
  QString remove() const override { return QStringLiteral("Odebrat"); }
  QString infoText() const override { return QStringLiteral("Čte QR kódy a další čárové kódy z obrázků (PNG, JPEG, WebP, TIFF, BMP, GIF a dalších) a dokumentů PDF, vše přímo v tomto počítači: žádná kamera, žádná síť, nic se nikam neposílá."); }
  QString scanButton(int n) const override {
    return QStringLiteral("Dekódovat (") + plural::digits(n) + QStringLiteral(")");
  }
  QString idleTitle() const override { return QStringLiteral("Čtěte QR kódy ze souborů"); }
  QString idleSubtitle() const override { return QStringLiteral("Snímky obrazovky, fotky, stažené obrázky — dekódování probíhá zcela offline na tomto PC."); }
  QString filesLine(int n) const override {
    switch (plural::czechForm(n)) {
      case plural::SlavicForm::one:
        return plural::digits(n) + QStringLiteral(" soubor");
      case plural::SlavicForm::few:
        return plural::digits(n) + QStringLiteral(" soubory");
      case plural::SlavicForm::many:
        break;
    }
    return plural::digits(n) + QStringLiteral(" souborů");
  }
  QString kindUrl() const override { return QStringLiteral("Odkaz"); }
  QString kindWifi() const override { return QStringLiteral("Wi-Fi"); }
  QString kindEmail() const override { return QStringLiteral("E-mail"); }
  QString kindPhone() const override { return QStringLiteral("Telefon"); }
  QString kindText() const override { return QStringLiteral("Text"); }
  QString kindContact() const override { return QStringLiteral("Kontakt"); }
  QString kindEvent() const override { return QStringLiteral("Událost"); }
  QString kindLocation() const override { return QStringLiteral("Poloha"); }
  QString kindSms() const override { return QStringLiteral("SMS"); }
  QString kindOtp() const override { return QStringLiteral("Jednorázové heslo"); }
  QString kindPayment() const override { return QStringLiteral("Platba"); }
  QString kindProduct() const override { return QStringLiteral("Produkt"); }
  QString kindGs1() const override { return QStringLiteral("GS1"); }
  QString kindBoardingPass() const override { return QStringLiteral("Palubní vstupenka"); }
  QString statusNoQr() const override { return QStringLiteral("QR kód nenalezen"); }
  QString scanAllAgain() const override { return QStringLiteral("Shift+klik: dekódovat vše znovu"); }
  QString statusNotRead() const override { return QStringLiteral("Nepřečteno"); }
  QString progressCount(int done, int total) const override {
    return plural::digits(done) + QStringLiteral(" z ") + plural::digits(total);
  }
  QString statusUnsupported() const override { return QStringLiteral("Nepodporovaný obrázek"); }
  QString statusFailed() const override { return QStringLiteral("Nepodařilo se přečíst"); }
  QString copyText() const override { return QStringLiteral("Kopírovat dekódovaný text"); }
  QString copied() const override { return QStringLiteral("Zkopírováno"); }
  QString listNotSaved() const override { return QStringLiteral("Seznam obrázků se nepodařilo uložit"); }
  QString copyAll() const override { return QStringLiteral("Kopírovat vše"); }
  QString saveResults() const override { return QStringLiteral("Uložit výsledky…"); }
  QString csvFiles() const override { return QStringLiteral("Soubory CSV"); }
  QString jsonFiles() const override { return QStringLiteral("Soubory JSON"); }
  QString pasteFailed() const override { return QStringLiteral("Vložený obrázek se nepodařilo uložit"); }
  QString nothingToPaste() const override { return QStringLiteral("Schránka neobsahuje žádný obrázek ani soubor k přidání"); }
  QString alreadyListed() const override { return QStringLiteral("Už je v seznamu"); }
  QString captureFailed() const override { return QStringLiteral("Obrazovku se nepodařilo zachytit"); }
  QString captureNotSaved() const override { return QStringLiteral("Zachycený obrázek se nepodařilo uložit"); }
  QString statusLocked() const override { return QStringLiteral("PDF chráněné heslem"); }
  QString statusBroken() const override { return QStringLiteral("Poškozené PDF"); }
  QString statusPdfUnavailable() const override {
    return QStringLiteral("Dokumenty PDF nelze v tomto systému číst");
  }
  QString statusTooLong() const override { return QStringLiteral("Čtení trvalo příliš dlouho"); }
  QString failureMissing() const override { return QStringLiteral("Soubor chybí, nebo to není soubor, který lze otevřít."); }
  QString failureTooLarge() const override { return QStringLiteral("Soubor je příliš velký na přečtení."); }
  QString failureOutOfMemory() const override { return QStringLiteral("Na přečtení souboru nebylo dost paměti."); }
  QString failurePathTooLong() const override { return QStringLiteral("Cesta k souboru je příliš dlouhá, aby ji systém otevřel."); }
  QString otherBarcodes() const override { return QStringLiteral("Číst i jiné čárové kódy"); }
  QString statusNoCode() const override { return QStringLiteral("Kód nenalezen"); }
  QString emptyFilesAnyCode() const override { return QStringLiteral("Přidejte obrázky s QR kódy nebo čárovými kódy k dekódování"); }
  QString idleTitleAnyCode() const override { return QStringLiteral("Čtěte QR kódy a čárové kódy ze souborů"); }
  QString allSupportedFiles() const override { return QStringLiteral("Všechny podporované soubory"); }
  QString allFiles() const override { return QStringLiteral("Všechny soubory"); }
  QString imageFiles() const override { return QStringLiteral("Obrázky"); }
  QString pdfFiles() const override { return QStringLiteral("Dokumenty PDF"); }
  QString resultsSavedTo(const QString& fileName) const override { return QStringLiteral("Výsledky uloženy do souboru %1").arg(fileName); }
  QString resultsNotSavedBecause(const QString& reason) const override { return QStringLiteral("Výsledky se nepodařilo uložit: %1").arg(reason); }
  QString showInFolder() const override { return QStringLiteral("Zobrazit ve složce"); }
  QString undo() const override { return QStringLiteral("Zpět"); }
  QString fileRemoved() const override { return QStringLiteral("Obrázek odebrán ze seznamu"); }
  QString listCleared() const override { return QStringLiteral("Seznam vymazán"); }
  QString linkNotOpened() const override { return QStringLiteral("Odkaz se nepodařilo otevřít"); }
  QString dialogUnavailable() const override { return QStringLiteral("Dialogové okno pro výběr souborů se nepodařilo otevřít"); }
  QString replaceQuestion(const QString& fileName) const override { return QStringLiteral("Soubor %1 již existuje. Chcete jej nahradit?").arg(fileName); }
  QString replace() const override { return QStringLiteral("Nahradit"); }
  QString cancel() const override { return QStringLiteral("Zrušit"); }
  QString secretNotShown() const override { return QStringLiteral("Tajný údaj je ve schránce, zde se nezobrazuje"); }
  QString showWindow() const override { return QStringLiteral("Zobrazit"); }
  QString captureShortcutTaken(const QString& keys) const override { return QStringLiteral("Zkratku %1 pro snímání nelze použít: používá ji jiný program").arg(keys); }
  QString settingsItem() const override { return QStringLiteral("Nastavení…"); }
  QString settingsTitle() const override { return QStringLiteral("Nastavení"); }
  QString captureShortcut() const override { return QStringLiteral("Zkratka pro snímání"); }
  QString captureShortcutHelp() const override { return QStringLiteral("Spustí snímání obrazovky odkudkoli, i když je okno minimalizované."); }
  QString captureShortcutUnavailable() const override { return QStringLiteral("Tato pracovní plocha nedovoluje programům používat vlastní klávesové zkratky. Přiřaďte příkazu „pelmaro --capture“ klávesy v nastavení klávesnice pracovní plochy."); }
  QString pressNewShortcut() const override { return QStringLiteral("Stiskněte nové klávesy…"); }
  QString changeShortcut() const override { return QStringLiteral("Změnit"); }
  QString shortcutNeedsModifier() const override { return QStringLiteral("Zkratka musí obsahovat Ctrl, Alt nebo klávesu Windows a ještě jednu klávesu"); }
  QString copyAutomatically() const override { return QStringLiteral("Kopírovat do schránky kód přečtený ze zachyceného obrázku"); }
  QString keepInTray() const override { return QStringLiteral("Po zavření okna běžet dál v oznamovací oblasti"); }
  QString startWithSystem() const override { return QStringLiteral("Spouštět se systémem, v oznamovací oblasti"); }
  QString showWindowItem() const override { return QStringLiteral("Zobrazit okno"); }
  QString quitItem() const override { return QStringLiteral("Ukončit"); }
  QString closeDialog() const override { return QStringLiteral("Zavřít"); }
  QString pageNumber(int page) const override {
    return QStringLiteral("Strana %1").arg(page);
  }
  QString codeCount(int n) const override {
    switch (plural::czechForm(n)) {
      case plural::SlavicForm::one:
        return plural::digits(n) + QStringLiteral(" kód");
      case plural::SlavicForm::few:
        return plural::digits(n) + QStringLiteral(" kódy");
      case plural::SlavicForm::many:
        break;
    }
    return plural::digits(n) + QStringLiteral(" kódů");
  }
};
// clang-format on

}  // namespace

const AppStrings& appStringsCs() {
  static const AppStringsCs strings;
  return strings;
}

}  // namespace pelmaro
