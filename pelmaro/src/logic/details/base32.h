#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

namespace pelmaro::details {

// RFC 4648 base32 as authenticator apps use it: letters of either case,
// padding optional but, when present, of the right length. Nothing for any
// other character or for a length no encoder produces.
std::optional<QByteArray> base32Decoded(QStringView text);

// Upper case, without padding: the form authenticator apps show and accept.
QString base32Encoded(QByteArrayView bytes);

}  // namespace pelmaro::details
