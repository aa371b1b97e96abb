// The home screen's texts in English.
#include "l10n/app_strings_languages.h"
#include "l10n/plural_rules.h"

namespace pelmaro {
namespace {

// Each text stays whole on one line, as the translators wrote it.
// clang-format off
class AppStringsEn final : public AppStrings {
 public:
  QString filesHeader() const override { return QStringLiteral("Images"); }
  QString addFiles() const override { return QStringLiteral("Add images…"); }
  QString addFolder() const override { return QStringLiteral("Add folder…"); }
  QString stopListing() const override { return QStringLiteral("Stop"); }
  QString paste() const override { return QStringLiteral("Paste image or files"); }
  QString capture() const override { return QStringLiteral("Capture a screen region…"); }
  QString captureUnavailable() const override { return QStringLiteral("Screen capture is not available on this desktop"); }
  QString clearList() const override { return QStringLiteral("Clear list"); }
  QString emptyFiles() const override { return QStringLiteral("Add images or PDF documents to decode"); }
  QString remove() const override { return QStringLiteral("Remove"); }
  QString infoText() const override { return QStringLiteral("Reads QR codes and other barcodes from images (PNG, JPEG, WebP, TIFF, BMP, GIF and more) and PDF documents, all on this computer: no camera, no network, nothing sent anywhere."); }
  QString scanButton(int n) const override {
    if (plural::isOne(n)) return QStringLiteral("Decode 1 file");
    return QStringLiteral("Decode ") + plural::digits(n) + QStringLiteral(" files");
  }
  QString idleTitle() const override { return QStringLiteral("Read QR codes from image files"); }
  QString idleSubtitle() const override { return QStringLiteral("Screenshots, photos, downloaded images — decoding runs entirely offline on this PC."); }
  QString filesLine(int n) const override {
    if (plural::isOne(n)) return QStringLiteral("1 file");
    return plural::digits(n) + QStringLiteral(" files");
  }
  QString kindUrl() const override { return QStringLiteral("URL"); }
  QString kindWifi() const override { return QStringLiteral("Wi-Fi"); }
  QString kindEmail() const override { return QStringLiteral("E-mail"); }
  QString kindPhone() const override { return QStringLiteral("Phone"); }
  QString kindText() const override { return QStringLiteral("Text"); }
  QString kindContact() const override { return QStringLiteral("Contact"); }
  QString kindEvent() const override { return QStringLiteral("Event"); }
  QString kindLocation() const override { return QStringLiteral("Location"); }
  QString kindSms() const override { return QStringLiteral("SMS"); }
  QString kindOtp() const override { return QStringLiteral("One-time password"); }
  QString kindPayment() const override { return QStringLiteral("Payment"); }
  QString kindProduct() const override { return QStringLiteral("Product"); }
  QString kindGs1() const override { return QStringLiteral("GS1"); }
  QString kindBoardingPass() const override { return QStringLiteral("Boarding pass"); }
  QString statusNoQr() const override { return QStringLiteral("No QR code found"); }
  QString scanAllAgain() const override { return QStringLiteral("Shift+click: decode all again"); }
  QString statusNotRead() const override { return QStringLiteral("Not read"); }
  QString progressCount(int done, int total) const override {
    return plural::digits(done) + QStringLiteral(" of ") + plural::digits(total);
  }
  QString statusUnsupported() const override { return QStringLiteral("Unsupported image"); }
  QString statusFailed() const override { return QStringLiteral("Could not be read"); }
  QString copyText() const override { return QStringLiteral("Copy decoded text"); }
  QString copied() const override { return QStringLiteral("Copied"); }
  QString listNotSaved() const override { return QStringLiteral("The list of images could not be saved"); }
  QString copyAll() const override { return QStringLiteral("Copy all"); }
  QString saveResults() const override { return QStringLiteral("Save results…"); }
  QString csvFiles() const override { return QStringLiteral("CSV files"); }
  QString jsonFiles() const override { return QStringLiteral("JSON files"); }
  QString pasteFailed() const override { return QStringLiteral("The pasted image could not be saved"); }
  QString nothingToPaste() const override { return QStringLiteral("The clipboard holds no image or file to add"); }
  QString alreadyListed() const override { return QStringLiteral("Already in the list"); }
  QString captureFailed() const override { return QStringLiteral("The screen could not be captured"); }
  QString captureNotSaved() const override { return QStringLiteral("The captured image could not be saved"); }
  QString statusLocked() const override { return QStringLiteral("PDF protected by a password"); }
  QString statusBroken() const override { return QStringLiteral("Damaged PDF"); }
  QString statusPdfUnavailable() const override {
    return QStringLiteral("PDF documents cannot be read on this system");
  }
  QString statusTooLong() const override { return QStringLiteral("Took too long to read"); }
  QString failureMissing() const override { return QStringLiteral("The file is missing, or it is not a file that can be opened."); }
  QString failureTooLarge() const override { return QStringLiteral("The file is too large to read."); }
  QString failureOutOfMemory() const override { return QStringLiteral("There was not enough memory to read the file."); }
  QString failurePathTooLong() const override { return QStringLiteral("The file's path is too long for the system to open."); }
  QString otherBarcodes() const override { return QStringLiteral("Also read other barcodes"); }
  QString statusNoCode() const override { return QStringLiteral("No code found"); }
  QString emptyFilesAnyCode() const override { return QStringLiteral("Add images of QR codes or barcodes to decode"); }
  QString idleTitleAnyCode() const override { return QStringLiteral("Read QR codes and barcodes from image files"); }
  QString allSupportedFiles() const override { return QStringLiteral("All supported files"); }
  QString allFiles() const override { return QStringLiteral("All files"); }
  QString imageFiles() const override { return QStringLiteral("Images"); }
  QString pdfFiles() const override { return QStringLiteral("PDF documents"); }
  QString resultsSavedTo(const QString& fileName) const override { return QStringLiteral("Results saved to %1").arg(fileName); }
  QString resultsNotSavedBecause(const QString& reason) const override { return QStringLiteral("The results could not be saved: %1").arg(reason); }
  QString showInFolder() const override { return QStringLiteral("Show in folder"); }
  QString undo() const override { return QStringLiteral("Undo"); }
  QString fileRemoved() const override { return QStringLiteral("Image removed from the list"); }
  QString listCleared() const override { return QStringLiteral("List cleared"); }
  QString linkNotOpened() const override { return QStringLiteral("The link could not be opened"); }
  QString dialogUnavailable() const override { return QStringLiteral("The file dialog could not be opened"); }
  QString replaceQuestion(const QString& fileName) const override { return QStringLiteral("%1 already exists. Do you want to replace it?").arg(fileName); }
  QString replace() const override { return QStringLiteral("Replace"); }
  QString cancel() const override { return QStringLiteral("Cancel"); }
  QString secretNotShown() const override { return QStringLiteral("The secret is on the clipboard and not shown here"); }
  QString showWindow() const override { return QStringLiteral("Show"); }
  QString captureShortcutTaken(const QString& keys) const override { return QStringLiteral("%1 could not be set for capturing: another program uses it").arg(keys); }
  QString settingsItem() const override { return QStringLiteral("Settings…"); }
  QString settingsTitle() const override { return QStringLiteral("Settings"); }
  QString captureShortcut() const override { return QStringLiteral("Capture shortcut"); }
  QString captureShortcutHelp() const override { return QStringLiteral("Starts a screen capture from anywhere, also while the window is minimized."); }
  QString captureShortcutUnavailable() const override { return QStringLiteral("This desktop does not let programs take a shortcut. Bind the command “pelmaro --capture” to keys in the desktop’s keyboard settings."); }
  QString pressNewShortcut() const override { return QStringLiteral("Press the new keys…"); }
  QString changeShortcut() const override { return QStringLiteral("Change"); }
  QString shortcutNeedsModifier() const override { return QStringLiteral("A shortcut needs Ctrl, Alt or the Windows key and one more key"); }
  QString copyAutomatically() const override { return QStringLiteral("Copy a code read from a capture to the clipboard"); }
  QString keepInTray() const override { return QStringLiteral("Keep running in the notification area when the window is closed"); }
  QString startWithSystem() const override { return QStringLiteral("Start with the system, in the notification area"); }
  QString showWindowItem() const override { return QStringLiteral("Show window"); }
  QString quitItem() const override { return QStringLiteral("Quit"); }
  QString closeDialog() const override { return QStringLiteral("Close"); }
  QString pageNumber(int page) const override {
    return QStringLiteral("Page %1").arg(page);
  }
  QString codeCount(int n) const override {
    if (plural::isOne(n)) return QStringLiteral("1 code");
    return plural::digits(n) + QStringLiteral(" codes");
  }
};
// clang-format on

}  // namespace

const AppStrings& appStringsEn() {
  static const AppStringsEn strings;
  return strings;
}

}  // namespace pelmaro
