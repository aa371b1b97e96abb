#pragma once

#include <ostream>

#include "logic/details/payload_details.h"

namespace pelmaro {

// Lets a failed comparison show the fields instead of raw bytes.
inline void PrintTo(const PayloadDetails& details, std::ostream* os) {
  *os << details.type.toStdString() << " {";
  for (const PayloadField& field : details.fields) {
    *os << " " << field.key.toStdString() << (field.secret ? "(secret)" : "") << "=\""
        << field.value.toStdString() << "\"";
  }
  *os << " }";
}

}  // namespace pelmaro

// The fields the tables of expected details are written with.
inline pelmaro::PayloadField field(const char16_t* key, const QString& value) {
  return {QString::fromUtf16(key), value, false};
}
inline pelmaro::PayloadField field(const char16_t* key, const char16_t* value) {
  return field(key, QString::fromUtf16(value));
}
