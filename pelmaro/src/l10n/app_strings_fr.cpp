// The home screen's texts in French.
#include "l10n/app_strings_languages.h"
#include "l10n/plural_rules.h"

namespace pelmaro {
namespace {

// Each text stays whole on one line, as the translators wrote it.
// clang-format off
class AppStringsFr final : public AppStrings {
 public:
  QString filesHeader() const override { return QStringLiteral("Images"); }
  QString addFiles() const override { return QStringLiteral("Ajouter des images…"); }
  QString addFolder() const override { return QStringLiteral("Ajouter un dossier…"); }
  QString stopListing() const override { return QStringLiteral("Arrêter"); }
  QString paste() const override { return QStringLiteral("Coller une image ou des fichiers"); }
  QString capture() const override { return QStringLiteral("Capturer une zone de l’écran…"); }
  QString captureUnavailable() const override { return QStringLiteral("La capture d’écran n’est pas disponible sur ce bureau"); }
  QString clearList() const override { return QStringLiteral("Vider la liste"); }
  QString emptyFiles() const override { return QStringLiteral("Ajoutez des images ou des documents PDF à décoder"); }
  QString remove() const override { return QStringLiteral("Retirer"); }
  QString infoText() const override { return QStringLiteral("Lit les codes QR et autres codes-barres des images (PNG, JPEG, WebP, TIFF, BMP, GIF, etc.) et des documents PDF, entièrement sur cet ordinateur : pas de caméra, pas de réseau, rien n’est envoyé nulle part."); }
  QString scanButton(int n) const override {
    if (plural::isAtMostOne(n)) return QStringLiteral("Décoder ") + plural::digits(n) + QStringLiteral(" fichier");
    return QStringLiteral("Décoder ") + plural::digits(n) + QStringLiteral(" fichiers");
  }
  QString idleTitle() const override { return QStringLiteral("Lisez des codes QR depuis des fichiers d’images"); }
  QString idleSubtitle() const override { return QStringLiteral("Captures d’écran, photos, images téléchargées — le décodage se fait entièrement hors ligne sur ce PC."); }
  QString filesLine(int n) const override {
    if (plural::isAtMostOne(n)) return plural::digits(n) + QStringLiteral(" fichier");
    return plural::digits(n) + QStringLiteral(" fichiers");
  }
  QString kindUrl() const override { return QStringLiteral("Lien"); }
  QString kindWifi() const override { return QStringLiteral("Wi-Fi"); }
  QString kindEmail() const override { return QStringLiteral("E-mail"); }
  QString kindPhone() const override { return QStringLiteral("Téléphone"); }
  QString kindText() const override { return QStringLiteral("Texte"); }
  QString kindContact() const override { return QStringLiteral("Contact"); }
  QString kindEvent() const override { return QStringLiteral("Événement"); }
  QString kindLocation() const override { return QStringLiteral("Emplacement"); }
  QString kindSms() const override { return QStringLiteral("SMS"); }
  QString kindOtp() const override { return QStringLiteral("Mot de passe unique"); }
  QString kindPayment() const override { return QStringLiteral("Paiement"); }
  QString kindProduct() const override { return QStringLiteral("Produit"); }
  QString kindGs1() const override { return QStringLiteral("GS1"); }
  QString kindBoardingPass() const override { return QStringLiteral("Carte d’embarquement"); }
  QString statusNoQr() const override { return QStringLiteral("Aucun code QR trouvé"); }
  QString scanAllAgain() const override { return QStringLiteral("Maj+clic : tout décoder à nouveau"); }
  QString statusNotRead() const override { return QStringLiteral("Non lu"); }
  QString progressCount(int done, int total) const override {
    return plural::digits(done) + QStringLiteral(" sur ") + plural::digits(total);
  }
  QString statusUnsupported() const override { return QStringLiteral("Image non prise en charge"); }
  QString statusFailed() const override { return QStringLiteral("Lecture impossible"); }
  QString copyText() const override { return QStringLiteral("Copier le texte décodé"); }
  QString copied() const override { return QStringLiteral("Copié"); }
  QString listNotSaved() const override { return QStringLiteral("Impossible d’enregistrer la liste des images"); }
  QString copyAll() const override { return QStringLiteral("Tout copier"); }
  QString saveResults() const override { return QStringLiteral("Enregistrer les résultats…"); }
  QString csvFiles() const override { return QStringLiteral("Fichiers CSV"); }
  QString jsonFiles() const override { return QStringLiteral("Fichiers JSON"); }
  QString pasteFailed() const override { return QStringLiteral("Impossible d’enregistrer l’image collée"); }
  QString nothingToPaste() const override { return QStringLiteral("Le presse-papiers ne contient aucune image ni aucun fichier à ajouter"); }
  QString alreadyListed() const override { return QStringLiteral("Déjà dans la liste"); }
  QString captureFailed() const override { return QStringLiteral("Impossible de capturer l’écran"); }
  QString captureNotSaved() const override { return QStringLiteral("Impossible d’enregistrer l’image capturée"); }
  QString statusLocked() const override { return QStringLiteral("PDF protégé par un mot de passe"); }
  QString statusBroken() const override { return QStringLiteral("PDF endommagé"); }
  QString statusPdfUnavailable() const override {
    return QStringLiteral("Les documents PDF ne peuvent pas être lus sur ce système");
  }
  QString statusTooLong() const override { return QStringLiteral("Lecture trop longue"); }
  QString failureMissing() const override { return QStringLiteral("Le fichier est introuvable, ou ce n’est pas un fichier qui peut être ouvert."); }
  QString failureTooLarge() const override { return QStringLiteral("Le fichier est trop volumineux pour être lu."); }
  QString failureOutOfMemory() const override { return QStringLiteral("La mémoire disponible ne suffisait pas pour lire le fichier."); }
  QString failurePathTooLong() const override { return QStringLiteral("Le chemin du fichier est trop long pour que le système l’ouvre."); }
  QString otherBarcodes() const override { return QStringLiteral("Lire aussi les autres codes-barres"); }
  QString statusNoCode() const override { return QStringLiteral("Aucun code trouvé"); }
  QString emptyFilesAnyCode() const override { return QStringLiteral("Ajoutez des images de codes QR ou de codes-barres à décoder"); }
  QString idleTitleAnyCode() const override { return QStringLiteral("Lisez des codes QR et des codes-barres depuis des fichiers d’images"); }
  QString allSupportedFiles() const override { return QStringLiteral("Tous les fichiers pris en charge"); }
  QString allFiles() const override { return QStringLiteral("Tous les fichiers"); }
  QString imageFiles() const override { return QStringLiteral("Images"); }
  QString pdfFiles() const override { return QStringLiteral("Documents PDF"); }
  QString resultsSavedTo(const QString& fileName) const override { return QStringLiteral("Résultats enregistrés dans %1").arg(fileName); }
  QString resultsNotSavedBecause(const QString& reason) const override { return QStringLiteral("Impossible d’enregistrer les résultats : %1").arg(reason); }
  QString showInFolder() const override { return QStringLiteral("Afficher dans le dossier"); }
  QString undo() const override { return QStringLiteral("Annuler"); }
  QString fileRemoved() const override { return QStringLiteral("Image retirée de la liste"); }
  QString listCleared() const override { return QStringLiteral("Liste vidée"); }
  QString linkNotOpened() const override { return QStringLiteral("Impossible d’ouvrir le lien"); }
  QString dialogUnavailable() const override { return QStringLiteral("Impossible d’ouvrir la boîte de dialogue de fichiers"); }
  QString replaceQuestion(const QString& fileName) const override { return QStringLiteral("%1 existe déjà. Voulez-vous le remplacer ?").arg(fileName); }
  QString replace() const override { return QStringLiteral("Remplacer"); }
  QString cancel() const override { return QStringLiteral("Annuler"); }
  QString secretNotShown() const override { return QStringLiteral("Le secret est dans le presse-papiers et n’est pas affiché ici"); }
  QString showWindow() const override { return QStringLiteral("Afficher"); }
  QString captureShortcutTaken(const QString& keys) const override { return QStringLiteral("Impossible d’utiliser %1 pour la capture : un autre programme l’utilise").arg(keys); }
  QString settingsItem() const override { return QStringLiteral("Paramètres…"); }
  QString settingsTitle() const override { return QStringLiteral("Paramètres"); }
  QString captureShortcut() const override { return QStringLiteral("Raccourci de capture"); }
  QString captureShortcutHelp() const override { return QStringLiteral("Lance une capture d’écran depuis n’importe où, même lorsque la fenêtre est réduite."); }
  QString captureShortcutUnavailable() const override { return QStringLiteral("Ce bureau ne permet pas aux programmes de réserver un raccourci. Associez la commande « pelmaro --capture » à des touches dans les paramètres du clavier du bureau."); }
  QString pressNewShortcut() const override { return QStringLiteral("Appuyez sur les nouvelles touches…"); }
  QString changeShortcut() const override { return QStringLiteral("Modifier"); }
  QString shortcutNeedsModifier() const override { return QStringLiteral("Un raccourci nécessite Ctrl, Alt ou la touche Windows, et une autre touche"); }
  QString copyAutomatically() const override { return QStringLiteral("Copier dans le presse-papiers le code lu dans une capture"); }
  QString keepInTray() const override { return QStringLiteral("Rester actif dans la zone de notification après la fermeture de la fenêtre"); }
  QString startWithSystem() const override { return QStringLiteral("Démarrer avec le système, dans la zone de notification"); }
  QString showWindowItem() const override { return QStringLiteral("Afficher la fenêtre"); }
  QString quitItem() const override { return QStringLiteral("Quitter"); }
  QString closeDialog() const override { return QStringLiteral("Fermer"); }
  QString pageNumber(int page) const override {
    return QStringLiteral("Page %1").arg(page);
  }
  QString codeCount(int n) const override {
    if (plural::isAtMostOne(n)) return plural::digits(n) + QStringLiteral(" code");
    return plural::digits(n) + QStringLiteral(" codes");
  }
};
// clang-format on

}  // namespace

const AppStrings& appStringsFr() {
  static const AppStringsFr strings;
  return strings;
}

}  // namespace pelmaro
