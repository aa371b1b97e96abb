// The home screen's texts in Swedish.
#include "l10n/app_strings_languages.h"
#include "l10n/plural_rules.h"

namespace pelmaro {
namespace {

// Each text stays whole on one line, as the translators wrote it.
// clang-format off
class AppStringsSv final : public AppStrings {
 public:
  QString filesHeader() const override { return QStringLiteral("Bilder"); }
  QString addFiles() const override { return QStringLiteral("Lägg till bilder…"); }
  QString addFolder() const override { return QStringLiteral("Lägg till mapp…"); }
  QString stopListing() const override { return QStringLiteral("Stoppa"); }
  QString paste() const override { return QStringLiteral("Klistra in bild eller filer"); }
  QString capture() const override { return QStringLiteral("Fånga ett område av skärmen…"); }
  QString captureUnavailable() const override { return QStringLiteral("Skärmbilder är inte tillgängliga på det här skrivbordet"); }
  QString clearList() const override { return QStringLiteral("Rensa listan"); }
  QString emptyFiles() const override { return QStringLiteral("Lägg till bilder eller PDF-dokument att avkoda"); }
  QString remove() const override { return QStringLiteral("Ta bort"); }
  QString infoText() const override { return QStringLiteral("Läser QR-koder och andra streckkoder från bilder (PNG, JPEG, WebP, TIFF, BMP, GIF med flera) och PDF-dokument, helt på den här datorn: ingen kamera, inget nätverk, inget skickas någonstans."); }
  QString scanButton(int n) const override {
    if (plural::isOne(n)) return QStringLiteral("Avkoda 1 fil");
    return QStringLiteral("Avkoda ") + plural::digits(n) + QStringLiteral(" filer");
  }
  QString idleTitle() const override { return QStringLiteral("Läs QR-koder från bildfiler"); }
  QString idleSubtitle() const override { return QStringLiteral("Skärmbilder, foton, nedladdade bilder – avkodningen sker helt offline på den här datorn."); }
  QString filesLine(int n) const override {
    if (plural::isOne(n)) return QStringLiteral("1 fil");
    return plural::digits(n) + QStringLiteral(" filer");
  }
  QString kindUrl() const override { return QStringLiteral("Länk"); }
  QString kindWifi() const override { return QStringLiteral("Wi-Fi"); }
  QString kindEmail() const override { return QStringLiteral("E-post"); }
  QString kindPhone() const override { return QStringLiteral("Telefon"); }
  QString kindText() const override { return QStringLiteral("Text"); }
  QString kindContact() const override { return QStringLiteral("Kontakt"); }
  QString kindEvent() const override { return QStringLiteral("Händelse"); }
  QString kindLocation() const override { return QStringLiteral("Plats"); }
  QString kindSms() const override { return QStringLiteral("Sms"); }
  QString kindOtp() const override { return QStringLiteral("Engångslösenord"); }
  QString kindPayment() const override { return QStringLiteral("Betalning"); }
  QString kindProduct() const override { return QStringLiteral("Produkt"); }
  QString kindGs1() const override { return QStringLiteral("GS1"); }
  QString kindBoardingPass() const override { return QStringLiteral("Boardingkort"); }
  QString statusNoQr() const override { return QStringLiteral("Ingen QR-kod hittades"); }
  QString scanAllAgain() const override { return QStringLiteral("Skift+klick: avkoda alla igen"); }
  QString statusNotRead() const override { return QStringLiteral("Inte läst"); }
  QString progressCount(int done, int total) const override {
    return plural::digits(done) + QStringLiteral(" av ") + plural::digits(total);
  }
  QString statusUnsupported() const override { return QStringLiteral("Bilden stöds inte"); }
  QString statusFailed() const override { return QStringLiteral("Kunde inte läsas"); }
  QString copyText() const override { return QStringLiteral("Kopiera avkodad text"); }
  QString copied() const override { return QStringLiteral("Kopierat"); }
  QString listNotSaved() const override { return QStringLiteral("Bildlistan kunde inte sparas"); }
  QString copyAll() const override { return QStringLiteral("Kopiera allt"); }
  QString saveResults() const override { return QStringLiteral("Spara resultat…"); }
  QString csvFiles() const override { return QStringLiteral("CSV-filer"); }
  QString jsonFiles() const override { return QStringLiteral("JSON-filer"); }
  QString pasteFailed() const override { return QStringLiteral("Den inklistrade bilden kunde inte sparas"); }
  QString nothingToPaste() const override { return QStringLiteral("Urklippet innehåller ingen bild eller fil att lägga till"); }
  QString alreadyListed() const override { return QStringLiteral("Finns redan i listan"); }
  QString captureFailed() const override { return QStringLiteral("Skärmen kunde inte fångas"); }
  QString captureNotSaved() const override { return QStringLiteral("Den fångade bilden kunde inte sparas"); }
  QString statusLocked() const override { return QStringLiteral("Lösenordsskyddad PDF"); }
  QString statusBroken() const override { return QStringLiteral("Skadad PDF"); }
  QString statusPdfUnavailable() const override {
    return QStringLiteral("PDF-dokument kan inte läsas på det här systemet");
  }
  QString statusTooLong() const override { return QStringLiteral("Läsningen tog för lång tid"); }
  QString failureMissing() const override { return QStringLiteral("Filen saknas, eller så är den inte en fil som kan öppnas."); }
  QString failureTooLarge() const override { return QStringLiteral("Filen är för stor för att läsas."); }
  QString failureOutOfMemory() const override { return QStringLiteral("Det fanns inte tillräckligt med minne för att läsa filen."); }
  QString failurePathTooLong() const override { return QStringLiteral("Filens sökväg är för lång för att systemet ska kunna öppna den."); }
  QString otherBarcodes() const override { return QStringLiteral("Läs även andra streckkoder"); }
  QString statusNoCode() const override { return QStringLiteral("Ingen kod hittades"); }
  QString emptyFilesAnyCode() const override { return QStringLiteral("Lägg till bilder med QR-koder eller streckkoder att avkoda"); }
  QString idleTitleAnyCode() const override { return QStringLiteral("Läs QR-koder och streckkoder från bildfiler"); }
  QString allSupportedFiles() const override { return QStringLiteral("Alla filer som stöds"); }
  QString allFiles() const override { return QStringLiteral("Alla filer"); }
  QString imageFiles() const override { return QStringLiteral("Bilder"); }
  QString pdfFiles() const override { return QStringLiteral("PDF-dokument"); }
  QString resultsSavedTo(const QString& fileName) const override { return QStringLiteral("Resultaten har sparats i %1").arg(fileName); }
  QString resultsNotSavedBecause(const QString& reason) const override { return QStringLiteral("Resultaten kunde inte sparas: %1").arg(reason); }
  QString showInFolder() const override { return QStringLiteral("Visa i mapp"); }
  QString undo() const override { return QStringLiteral("Ångra"); }
  QString fileRemoved() const override { return QStringLiteral("Bilden togs bort från listan"); }
  QString listCleared() const override { return QStringLiteral("Listan har rensats"); }
  QString linkNotOpened() const override { return QStringLiteral("Länken kunde inte öppnas"); }
  QString dialogUnavailable() const override { return QStringLiteral("Fildialogen kunde inte öppnas"); }
  QString replaceQuestion(const QString& fileName) const override { return QStringLiteral("%1 finns redan. Vill du ersätta den?").arg(fileName); }
  QString replace() const override { return QStringLiteral("Ersätt"); }
  QString cancel() const override { return QStringLiteral("Avbryt"); }
  QString secretNotShown() const override { return QStringLiteral("Hemligheten finns i urklipp och visas inte här"); }
  QString showWindow() const override { return QStringLiteral("Visa"); }
  QString captureShortcutTaken(const QString& keys) const override { return QStringLiteral("%1 kan inte användas för skärmklipp: ett annat program använder det").arg(keys); }
  QString settingsItem() const override { return QStringLiteral("Inställningar…"); }
  QString settingsTitle() const override { return QStringLiteral("Inställningar"); }
  QString captureShortcut() const override { return QStringLiteral("Kortkommando för skärmklipp"); }
  QString captureShortcutHelp() const override { return QStringLiteral("Startar ett skärmklipp var du än är, även när fönstret är minimerat."); }
  QString captureShortcutUnavailable() const override { return QStringLiteral("Det här skrivbordet låter inte program ta ett kortkommando. Koppla kommandot ”pelmaro --capture” till tangenter i skrivbordets tangentbordsinställningar."); }
  QString pressNewShortcut() const override { return QStringLiteral("Tryck på de nya tangenterna…"); }
  QString changeShortcut() const override { return QStringLiteral("Ändra"); }
  QString shortcutNeedsModifier() const override { return QStringLiteral("Ett kortkommando behöver Ctrl, Alt eller Windows-tangenten och en tangent till"); }
  QString copyAutomatically() const override { return QStringLiteral("Kopiera en kod som lästs från ett skärmklipp till urklipp"); }
  QString keepInTray() const override { return QStringLiteral("Kör vidare i meddelandefältet när fönstret stängs"); }
  QString startWithSystem() const override { return QStringLiteral("Starta med systemet, i meddelandefältet"); }
  QString showWindowItem() const override { return QStringLiteral("Visa fönster"); }
  QString quitItem() const override { return QStringLiteral("Avsluta"); }
  QString closeDialog() const override { return QStringLiteral("Stäng"); }
  QString pageNumber(int page) const override {
    return QStringLiteral("Sida %1").arg(page);
  }
  QString codeCount(int n) const override {
    if (plural::isOne(n)) return QStringLiteral("1 kod");
    return plural::digits(n) + QStringLiteral(" koder");
  }
};
// clang-format on

}  // namespace

const AppStrings& appStringsSv() {
  static const AppStringsSv strings;
  return strings;
}

}  // namespace pelmaro
