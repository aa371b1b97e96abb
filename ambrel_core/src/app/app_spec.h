#pragma once

#include <QObject>
#include <QSizeF>
#include <QString>

namespace ambrel {

// Everything about the frame that differs from one of the maker's utilities to
// the next, apart from the home screen.
struct AppSpec {
  Q_GADGET
  Q_PROPERTY(QString id MEMBER id CONSTANT)
  Q_PROPERTY(QString title MEMBER title CONSTANT)
  Q_PROPERTY(QString version MEMBER version CONSTANT)
  Q_PROPERTY(QString brand MEMBER brand CONSTANT)
  Q_PROPERTY(QString website MEMBER website CONSTANT)

 public:
  QString id;       // last folder of the settings path, registry key, utm_source
  QString title;    // window and application title
  QString version;  // shown as "v" + version
  QString brand;    // the maker: settings folder, footer, registry key
  QString website;  // scheme and host only, no path
  QSizeF defaultSize;
  QSizeF minimumSize;

  bool operator==(const AppSpec&) const = default;
};

// This program's one AppSpec.
const AppSpec& pelmaroAppSpec();

}  // namespace ambrel
