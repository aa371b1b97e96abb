#pragma once

#include <QSizeF>
#include <QString>

namespace ambrel {

// Everything about the frame that differs from one of the maker's utilities to
// the next, apart from the home screen.
struct AppSpec {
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
