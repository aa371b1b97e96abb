#pragma once

#include <QString>
#include <optional>

namespace ambrel {

// Opens an address in the user's default browser. Returns the failure's
// message, or nothing when the desktop accepted the request. The callers do not
// wait on the browser; they only report a failure on standard error.
std::optional<QString> openUrl(const QString& url);

}  // namespace ambrel
