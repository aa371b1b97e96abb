#pragma once

#include <QStringView>

namespace pelmaro::details {

// Whether a number is worth offering as one: at least one digit and no
// control characters. Separators, letters of vanity numbers ("1-800-FLOWERS")
// and parameters such as ";ext=12" are left to the dialler.
bool isPlausiblePhoneNumber(QStringView number);

}  // namespace pelmaro::details
