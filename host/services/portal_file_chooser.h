#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QWindow>

#include "app/native_services.h"
#include "services/qt_file_dialogs.h"

namespace pelmaro_host {

// The desktop's own file dialog through the XDG desktop portal
// (org.freedesktop.portal.FileChooser over D-Bus), which GNOME, KDE and
// sandboxed installs provide. Where no portal answers the call ends
// `unavailable`, so that the caller can show another dialog.
class PortalFileChooser : public QObject {
  Q_OBJECT
 public:
  // `bus`: the D-Bus address to ask on; empty for the session bus.
  explicit PortalFileChooser(const QString& bus = {}, QObject* parent = nullptr);

  // `folder`: where the dialog starts, when the portal takes one.
  void open(QWindow* parent, const QString& title, const QList<ambrel::FileTypeGroup>& groups,
            bool multiple, const QString& folder, DialogDone done);
  void save(QWindow* parent, const QString& title, const QList<ambrel::FileTypeGroup>& groups,
            const QString& suggestedPath, DialogDone done);
  void chooseFolder(QWindow* parent, const QString& title, const QString& folder, DialogDone done);

 private:
  void ask(const QString& method, QWindow* parent, const QString& title, QVariantMap options,
           const QList<ambrel::FileTypeGroup>& groups, DialogDone done);
  QString bus_;
  int requests_ = 0;
};

}  // namespace pelmaro_host
