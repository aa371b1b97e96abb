#pragma once

#include <QString>
#include <QStringView>

#include "logic/details/payload_details.h"

namespace pelmaro {

// What stands in for a secret that is not shown, as long as the details pane's
// dots, so the two read alike.
inline constexpr QStringView kSecretMask = u"\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022";

// Whether some field of `details` is a secret (a Wi-Fi password, a one-time
// password key), by the mark the payload readers set on it.
bool holdsSecret(const PayloadDetails& details);

// `text`, read as `details`, as it may be shown where others may look on: the
// text itself, or, when the details hold a secret, the values that tell one
// such code from another (the network's name; a one-time password's issuer
// and account) in their order, with the mask in place of each secret, joined
// by " · ": "Home · ••••••••", "Example · alice@example.com · ••••••••".
// Nothing else of such a text is shown, so the line cannot give away a secret
// that lies in a field it does not know.
QString textWithoutSecrets(const QString& text, const PayloadDetails& details);

}  // namespace pelmaro
