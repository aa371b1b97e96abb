#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

#include "app/text_set.h"
#include "l10n/app_strings.h"
#include "l10n/detail_texts.h"

namespace ambrel {
class OutsideRequestService;
class NotificationService;
}  // namespace ambrel

namespace pelmaro {

class CaptureSettings;
class FileIntake;
class QrsController;

// What reaches the program from outside its window: files another start
// hands over ("Open with"), and captures started by the system-wide shortcut
// or `pelmaro --capture`, whose outcome is told where the user is, by the
// clipboard and a desktop notification, rather than in a window they may not
// be looking at.
class OutsideIntake : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  // The row the last notification or message speaks of.
  Q_PROPERTY(QString toldPath READ toldPath NOTIFY told)

 public:
  // Puts a text on the clipboard; false when the clipboard did not take it.
  using Copy = std::function<bool(const QString&)>;

  OutsideIntake(QrsController& controller, FileIntake& intake,
                const ambrel::TextSet<const AppStrings*>& texts,
                const ambrel::TextSet<const DetailTexts*>& detailTexts,
                ambrel::OutsideRequestService* requests, ambrel::NotificationService* notifications,
                CaptureSettings* settings, Copy copy, QObject* parent = nullptr);

  // Takes the stored shortcut, then the requests held since the start and
  // each as it comes; says when the capture shortcut could not be had.
  Q_INVOKABLE void start();
  // A capture told like one from the shortcut (the tray's Capture).
  Q_INVOKABLE void capture();
  QString toldPath() const { return toldPath_; }

 Q_SIGNALS:
  // The window should come to the front: on `path`'s row with its details
  // when `path` is not empty, asking whether to open its link when
  // `openLink`.
  void windowWanted(const QString& path, bool openLink);
  // A message for the window's snack bar.
  void problem(const QString& message);
  // Where the desktop has no notification server (Windows): the outcome for
  // the notification-area icon's message, or, without one, the window.
  void told(const QString& title, const QString& body);

 private:
  void openFiles(const QStringList& paths);
  void addWaitingFiles();
  void captured(const QString& path, bool read);
  // Tells `title` by a notification with the Show button (and Open for a
  // link); the window comes up instead where the desktop has none.
  void tell(const QString& title, const QString& body, bool link);

  QrsController& controller_;
  FileIntake& intake_;
  const ambrel::TextSet<const AppStrings*>& texts_;
  const ambrel::TextSet<const DetailTexts*>& detailTexts_;
  QPointer<ambrel::OutsideRequestService> requests_;
  QPointer<ambrel::NotificationService> notifications_;
  CaptureSettings* settings_;  // none: the defaults hold
  Copy copy_;
  bool started_ = false;
  // Files handed over while a batch ran, added once it ends.
  QStringList waitingFiles_;
  // The files added next come from another start and are read at once.
  bool readingAdded_ = false;
  bool capturing_ = false;
  // The row the last notification speaks of.
  QString toldPath_;
};

}  // namespace pelmaro
