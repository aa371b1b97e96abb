#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace pelmaro::details {

// The lines of a payment code, which writers end with LF or CRLF. Each line
// loses surrounding spaces, and empty lines at the end are dropped: printers
// and copy-paste add them, and the codes never end in an empty field that
// matters.
QStringList paymentLines(QStringView text);

// "12.5" -> "12.50". Plain digits with at most two decimals after a dot, at
// most 999999999.99, and above zero unless `allowZero`. Nothing otherwise.
std::optional<QString> normalizedAmount(QStringView text, bool allowZero = false);

}  // namespace pelmaro::details
