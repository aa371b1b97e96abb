// The home screen's texts in Polish.
#include "l10n/app_strings_languages.h"
#include "l10n/plural_rules.h"

namespace pelmaro {
namespace {

// Each text stays whole on one line, as the translators wrote it.
// clang-format off
class AppStringsPl final : public AppStrings {
 public:
  QString filesHeader() const override { return QStringLiteral("Obrazy"); }
  QString addFiles() const override { return QStringLiteral("Dodaj obrazy…"); }
  QString addFolder() const override { return QStringLiteral("Dodaj folder…"); }
  QString stopListing() const override { return QStringLiteral("Zatrzymaj"); }
  QString paste() const override { return QStringLiteral("Wklej obraz lub pliki"); }
  QString capture() const override { return QStringLiteral("Przechwyć obszar ekranu…"); }
  QString captureUnavailable() const override { return QStringLiteral("Przechwytywanie ekranu nie jest dostępne na tym pulpicie"); }
  QString clearList() const override { return QStringLiteral("Wyczyść listę"); }
  QString emptyFiles() const override { return QStringLiteral("Dodaj obrazy lub dokumenty PDF do odczytania"); }
  QString remove() const override { return QStringLiteral("Usuń"); }
  QString infoText() const override { return QStringLiteral("Odczytuje kody QR i inne kody kreskowe z obrazów (PNG, JPEG, WebP, TIFF, BMP, GIF i innych) oraz dokumentów PDF, w całości na tym komputerze: bez aparatu, bez sieci, nic nie jest nigdzie wysyłane."); }
  QString scanButton(int n) const override {
    return QStringLiteral("Odczytaj (") + plural::digits(n) + QStringLiteral(")");
  }
  QString idleTitle() const override { return QStringLiteral("Odczytuj kody QR z plików graficznych"); }
  QString idleSubtitle() const override { return QStringLiteral("Zrzuty ekranu, zdjęcia, pobrane obrazy — dekodowanie odbywa się w całości offline na tym komputerze."); }
  QString filesLine(int n) const override {
    switch (plural::polishForm(n)) {
      case plural::SlavicForm::one:
        return plural::digits(n) + QStringLiteral(" plik");
      case plural::SlavicForm::few:
        return plural::digits(n) + QStringLiteral(" pliki");
      case plural::SlavicForm::many:
        break;
    }
    return plural::digits(n) + QStringLiteral(" plików");
  }
  QString kindUrl() const override { return QStringLiteral("Link"); }
  QString kindWifi() const override { return QStringLiteral("Wi-Fi"); }
  QString kindEmail() const override { return QStringLiteral("E-mail"); }
  QString kindPhone() const override { return QStringLiteral("Telefon"); }
  QString kindText() const override { return QStringLiteral("Tekst"); }
  QString kindContact() const override { return QStringLiteral("Kontakt"); }
  QString kindEvent() const override { return QStringLiteral("Wydarzenie"); }
  QString kindLocation() const override { return QStringLiteral("Lokalizacja"); }
  QString kindSms() const override { return QStringLiteral("SMS"); }
  QString kindOtp() const override { return QStringLiteral("Hasło jednorazowe"); }
  QString kindPayment() const override { return QStringLiteral("Płatność"); }
  QString kindProduct() const override { return QStringLiteral("Produkt"); }
  QString kindGs1() const override { return QStringLiteral("GS1"); }
  QString kindBoardingPass() const override { return QStringLiteral("Karta pokładowa"); }
  QString statusNoQr() const override { return QStringLiteral("Nie znaleziono kodu QR"); }
  QString scanAllAgain() const override { return QStringLiteral("Shift+kliknięcie: odczytaj wszystko ponownie"); }
  QString statusNotRead() const override { return QStringLiteral("Nie odczytano"); }
  QString progressCount(int done, int total) const override {
    return plural::digits(done) + QStringLiteral(" z ") + plural::digits(total);
  }
  QString statusUnsupported() const override { return QStringLiteral("Nieobsługiwany obraz"); }
  QString statusFailed() const override { return QStringLiteral("Nie udało się odczytać"); }
  QString copyText() const override { return QStringLiteral("Skopiuj odczytany tekst"); }
  QString copied() const override { return QStringLiteral("Skopiowano"); }
  QString listNotSaved() const override { return QStringLiteral("Nie udało się zapisać listy obrazów"); }
  QString copyAll() const override { return QStringLiteral("Skopiuj wszystko"); }
  QString saveResults() const override { return QStringLiteral("Zapisz wyniki…"); }
  QString csvFiles() const override { return QStringLiteral("Pliki CSV"); }
  QString jsonFiles() const override { return QStringLiteral("Pliki JSON"); }
  QString pasteFailed() const override { return QStringLiteral("Nie udało się zapisać wklejonego obrazu"); }
  QString nothingToPaste() const override { return QStringLiteral("Schowek nie zawiera obrazu ani pliku do dodania"); }
  QString alreadyListed() const override { return QStringLiteral("Już jest na liście"); }
  QString captureFailed() const override { return QStringLiteral("Nie udało się przechwycić ekranu"); }
  QString captureNotSaved() const override { return QStringLiteral("Nie udało się zapisać przechwyconego obrazu"); }
  QString statusLocked() const override { return QStringLiteral("PDF chroniony hasłem"); }
  QString statusBroken() const override { return QStringLiteral("Uszkodzony PDF"); }
  QString statusPdfUnavailable() const override {
    return QStringLiteral("Dokumentów PDF nie można odczytać w tym systemie");
  }
  QString statusTooLong() const override { return QStringLiteral("Odczyt trwał zbyt długo"); }
  QString failureMissing() const override { return QStringLiteral("Brak pliku albo nie jest to plik, który można otworzyć."); }
  QString failureTooLarge() const override { return QStringLiteral("Plik jest zbyt duży, by go odczytać."); }
  QString failureOutOfMemory() const override { return QStringLiteral("Zabrakło pamięci, by odczytać plik."); }
  QString failurePathTooLong() const override { return QStringLiteral("Ścieżka pliku jest zbyt długa, by system mógł go otworzyć."); }
  QString otherBarcodes() const override { return QStringLiteral("Odczytuj też inne kody kreskowe"); }
  QString statusNoCode() const override { return QStringLiteral("Nie znaleziono kodu"); }
  QString emptyFilesAnyCode() const override { return QStringLiteral("Dodaj obrazy z kodami QR lub kreskowymi do odczytania"); }
  QString idleTitleAnyCode() const override { return QStringLiteral("Odczytuj kody QR i kreskowe z plików graficznych"); }
  QString allSupportedFiles() const override { return QStringLiteral("Wszystkie obsługiwane pliki"); }
  QString allFiles() const override { return QStringLiteral("Wszystkie pliki"); }
  QString imageFiles() const override { return QStringLiteral("Obrazy"); }
  QString pdfFiles() const override { return QStringLiteral("Dokumenty PDF"); }
  QString resultsSavedTo(const QString& fileName) const override { return QStringLiteral("Zapisano wyniki w pliku %1").arg(fileName); }
  QString resultsNotSavedBecause(const QString& reason) const override { return QStringLiteral("Nie udało się zapisać wyników: %1").arg(reason); }
  QString showInFolder() const override { return QStringLiteral("Pokaż w folderze"); }
  QString undo() const override { return QStringLiteral("Cofnij"); }
  QString fileRemoved() const override { return QStringLiteral("Usunięto obraz z listy"); }
  QString listCleared() const override { return QStringLiteral("Wyczyszczono listę"); }
  QString linkNotOpened() const override { return QStringLiteral("Nie udało się otworzyć linku"); }
  QString dialogUnavailable() const override { return QStringLiteral("Nie udało się otworzyć okna wyboru plików"); }
  QString replaceQuestion(const QString& fileName) const override { return QStringLiteral("Plik %1 już istnieje. Czy chcesz go zastąpić?").arg(fileName); }
  QString replace() const override { return QStringLiteral("Zastąp"); }
  QString cancel() const override { return QStringLiteral("Anuluj"); }
  QString secretNotShown() const override { return QStringLiteral("Sekret jest w schowku i nie jest tu pokazywany"); }
  QString showWindow() const override { return QStringLiteral("Pokaż"); }
  QString captureShortcutTaken(const QString& keys) const override { return QStringLiteral("Nie można użyć %1 do przechwytywania: używa go inny program").arg(keys); }
  QString settingsItem() const override { return QStringLiteral("Ustawienia…"); }
  QString settingsTitle() const override { return QStringLiteral("Ustawienia"); }
  QString captureShortcut() const override { return QStringLiteral("Skrót przechwytywania"); }
  QString captureShortcutHelp() const override { return QStringLiteral("Rozpoczyna przechwytywanie ekranu z dowolnego miejsca, także gdy okno jest zminimalizowane."); }
  QString captureShortcutUnavailable() const override { return QStringLiteral("Ten pulpit nie pozwala programom przypisywać sobie skrótów. Przypisz polecenie „pelmaro --capture” do klawiszy w ustawieniach klawiatury pulpitu."); }
  QString pressNewShortcut() const override { return QStringLiteral("Naciśnij nowe klawisze…"); }
  QString changeShortcut() const override { return QStringLiteral("Zmień"); }
  QString shortcutNeedsModifier() const override { return QStringLiteral("Skrót wymaga klawisza Ctrl, Alt lub Windows oraz jeszcze jednego klawisza"); }
  QString copyAutomatically() const override { return QStringLiteral("Kopiuj do schowka kod odczytany z przechwyconego obrazu"); }
  QString keepInTray() const override { return QStringLiteral("Działaj dalej w obszarze powiadomień po zamknięciu okna"); }
  QString startWithSystem() const override { return QStringLiteral("Uruchamiaj razem z systemem, w obszarze powiadomień"); }
  QString showWindowItem() const override { return QStringLiteral("Pokaż okno"); }
  QString quitItem() const override { return QStringLiteral("Zakończ"); }
  QString closeDialog() const override { return QStringLiteral("Zamknij"); }
  QString pageNumber(int page) const override {
    return QStringLiteral("Strona %1").arg(page);
  }
  QString codeCount(int n) const override {
    switch (plural::polishForm(n)) {
      case plural::SlavicForm::one:
        return plural::digits(n) + QStringLiteral(" kod");
      case plural::SlavicForm::few:
        return plural::digits(n) + QStringLiteral(" kody");
      case plural::SlavicForm::many:
        break;
    }
    return plural::digits(n) + QStringLiteral(" kodów");
  }
};
// clang-format on

}  // namespace

const AppStrings& appStringsPl() {
  static const AppStringsPl strings;
  return strings;
}

}  // namespace pelmaro
