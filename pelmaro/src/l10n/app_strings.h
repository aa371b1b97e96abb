#pragma once

#include <QObject>
#include <QString>

#include "app/ambrel_locale.h"

namespace pelmaro {

// One language's texts of the home screen. Implementations hold no state; each
// language has one shared constant instance for the whole run. QML reads the
// fixed texts as properties and formats counts through the invokables; a
// binding re-runs when the screen hands it another language's set.
//
// A new text is one property line and one pure virtual here, an override in
// each language's file, and the binding that shows it.
class AppStrings : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString filesHeader READ filesHeader CONSTANT)
  Q_PROPERTY(QString addFiles READ addFiles CONSTANT)
  Q_PROPERTY(QString addFolder READ addFolder CONSTANT)
  Q_PROPERTY(QString stopListing READ stopListing CONSTANT)
  Q_PROPERTY(QString paste READ paste CONSTANT)
  Q_PROPERTY(QString capture READ capture CONSTANT)
  Q_PROPERTY(QString captureUnavailable READ captureUnavailable CONSTANT)
  Q_PROPERTY(QString clearList READ clearList CONSTANT)
  Q_PROPERTY(QString emptyFiles READ emptyFiles CONSTANT)
  Q_PROPERTY(QString remove READ remove CONSTANT)
  Q_PROPERTY(QString infoText READ infoText CONSTANT)
  Q_PROPERTY(QString idleTitle READ idleTitle CONSTANT)
  Q_PROPERTY(QString idleSubtitle READ idleSubtitle CONSTANT)
  Q_PROPERTY(QString kindUrl READ kindUrl CONSTANT)
  Q_PROPERTY(QString kindWifi READ kindWifi CONSTANT)
  Q_PROPERTY(QString kindEmail READ kindEmail CONSTANT)
  Q_PROPERTY(QString kindPhone READ kindPhone CONSTANT)
  Q_PROPERTY(QString kindText READ kindText CONSTANT)
  Q_PROPERTY(QString kindContact READ kindContact CONSTANT)
  Q_PROPERTY(QString kindEvent READ kindEvent CONSTANT)
  Q_PROPERTY(QString kindLocation READ kindLocation CONSTANT)
  Q_PROPERTY(QString kindSms READ kindSms CONSTANT)
  Q_PROPERTY(QString kindOtp READ kindOtp CONSTANT)
  Q_PROPERTY(QString kindPayment READ kindPayment CONSTANT)
  Q_PROPERTY(QString kindProduct READ kindProduct CONSTANT)
  Q_PROPERTY(QString kindGs1 READ kindGs1 CONSTANT)
  Q_PROPERTY(QString kindBoardingPass READ kindBoardingPass CONSTANT)
  Q_PROPERTY(QString statusNoQr READ statusNoQr CONSTANT)
  Q_PROPERTY(QString statusNotRead READ statusNotRead CONSTANT)
  Q_PROPERTY(QString scanAllAgain READ scanAllAgain CONSTANT)
  Q_PROPERTY(QString statusUnsupported READ statusUnsupported CONSTANT)
  Q_PROPERTY(QString statusFailed READ statusFailed CONSTANT)
  Q_PROPERTY(QString statusLocked READ statusLocked CONSTANT)
  Q_PROPERTY(QString statusBroken READ statusBroken CONSTANT)
  Q_PROPERTY(QString statusPdfUnavailable READ statusPdfUnavailable CONSTANT)
  Q_PROPERTY(QString statusTooLong READ statusTooLong CONSTANT)
  Q_PROPERTY(QString otherBarcodes READ otherBarcodes CONSTANT)
  Q_PROPERTY(QString statusNoCode READ statusNoCode CONSTANT)
  Q_PROPERTY(QString emptyFilesAnyCode READ emptyFilesAnyCode CONSTANT)
  Q_PROPERTY(QString idleTitleAnyCode READ idleTitleAnyCode CONSTANT)
  Q_PROPERTY(QString copyText READ copyText CONSTANT)
  Q_PROPERTY(QString copied READ copied CONSTANT)
  Q_PROPERTY(QString listNotSaved READ listNotSaved CONSTANT)
  Q_PROPERTY(QString copyAll READ copyAll CONSTANT)
  Q_PROPERTY(QString saveResults READ saveResults CONSTANT)
  Q_PROPERTY(QString csvFiles READ csvFiles CONSTANT)
  Q_PROPERTY(QString jsonFiles READ jsonFiles CONSTANT)
  Q_PROPERTY(QString pasteFailed READ pasteFailed CONSTANT)
  Q_PROPERTY(QString nothingToPaste READ nothingToPaste CONSTANT)
  Q_PROPERTY(QString alreadyListed READ alreadyListed CONSTANT)
  Q_PROPERTY(QString captureFailed READ captureFailed CONSTANT)
  Q_PROPERTY(QString captureNotSaved READ captureNotSaved CONSTANT)
  Q_PROPERTY(QString allSupportedFiles READ allSupportedFiles CONSTANT)
  Q_PROPERTY(QString allFiles READ allFiles CONSTANT)
  Q_PROPERTY(QString imageFiles READ imageFiles CONSTANT)
  Q_PROPERTY(QString pdfFiles READ pdfFiles CONSTANT)
  Q_PROPERTY(QString showInFolder READ showInFolder CONSTANT)
  Q_PROPERTY(QString undo READ undo CONSTANT)
  Q_PROPERTY(QString fileRemoved READ fileRemoved CONSTANT)
  Q_PROPERTY(QString listCleared READ listCleared CONSTANT)
  Q_PROPERTY(QString linkNotOpened READ linkNotOpened CONSTANT)
  Q_PROPERTY(QString dialogUnavailable READ dialogUnavailable CONSTANT)
  Q_PROPERTY(QString replace READ replace CONSTANT)
  Q_PROPERTY(QString cancel READ cancel CONSTANT)
  Q_PROPERTY(QString secretNotShown READ secretNotShown CONSTANT)
  Q_PROPERTY(QString showWindow READ showWindow CONSTANT)
  Q_PROPERTY(QString settingsItem READ settingsItem CONSTANT)
  Q_PROPERTY(QString settingsTitle READ settingsTitle CONSTANT)
  Q_PROPERTY(QString captureShortcut READ captureShortcut CONSTANT)
  Q_PROPERTY(QString captureShortcutHelp READ captureShortcutHelp CONSTANT)
  Q_PROPERTY(QString captureShortcutUnavailable READ captureShortcutUnavailable CONSTANT)
  Q_PROPERTY(QString pressNewShortcut READ pressNewShortcut CONSTANT)
  Q_PROPERTY(QString changeShortcut READ changeShortcut CONSTANT)
  Q_PROPERTY(QString shortcutNeedsModifier READ shortcutNeedsModifier CONSTANT)
  Q_PROPERTY(QString copyAutomatically READ copyAutomatically CONSTANT)
  Q_PROPERTY(QString keepInTray READ keepInTray CONSTANT)
  Q_PROPERTY(QString startWithSystem READ startWithSystem CONSTANT)
  Q_PROPERTY(QString showWindowItem READ showWindowItem CONSTANT)
  Q_PROPERTY(QString quitItem READ quitItem CONSTANT)
  Q_PROPERTY(QString closeDialog READ closeDialog CONSTANT)

 public:
  ~AppStrings() override = default;

  virtual QString filesHeader() const = 0;
  virtual QString addFiles() const = 0;
  virtual QString addFolder() const = 0;
  // Stops looking through a folder for images.
  virtual QString stopListing() const = 0;
  // Tooltip of the button that adds what the clipboard holds.
  virtual QString paste() const = 0;
  // Tooltip of the button that captures a region of the screen, and what it
  // says instead where the desktop does not let programs see the screen.
  virtual QString capture() const = 0;
  virtual QString captureUnavailable() const = 0;
  virtual QString clearList() const = 0;
  virtual QString emptyFiles() const = 0;
  virtual QString remove() const = 0;
  virtual QString infoText() const = 0;
  // Label of the scan button for the number of listed files.
  Q_INVOKABLE virtual QString scanButton(int fileCount) const = 0;
  // The scan button's second way, in its tooltip: every file read again.
  virtual QString scanAllAgain() const = 0;
  virtual QString idleTitle() const = 0;
  virtual QString idleSubtitle() const = 0;
  // Heading line of the results area for the number of listed files.
  Q_INVOKABLE virtual QString filesLine(int fileCount) const = 0;
  // A read code's tag: what its text holds, in a word or two.
  virtual QString kindUrl() const = 0;
  virtual QString kindWifi() const = 0;
  virtual QString kindEmail() const = 0;
  virtual QString kindPhone() const = 0;
  virtual QString kindText() const = 0;
  virtual QString kindContact() const = 0;   // a vCard or MECARD
  virtual QString kindEvent() const = 0;     // a calendar event
  virtual QString kindLocation() const = 0;  // a geo: position
  virtual QString kindSms() const = 0;       // a text message to send
  virtual QString kindOtp() const = 0;       // a one-time password key, or an export of them
  virtual QString kindPayment() const = 0;   // a SEPA credit transfer or a Swiss QR-bill
  virtual QString kindProduct() const = 0;   // an EAN or UPC product number
  virtual QString kindGs1() const = 0;       // GS1 element strings (batch, expiry ...)
  virtual QString kindBoardingPass() const = 0;
  virtual QString statusNoQr() const = 0;
  // A row a stopped batch did not reach: it has no outcome.
  virtual QString statusNotRead() const = 0;
  virtual QString statusUnsupported() const = 0;
  virtual QString statusFailed() const = 0;
  // A PDF that asks for a password to be opened, and one that cannot be.
  virtual QString statusLocked() const = 0;
  virtual QString statusBroken() const = 0;
  // A PDF on a system without a PDF renderer (Windows before 10).
  virtual QString statusPdfUnavailable() const = 0;
  // An image that would cost more work to read than one image may.
  virtual QString statusTooLong() const = 0;
  // What the details pane says where the row only says "failed": the file is
  // not there, is larger than any image read, needed more memory than there
  // was, or lies deeper than the system opens.
  virtual QString failureMissing() const = 0;
  virtual QString failureTooLarge() const = 0;
  virtual QString failureOutOfMemory() const = 0;
  // A file found in a folder deeper than the longest path the system opens.
  virtual QString failurePathTooLong() const = 0;
  // The option that reads barcodes of other formats beside QR codes.
  virtual QString otherBarcodes() const = 0;
  // With that option on, the texts that would otherwise say "QR code":
  // no code of any format read; the empty list's hint; the idle title.
  virtual QString statusNoCode() const = 0;
  virtual QString emptyFilesAnyCode() const = 0;
  virtual QString idleTitleAnyCode() const = 0;
  virtual QString copyText() const = 0;
  virtual QString copied() const = 0;
  // Shown once when storing the list of files failed; the list stays as it is.
  virtual QString listNotSaved() const = 0;
  // Copies every code of every read file, one line each.
  virtual QString copyAll() const = 0;
  // Saves the results to a CSV or JSON file through the save dialog.
  virtual QString saveResults() const = 0;
  virtual QString csvFiles() const = 0;   // the save dialog's CSV file type
  virtual QString jsonFiles() const = 0;  // the save dialog's JSON file type
  virtual QString pasteFailed() const = 0;
  // A paste of what is no image and names no file (text only, say).
  virtual QString nothingToPaste() const = 0;
  // Files added that the list already holds, and nothing else.
  virtual QString alreadyListed() const = 0;
  // The screen could not be captured, or the captured region not written.
  virtual QString captureFailed() const = 0;
  virtual QString captureNotSaved() const = 0;
  // How many codes one image holds, for a row that has more than one.
  Q_INVOKABLE virtual QString codeCount(int codes) const = 0;
  // How far the running batch is: steps done of the steps known, "12 of 500".
  Q_INVOKABLE virtual QString progressCount(int done, int total) const = 0;
  // The page of a document a code is on, counted from 1.
  Q_INVOKABLE virtual QString pageNumber(int page) const = 0;
  // The open dialog's file types; the first offers images and PDFs together,
  // so both can be picked at once.
  virtual QString allSupportedFiles() const = 0;
  // The open dialog's last type: every file, whatever its name.
  virtual QString allFiles() const = 0;
  virtual QString imageFiles() const = 0;
  virtual QString pdfFiles() const = 0;
  // Snack bar after a save, with the saved file's name, and after a failed one,
  // with the reason the system gave, as the system wrote it.
  Q_INVOKABLE virtual QString resultsSavedTo(const QString& fileName) const = 0;
  Q_INVOKABLE virtual QString resultsNotSavedBecause(const QString& reason) const = 0;
  // Snack bar actions: open the folder that holds the saved file, and take back
  // a removal or a cleared list.
  virtual QString showInFolder() const = 0;
  virtual QString undo() const = 0;
  virtual QString fileRemoved() const = 0;
  virtual QString listCleared() const = 0;
  // There is no browser, or the desktop refused to open the link.
  virtual QString linkNotOpened() const = 0;
  virtual QString dialogUnavailable() const = 0;
  // Asked before a save writes over a file that is already there, and the
  // buttons that answer it.
  Q_INVOKABLE virtual QString replaceQuestion(const QString& fileName) const = 0;
  virtual QString replace() const = 0;
  virtual QString cancel() const = 0;
  // A notification's text in place of a copied Wi-Fi password or one-time
  // password key.
  virtual QString secretNotShown() const = 0;
  // A notification's button that brings the window up on the code's row.
  virtual QString showWindow() const = 0;
  // Said at the start when the system-wide capture shortcut `keys` is held by
  // another program.
  Q_INVOKABLE virtual QString captureShortcutTaken(const QString& keys) const = 0;
  // The settings dialog, the notification-area menu.
  // The header menu's entry that opens the settings.
  virtual QString settingsItem() const = 0;
  virtual QString settingsTitle() const = 0;
  virtual QString captureShortcut() const = 0;
  virtual QString captureShortcutHelp() const = 0;
  // Said where the desktop lets no program take keys system-wide (Wayland).
  virtual QString captureShortcutUnavailable() const = 0;
  virtual QString pressNewShortcut() const = 0;
  virtual QString changeShortcut() const = 0;
  virtual QString shortcutNeedsModifier() const = 0;
  virtual QString copyAutomatically() const = 0;
  virtual QString keepInTray() const = 0;
  virtual QString startWithSystem() const = 0;
  // The notification-area menu's entries.
  virtual QString showWindowItem() const = 0;
  virtual QString quitItem() const = 0;
  virtual QString closeDialog() const = 0;

 protected:
  AppStrings() = default;
};

// The text set of an interface language; a language without one gets English.
const AppStrings& appStringsFor(ambrel::AmbrelLocale locale);

}  // namespace pelmaro
