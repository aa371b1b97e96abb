#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

namespace ambrel {
class OutsideRequestService;
class SettingsService;
}  // namespace ambrel

namespace pelmaro {

// The settings of capturing from anywhere, kept in settings.json under keys
// that an older file simply lacks (their defaults then hold):
//   "capture.shortcut"          the system-wide keys, "" for none
//   "capture.copy"              "false": a code read is not copied
//   "capture.keepInTray"        "true": closing the window keeps the program
//   "capture.startWithSystem"   "true": started at login, in the tray
class CaptureSettings : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(QString shortcut READ shortcut NOTIFY changed)
  // The shortcut is held by this program now.
  Q_PROPERTY(bool shortcutActive READ shortcutActive NOTIFY changed)
  // This desktop lets a program take keys system-wide at all.
  Q_PROPERTY(bool shortcutAvailable READ shortcutAvailable NOTIFY changed)
  Q_PROPERTY(
      bool copyAutomatically READ copyAutomatically WRITE setCopyAutomatically NOTIFY changed)
  Q_PROPERTY(bool keepInTray READ keepInTray WRITE setKeepInTray NOTIFY changed)
  Q_PROPERTY(bool startWithSystem READ startWithSystem WRITE setStartWithSystem NOTIFY changed)

 public:
  // `autostartFolder`: where the desktop looks for programs to start at
  // login (Linux); empty for the system's own.
  CaptureSettings(ambrel::SettingsService& settings, ambrel::OutsideRequestService* requests,
                  QString autostartFolder = {}, QObject* parent = nullptr);

  QString shortcut() const;
  bool shortcutActive() const;
  bool shortcutAvailable() const;
  bool copyAutomatically() const { return copy_; }
  bool keepInTray() const { return keepInTray_; }
  bool startWithSystem() const { return startWithSystem_; }
  void setCopyAutomatically(bool on);
  void setKeepInTray(bool on);
  void setStartWithSystem(bool on);

  // Takes the stored shortcut in place of the default one the program
  // started with.
  void applyStoredShortcut();
  // Takes `keys` ("" for none) and keeps them; when they cannot be had, the
  // shortcut before stays and shortcutRefused() says why.
  Q_INVOKABLE bool setShortcut(const QString& keys);
  // The keys of a key press as a shortcut ("Ctrl+Alt+Q"), or "" when they
  // cannot be one: no Ctrl, Alt or Meta, or a key the desktop cannot take.
  Q_INVOKABLE static QString shortcutOf(int key, int modifiers);
  // The header's menu asks for the settings dialog, which the screen's body
  // holds.
  Q_INVOKABLE void requestDialog() { Q_EMIT dialogRequested(); }

 Q_SIGNALS:
  void changed();
  void shortcutRefused(const QString& keys);
  void dialogRequested();

 private:
  void store(const char* key, const QString& value);
  bool writeAutostart(bool on) const;

  ambrel::SettingsService& settings_;
  QPointer<ambrel::OutsideRequestService> requests_;
  QString autostartFolder_;
  bool copy_ = true;
  bool keepInTray_ = false;
  bool startWithSystem_ = false;
};

}  // namespace pelmaro
