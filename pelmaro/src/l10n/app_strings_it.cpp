// The home screen's texts in Italian.
#include "l10n/app_strings_languages.h"
#include "l10n/plural_rules.h"

namespace pelmaro {
namespace {

// Each text stays whole on one line, as the translators wrote it.
// clang-format off
class AppStringsIt final : public AppStrings {
 public:
  QString filesHeader() const override { return QStringLiteral("Immagini"); }
  QString addFiles() const override { return QStringLiteral("Aggiungi immagini…"); }
  QString addFolder() const override { return QStringLiteral("Aggiungi cartella…"); }
  QString stopListing() const override { return QStringLiteral("Interrompi"); }
  QString paste() const override { return QStringLiteral("Incolla immagine o file"); }
  QString capture() const override { return QStringLiteral("Cattura un’area dello schermo…"); }
  QString captureUnavailable() const override { return QStringLiteral("La cattura dello schermo non è disponibile su questo desktop"); }
  QString clearList() const override { return QStringLiteral("Svuota elenco"); }
  QString emptyFiles() const override { return QStringLiteral("Aggiungi immagini o documenti PDF da decodificare"); }
  QString remove() const override { return QStringLiteral("Rimuovi"); }
  QString infoText() const override { return QStringLiteral("Legge codici QR e altri codici a barre da immagini (PNG, JPEG, WebP, TIFF, BMP, GIF e altri) e documenti PDF, tutto su questo computer: nessuna fotocamera, nessuna rete, nulla viene inviato da nessuna parte."); }
  QString scanButton(int n) const override {
    return QStringLiteral("Decodifica ") + plural::digits(n) + QStringLiteral(" file");
  }
  QString idleTitle() const override { return QStringLiteral("Leggi i codici QR dai file di immagini"); }
  QString idleSubtitle() const override { return QStringLiteral("Screenshot, foto, immagini scaricate — la decodifica avviene interamente offline su questo PC."); }
  QString filesLine(int n) const override {
    return plural::digits(n) + QStringLiteral(" file");
  }
  QString kindUrl() const override { return QStringLiteral("Link"); }
  QString kindWifi() const override { return QStringLiteral("Wi-Fi"); }
  QString kindEmail() const override { return QStringLiteral("E-mail"); }
  QString kindPhone() const override { return QStringLiteral("Telefono"); }
  QString kindText() const override { return QStringLiteral("Testo"); }
  QString kindContact() const override { return QStringLiteral("Contatto"); }
  QString kindEvent() const override { return QStringLiteral("Evento"); }
  QString kindLocation() const override { return QStringLiteral("Posizione"); }
  QString kindSms() const override { return QStringLiteral("SMS"); }
  QString kindOtp() const override { return QStringLiteral("Password monouso"); }
  QString kindPayment() const override { return QStringLiteral("Pagamento"); }
  QString kindProduct() const override { return QStringLiteral("Prodotto"); }
  QString kindGs1() const override { return QStringLiteral("GS1"); }
  QString kindBoardingPass() const override { return QStringLiteral("Carta d’imbarco"); }
  QString statusNoQr() const override { return QStringLiteral("Nessun codice QR trovato"); }
  QString scanAllAgain() const override { return QStringLiteral("Maiusc+clic: decodifica di nuovo tutto"); }
  QString statusNotRead() const override { return QStringLiteral("Non letto"); }
  QString progressCount(int done, int total) const override {
    return plural::digits(done) + QStringLiteral(" di ") + plural::digits(total);
  }
  QString statusUnsupported() const override { return QStringLiteral("Immagine non supportata"); }
  QString statusFailed() const override { return QStringLiteral("Lettura non riuscita"); }
  QString copyText() const override { return QStringLiteral("Copia il testo decodificato"); }
  QString copied() const override { return QStringLiteral("Copiato"); }
  QString listNotSaved() const override { return QStringLiteral("Impossibile salvare l’elenco delle immagini"); }
  QString copyAll() const override { return QStringLiteral("Copia tutto"); }
  QString saveResults() const override { return QStringLiteral("Salva risultati…"); }
  QString csvFiles() const override { return QStringLiteral("File CSV"); }
  QString jsonFiles() const override { return QStringLiteral("File JSON"); }
  QString pasteFailed() const override { return QStringLiteral("Impossibile salvare l’immagine incollata"); }
  QString nothingToPaste() const override { return QStringLiteral("Gli appunti non contengono immagini o file da aggiungere"); }
  QString alreadyListed() const override { return QStringLiteral("Già presente nell’elenco"); }
  QString captureFailed() const override { return QStringLiteral("Impossibile catturare lo schermo"); }
  QString captureNotSaved() const override { return QStringLiteral("Impossibile salvare l’immagine catturata"); }
  QString statusLocked() const override { return QStringLiteral("PDF protetto da password"); }
  QString statusBroken() const override { return QStringLiteral("PDF danneggiato"); }
  QString statusPdfUnavailable() const override {
    return QStringLiteral("I documenti PDF non possono essere letti su questo sistema");
  }
  QString statusTooLong() const override { return QStringLiteral("Lettura troppo lunga"); }
  QString failureMissing() const override { return QStringLiteral("Il file manca, oppure non è un file che si può aprire."); }
  QString failureTooLarge() const override { return QStringLiteral("Il file è troppo grande per essere letto."); }
  QString failureOutOfMemory() const override { return QStringLiteral("Non c’era memoria sufficiente per leggere il file."); }
  QString failurePathTooLong() const override { return QStringLiteral("Il percorso del file è troppo lungo perché il sistema lo apra."); }
  QString otherBarcodes() const override { return QStringLiteral("Leggi anche altri codici a barre"); }
  QString statusNoCode() const override { return QStringLiteral("Nessun codice trovato"); }
  QString emptyFilesAnyCode() const override { return QStringLiteral("Aggiungi immagini con codici QR o a barre da decodificare"); }
  QString idleTitleAnyCode() const override { return QStringLiteral("Leggi i codici QR e a barre dai file di immagini"); }
  QString allSupportedFiles() const override { return QStringLiteral("Tutti i file supportati"); }
  QString allFiles() const override { return QStringLiteral("Tutti i file"); }
  QString imageFiles() const override { return QStringLiteral("Immagini"); }
  QString pdfFiles() const override { return QStringLiteral("Documenti PDF"); }
  QString resultsSavedTo(const QString& fileName) const override { return QStringLiteral("Risultati salvati in %1").arg(fileName); }
  QString resultsNotSavedBecause(const QString& reason) const override { return QStringLiteral("Impossibile salvare i risultati: %1").arg(reason); }
  QString showInFolder() const override { return QStringLiteral("Mostra nella cartella"); }
  QString undo() const override { return QStringLiteral("Annulla"); }
  QString fileRemoved() const override { return QStringLiteral("Immagine rimossa dall’elenco"); }
  QString listCleared() const override { return QStringLiteral("Elenco svuotato"); }
  QString linkNotOpened() const override { return QStringLiteral("Impossibile aprire il link"); }
  QString dialogUnavailable() const override { return QStringLiteral("Impossibile aprire la finestra di dialogo dei file"); }
  QString replaceQuestion(const QString& fileName) const override { return QStringLiteral("%1 esiste già. Vuoi sostituirlo?").arg(fileName); }
  QString replace() const override { return QStringLiteral("Sostituisci"); }
  QString cancel() const override { return QStringLiteral("Annulla"); }
  QString secretNotShown() const override { return QStringLiteral("Il segreto è negli appunti e non viene mostrato qui"); }
  QString showWindow() const override { return QStringLiteral("Mostra"); }
  QString captureShortcutTaken(const QString& keys) const override { return QStringLiteral("Impossibile usare %1 per la cattura: un altro programma la usa").arg(keys); }
  QString settingsItem() const override { return QStringLiteral("Impostazioni…"); }
  QString settingsTitle() const override { return QStringLiteral("Impostazioni"); }
  QString captureShortcut() const override { return QStringLiteral("Scorciatoia per la cattura"); }
  QString captureShortcutHelp() const override { return QStringLiteral("Avvia una cattura dello schermo da qualsiasi punto, anche con la finestra ridotta a icona."); }
  QString captureShortcutUnavailable() const override { return QStringLiteral("Questo desktop non consente ai programmi di impostare scorciatoie. Associa il comando «pelmaro --capture» a dei tasti nelle impostazioni della tastiera del desktop."); }
  QString pressNewShortcut() const override { return QStringLiteral("Premi i nuovi tasti…"); }
  QString changeShortcut() const override { return QStringLiteral("Modifica"); }
  QString shortcutNeedsModifier() const override { return QStringLiteral("Una scorciatoia richiede Ctrl, Alt o il tasto Windows più un altro tasto"); }
  QString copyAutomatically() const override { return QStringLiteral("Copia negli appunti il codice letto da una cattura"); }
  QString keepInTray() const override { return QStringLiteral("Resta attivo nell’area di notifica quando la finestra viene chiusa"); }
  QString startWithSystem() const override { return QStringLiteral("Avvia con il sistema, nell’area di notifica"); }
  QString showWindowItem() const override { return QStringLiteral("Mostra finestra"); }
  QString quitItem() const override { return QStringLiteral("Esci"); }
  QString closeDialog() const override { return QStringLiteral("Chiudi"); }
  QString pageNumber(int page) const override {
    return QStringLiteral("Pagina %1").arg(page);
  }
  QString codeCount(int n) const override {
    if (plural::isOne(n)) return QStringLiteral("1 codice");
    return plural::digits(n) + QStringLiteral(" codici");
  }
};
// clang-format on

}  // namespace

const AppStrings& appStringsIt() {
  static const AppStringsIt strings;
  return strings;
}

}  // namespace pelmaro
