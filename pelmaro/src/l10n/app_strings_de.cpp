// The home screen's texts in German.
#include "l10n/app_strings_languages.h"
#include "l10n/plural_rules.h"

namespace pelmaro {
namespace {

// Each text stays whole on one line, as the translators wrote it.
// clang-format off
class AppStringsDe final : public AppStrings {
 public:
  QString filesHeader() const override { return QStringLiteral("Bilder"); }
  QString addFiles() const override { return QStringLiteral("Bilder hinzufügen…"); }
  QString addFolder() const override { return QStringLiteral("Ordner hinzufügen…"); }
  QString stopListing() const override { return QStringLiteral("Anhalten"); }
  QString paste() const override { return QStringLiteral("Bild oder Dateien einfügen"); }
  QString capture() const override { return QStringLiteral("Bildschirmbereich aufnehmen…"); }
  QString captureUnavailable() const override { return QStringLiteral("Bildschirmaufnahmen sind auf diesem Desktop nicht verfügbar"); }
  QString clearList() const override { return QStringLiteral("Liste leeren"); }
  QString emptyFiles() const override { return QStringLiteral("Bilder oder PDF-Dokumente zum Dekodieren hinzufügen"); }
  QString remove() const override { return QStringLiteral("Entfernen"); }
  QString infoText() const override { return QStringLiteral("Liest QR-Codes und andere Barcodes aus Bildern (PNG, JPEG, WebP, TIFF, BMP, GIF und mehr) und PDF-Dokumenten, alles auf diesem Computer: keine Kamera, kein Netzwerk, nichts wird irgendwohin gesendet."); }
  QString scanButton(int n) const override {
    if (plural::isOne(n)) return QStringLiteral("1 Datei dekodieren");
    return plural::digits(n) + QStringLiteral(" Dateien dekodieren");
  }
  QString idleTitle() const override { return QStringLiteral("QR-Codes aus Bilddateien lesen"); }
  QString idleSubtitle() const override { return QStringLiteral("Screenshots, Fotos, heruntergeladene Bilder — die Dekodierung läuft komplett offline auf diesem PC."); }
  QString filesLine(int n) const override {
    if (plural::isOne(n)) return QStringLiteral("1 Datei");
    return plural::digits(n) + QStringLiteral(" Dateien");
  }
  QString kindUrl() const override { return QStringLiteral("Link"); }
  QString kindWifi() const override { return QStringLiteral("Wi-Fi"); }
  QString kindEmail() const override { return QStringLiteral("E-Mail"); }
  QString kindPhone() const override { return QStringLiteral("Telefon"); }
  QString kindText() const override { return QStringLiteral("Text"); }
  QString kindContact() const override { return QStringLiteral("Kontakt"); }
  QString kindEvent() const override { return QStringLiteral("Termin"); }
  QString kindLocation() const override { return QStringLiteral("Standort"); }
  QString kindSms() const override { return QStringLiteral("SMS"); }
  QString kindOtp() const override { return QStringLiteral("Einmalpasswort"); }
  QString kindPayment() const override { return QStringLiteral("Zahlung"); }
  QString kindProduct() const override { return QStringLiteral("Produkt"); }
  QString kindGs1() const override { return QStringLiteral("GS1"); }
  QString kindBoardingPass() const override { return QStringLiteral("Bordkarte"); }
  QString statusNoQr() const override { return QStringLiteral("Kein QR-Code gefunden"); }
  QString scanAllAgain() const override { return QStringLiteral("Umschalt+Klick: alle erneut dekodieren"); }
  QString statusNotRead() const override { return QStringLiteral("Nicht gelesen"); }
  QString progressCount(int done, int total) const override {
    return plural::digits(done) + QStringLiteral(" von ") + plural::digits(total);
  }
  QString statusUnsupported() const override { return QStringLiteral("Nicht unterstütztes Bild"); }
  QString statusFailed() const override { return QStringLiteral("Konnte nicht gelesen werden"); }
  QString copyText() const override { return QStringLiteral("Dekodierten Text kopieren"); }
  QString copied() const override { return QStringLiteral("Kopiert"); }
  QString listNotSaved() const override { return QStringLiteral("Die Bilderliste konnte nicht gespeichert werden"); }
  QString copyAll() const override { return QStringLiteral("Alle kopieren"); }
  QString saveResults() const override { return QStringLiteral("Ergebnisse speichern…"); }
  QString csvFiles() const override { return QStringLiteral("CSV-Dateien"); }
  QString jsonFiles() const override { return QStringLiteral("JSON-Dateien"); }
  QString pasteFailed() const override { return QStringLiteral("Das eingefügte Bild konnte nicht gespeichert werden"); }
  QString nothingToPaste() const override { return QStringLiteral("Die Zwischenablage enthält kein Bild und keine Datei zum Hinzufügen"); }
  QString alreadyListed() const override { return QStringLiteral("Bereits in der Liste"); }
  QString captureFailed() const override { return QStringLiteral("Der Bildschirm konnte nicht aufgenommen werden"); }
  QString captureNotSaved() const override { return QStringLiteral("Das aufgenommene Bild konnte nicht gespeichert werden"); }
  QString statusLocked() const override { return QStringLiteral("Passwortgeschütztes PDF"); }
  QString statusBroken() const override { return QStringLiteral("Beschädigtes PDF"); }
  QString statusPdfUnavailable() const override {
    return QStringLiteral("PDF-Dokumente können auf diesem System nicht gelesen werden");
  }
  QString statusTooLong() const override { return QStringLiteral("Lesen dauerte zu lange"); }
  QString failureMissing() const override { return QStringLiteral("Die Datei fehlt, oder sie ist keine Datei, die sich öffnen lässt."); }
  QString failureTooLarge() const override { return QStringLiteral("Die Datei ist zu groß zum Lesen."); }
  QString failureOutOfMemory() const override { return QStringLiteral("Es war nicht genug Speicher da, um die Datei zu lesen."); }
  QString failurePathTooLong() const override { return QStringLiteral("Der Pfad der Datei ist zu lang, als dass das System sie öffnen könnte."); }
  QString otherBarcodes() const override { return QStringLiteral("Auch andere Barcodes lesen"); }
  QString statusNoCode() const override { return QStringLiteral("Kein Code gefunden"); }
  QString emptyFilesAnyCode() const override { return QStringLiteral("Bilder mit QR-Codes oder Barcodes zum Dekodieren hinzufügen"); }
  QString idleTitleAnyCode() const override { return QStringLiteral("QR-Codes und Barcodes aus Bilddateien lesen"); }
  QString allSupportedFiles() const override { return QStringLiteral("Alle unterstützten Dateien"); }
  QString allFiles() const override { return QStringLiteral("Alle Dateien"); }
  QString imageFiles() const override { return QStringLiteral("Bilder"); }
  QString pdfFiles() const override { return QStringLiteral("PDF-Dokumente"); }
  QString resultsSavedTo(const QString& fileName) const override { return QStringLiteral("Ergebnisse in %1 gespeichert").arg(fileName); }
  QString resultsNotSavedBecause(const QString& reason) const override { return QStringLiteral("Die Ergebnisse konnten nicht gespeichert werden: %1").arg(reason); }
  QString showInFolder() const override { return QStringLiteral("In Ordner anzeigen"); }
  QString undo() const override { return QStringLiteral("Rückgängig"); }
  QString fileRemoved() const override { return QStringLiteral("Bild aus der Liste entfernt"); }
  QString listCleared() const override { return QStringLiteral("Liste geleert"); }
  QString linkNotOpened() const override { return QStringLiteral("Der Link konnte nicht geöffnet werden"); }
  QString dialogUnavailable() const override { return QStringLiteral("Der Dateidialog konnte nicht geöffnet werden"); }
  QString replaceQuestion(const QString& fileName) const override { return QStringLiteral("%1 ist bereits vorhanden. Möchten Sie die Datei ersetzen?").arg(fileName); }
  QString replace() const override { return QStringLiteral("Ersetzen"); }
  QString cancel() const override { return QStringLiteral("Abbrechen"); }
  QString secretNotShown() const override { return QStringLiteral("Das Geheimnis ist in der Zwischenablage und wird hier nicht gezeigt"); }
  QString showWindow() const override { return QStringLiteral("Anzeigen"); }
  QString captureShortcutTaken(const QString& keys) const override { return QStringLiteral("%1 kann nicht zum Aufnehmen belegt werden: ein anderes Programm verwendet die Tasten").arg(keys); }
  QString settingsItem() const override { return QStringLiteral("Einstellungen…"); }
  QString settingsTitle() const override { return QStringLiteral("Einstellungen"); }
  QString captureShortcut() const override { return QStringLiteral("Tastenkürzel für Bildschirmaufnahme"); }
  QString captureShortcutHelp() const override { return QStringLiteral("Startet eine Bildschirmaufnahme von überall aus, auch wenn das Fenster minimiert ist."); }
  QString captureShortcutUnavailable() const override { return QStringLiteral("Dieser Desktop erlaubt Programmen keine eigenen Tastenkürzel. Weisen Sie den Befehl „pelmaro --capture“ in den Tastatureinstellungen des Desktops einer Tastenkombination zu."); }
  QString pressNewShortcut() const override { return QStringLiteral("Drücken Sie die neuen Tasten…"); }
  QString changeShortcut() const override { return QStringLiteral("Ändern"); }
  QString shortcutNeedsModifier() const override { return QStringLiteral("Ein Tastenkürzel braucht Strg, Alt oder die Windows-Taste und eine weitere Taste"); }
  QString copyAutomatically() const override { return QStringLiteral("Aus einer Aufnahme gelesenen Code in die Zwischenablage kopieren"); }
  QString keepInTray() const override { return QStringLiteral("Nach dem Schließen des Fensters im Infobereich weiterlaufen"); }
  QString startWithSystem() const override { return QStringLiteral("Mit dem System starten, im Infobereich"); }
  QString showWindowItem() const override { return QStringLiteral("Fenster anzeigen"); }
  QString quitItem() const override { return QStringLiteral("Beenden"); }
  QString closeDialog() const override { return QStringLiteral("Schließen"); }
  QString pageNumber(int page) const override {
    return QStringLiteral("Seite %1").arg(page);
  }
  QString codeCount(int n) const override {
    if (plural::isOne(n)) return QStringLiteral("1 Code");
    return plural::digits(n) + QStringLiteral(" Codes");
  }
};
// clang-format on

}  // namespace

const AppStrings& appStringsDe() {
  static const AppStringsDe strings;
  return strings;
}

}  // namespace pelmaro
