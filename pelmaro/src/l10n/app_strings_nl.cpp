// The home screen's texts in Dutch.
#include "l10n/app_strings_languages.h"
#include "l10n/plural_rules.h"

namespace pelmaro {
namespace {

// Each text stays whole on one line, as the translators wrote it.
// clang-format off
class AppStringsNl final : public AppStrings {
 public:
  QString filesHeader() const override { return QStringLiteral("Afbeeldingen"); }
  QString addFiles() const override { return QStringLiteral("Afbeeldingen toevoegen…"); }
  QString addFolder() const override { return QStringLiteral("Map toevoegen…"); }
  QString stopListing() const override { return QStringLiteral("Stoppen"); }
  QString paste() const override { return QStringLiteral("Afbeelding of bestanden plakken"); }
  QString capture() const override { return QStringLiteral("Schermgebied vastleggen…"); }
  QString captureUnavailable() const override { return QStringLiteral("Schermopnamen zijn niet beschikbaar op dit bureaublad"); }
  QString clearList() const override { return QStringLiteral("Lijst wissen"); }
  QString emptyFiles() const override { return QStringLiteral("Voeg afbeeldingen of pdf-documenten toe om te decoderen"); }
  QString remove() const override { return QStringLiteral("Verwijderen"); }
  QString infoText() const override { return QStringLiteral("Leest QR-codes en andere barcodes uit afbeeldingen (PNG, JPEG, WebP, TIFF, BMP, GIF en meer) en pdf-documenten, helemaal op deze computer: geen camera, geen netwerk, er wordt niets verstuurd."); }
  QString scanButton(int n) const override {
    if (plural::isOne(n)) return QStringLiteral("1 bestand decoderen");
    return plural::digits(n) + QStringLiteral(" bestanden decoderen");
  }
  QString idleTitle() const override { return QStringLiteral("Lees QR-codes uit afbeeldingsbestanden"); }
  QString idleSubtitle() const override { return QStringLiteral("Screenshots, foto’s, gedownloade afbeeldingen — het decoderen gebeurt volledig offline op deze pc."); }
  QString filesLine(int n) const override {
    if (plural::isOne(n)) return QStringLiteral("1 bestand");
    return plural::digits(n) + QStringLiteral(" bestanden");
  }
  QString kindUrl() const override { return QStringLiteral("Link"); }
  QString kindWifi() const override { return QStringLiteral("Wi-Fi"); }
  QString kindEmail() const override { return QStringLiteral("E-mail"); }
  QString kindPhone() const override { return QStringLiteral("Telefoon"); }
  QString kindText() const override { return QStringLiteral("Tekst"); }
  QString kindContact() const override { return QStringLiteral("Contact"); }
  QString kindEvent() const override { return QStringLiteral("Afspraak"); }
  QString kindLocation() const override { return QStringLiteral("Locatie"); }
  QString kindSms() const override { return QStringLiteral("Sms"); }
  QString kindOtp() const override { return QStringLiteral("Eenmalig wachtwoord"); }
  QString kindPayment() const override { return QStringLiteral("Betaling"); }
  QString kindProduct() const override { return QStringLiteral("Product"); }
  QString kindGs1() const override { return QStringLiteral("GS1"); }
  QString kindBoardingPass() const override { return QStringLiteral("Instapkaart"); }
  QString statusNoQr() const override { return QStringLiteral("Geen QR-code gevonden"); }
  QString scanAllAgain() const override { return QStringLiteral("Shift+klik: alles opnieuw decoderen"); }
  QString statusNotRead() const override { return QStringLiteral("Niet gelezen"); }
  QString progressCount(int done, int total) const override {
    return plural::digits(done) + QStringLiteral(" van ") + plural::digits(total);
  }
  QString statusUnsupported() const override { return QStringLiteral("Niet-ondersteunde afbeelding"); }
  QString statusFailed() const override { return QStringLiteral("Kan niet worden gelezen"); }
  QString copyText() const override { return QStringLiteral("Gedecodeerde tekst kopiëren"); }
  QString copied() const override { return QStringLiteral("Gekopieerd"); }
  QString listNotSaved() const override { return QStringLiteral("De lijst met afbeeldingen kon niet worden opgeslagen"); }
  QString copyAll() const override { return QStringLiteral("Alles kopiëren"); }
  QString saveResults() const override { return QStringLiteral("Resultaten opslaan…"); }
  QString csvFiles() const override { return QStringLiteral("CSV-bestanden"); }
  QString jsonFiles() const override { return QStringLiteral("JSON-bestanden"); }
  QString pasteFailed() const override { return QStringLiteral("De geplakte afbeelding kon niet worden opgeslagen"); }
  QString nothingToPaste() const override { return QStringLiteral("Het klembord bevat geen afbeelding of bestand om toe te voegen"); }
  QString alreadyListed() const override { return QStringLiteral("Staat al in de lijst"); }
  QString captureFailed() const override { return QStringLiteral("Het scherm kon niet worden vastgelegd"); }
  QString captureNotSaved() const override { return QStringLiteral("De vastgelegde afbeelding kon niet worden opgeslagen"); }
  QString statusLocked() const override { return QStringLiteral("Met een wachtwoord beveiligde pdf"); }
  QString statusBroken() const override { return QStringLiteral("Beschadigde pdf"); }
  QString statusPdfUnavailable() const override {
    return QStringLiteral("Pdf-documenten kunnen op dit systeem niet worden gelezen");
  }
  QString statusTooLong() const override { return QStringLiteral("Lezen duurde te lang"); }
  QString failureMissing() const override { return QStringLiteral("Het bestand ontbreekt, of het is geen bestand dat geopend kan worden."); }
  QString failureTooLarge() const override { return QStringLiteral("Het bestand is te groot om te lezen."); }
  QString failureOutOfMemory() const override { return QStringLiteral("Er was niet genoeg geheugen om het bestand te lezen."); }
  QString failurePathTooLong() const override { return QStringLiteral("Het pad van het bestand is te lang om door het systeem geopend te worden."); }
  QString otherBarcodes() const override { return QStringLiteral("Ook andere barcodes lezen"); }
  QString statusNoCode() const override { return QStringLiteral("Geen code gevonden"); }
  QString emptyFilesAnyCode() const override { return QStringLiteral("Voeg afbeeldingen met QR-codes of barcodes toe om te decoderen"); }
  QString idleTitleAnyCode() const override { return QStringLiteral("Lees QR-codes en barcodes uit afbeeldingsbestanden"); }
  QString allSupportedFiles() const override { return QStringLiteral("Alle ondersteunde bestanden"); }
  QString allFiles() const override { return QStringLiteral("Alle bestanden"); }
  QString imageFiles() const override { return QStringLiteral("Afbeeldingen"); }
  QString pdfFiles() const override { return QStringLiteral("Pdf-documenten"); }
  QString resultsSavedTo(const QString& fileName) const override { return QStringLiteral("Resultaten opgeslagen in %1").arg(fileName); }
  QString resultsNotSavedBecause(const QString& reason) const override { return QStringLiteral("De resultaten konden niet worden opgeslagen: %1").arg(reason); }
  QString showInFolder() const override { return QStringLiteral("Weergeven in map"); }
  QString undo() const override { return QStringLiteral("Ongedaan maken"); }
  QString fileRemoved() const override { return QStringLiteral("Afbeelding uit de lijst verwijderd"); }
  QString listCleared() const override { return QStringLiteral("Lijst gewist"); }
  QString linkNotOpened() const override { return QStringLiteral("De link kon niet worden geopend"); }
  QString dialogUnavailable() const override { return QStringLiteral("Het bestandsdialoogvenster kon niet worden geopend"); }
  QString replaceQuestion(const QString& fileName) const override { return QStringLiteral("%1 bestaat al. Wil je het vervangen?").arg(fileName); }
  QString replace() const override { return QStringLiteral("Vervangen"); }
  QString cancel() const override { return QStringLiteral("Annuleren"); }
  QString secretNotShown() const override { return QStringLiteral("Het geheim staat op het klembord en wordt hier niet getoond"); }
  QString showWindow() const override { return QStringLiteral("Tonen"); }
  QString captureShortcutTaken(const QString& keys) const override { return QStringLiteral("%1 kan niet voor vastleggen worden gebruikt: een ander programma gebruikt het").arg(keys); }
  QString settingsItem() const override { return QStringLiteral("Instellingen…"); }
  QString settingsTitle() const override { return QStringLiteral("Instellingen"); }
  QString captureShortcut() const override { return QStringLiteral("Sneltoets voor vastleggen"); }
  QString captureShortcutHelp() const override { return QStringLiteral("Start overal een schermopname, ook als het venster is geminimaliseerd."); }
  QString captureShortcutUnavailable() const override { return QStringLiteral("Dit bureaublad staat niet toe dat programma’s een sneltoets instellen. Koppel de opdracht “pelmaro --capture” aan toetsen in de toetsenbordinstellingen van het bureaublad."); }
  QString pressNewShortcut() const override { return QStringLiteral("Druk op de nieuwe toetsen…"); }
  QString changeShortcut() const override { return QStringLiteral("Wijzigen"); }
  QString shortcutNeedsModifier() const override { return QStringLiteral("Een sneltoets heeft Ctrl, Alt of de Windows-toets nodig en nog een toets"); }
  QString copyAutomatically() const override { return QStringLiteral("Code uit een schermopname naar het klembord kopiëren"); }
  QString keepInTray() const override { return QStringLiteral("Actief blijven in het systeemvak als het venster wordt gesloten"); }
  QString startWithSystem() const override { return QStringLiteral("Starten met het systeem, in het systeemvak"); }
  QString showWindowItem() const override { return QStringLiteral("Venster tonen"); }
  QString quitItem() const override { return QStringLiteral("Afsluiten"); }
  QString closeDialog() const override { return QStringLiteral("Sluiten"); }
  QString pageNumber(int page) const override {
    return QStringLiteral("Pagina %1").arg(page);
  }
  QString codeCount(int n) const override {
    if (plural::isOne(n)) return QStringLiteral("1 code");
    return plural::digits(n) + QStringLiteral(" codes");
  }
};
// clang-format on

}  // namespace

const AppStrings& appStringsNl() {
  static const AppStringsNl strings;
  return strings;
}

}  // namespace pelmaro
