#pragma once

#include <QString>

namespace pelmaro {

// What a decoded text holds, decided by its prefix alone.
enum class QrContentKind { url, wifi, email, phone, text };

// The value's name, as tools and logs print it ("url" ... "text").
QString qrContentKindName(QrContentKind kind);

}  // namespace pelmaro
