#include "app/open_url.h"

#ifdef _WIN32
#include "platform/os/shell_open.h"
#else
#include <QDesktopServices>
#include <QUrl>
#endif

namespace ambrel {

#ifdef _WIN32
std::optional<QString> openUrl(const QString& url) {
  if (const auto error = os::shellOpen(url.toStdString())) {
    return QString::fromStdString(error->message);
  }
  return std::nullopt;
}
#else
std::optional<QString> openUrl(const QString& url) {
  if (QDesktopServices::openUrl(QUrl(url))) return std::nullopt;
  return QStringLiteral("QDesktopServices::openUrl failed for \"%1\"").arg(url);
}
#endif

}  // namespace ambrel
