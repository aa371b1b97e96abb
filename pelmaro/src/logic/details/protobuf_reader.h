#pragma once

#include <QByteArrayView>
#include <QtGlobal>
#include <optional>

namespace pelmaro::details {

enum class WireType { varint = 0, fixed64 = 1, bytes = 2, fixed32 = 5 };

struct ProtoField {
  quint32 number = 0;
  WireType wireType = WireType::varint;
  quint64 integer = 0;   // varint, fixed64 and fixed32 fields
  QByteArrayView bytes;  // length-delimited fields, pointing into the input
};

// Reads protocol buffer fields one by one from untrusted bytes. Every length
// is checked against what is left, varints stop after ten bytes, and the
// group wire types (3, 4), long gone from the format, count as damage: a
// reader that skipped them would have to track nesting to stay in step.
class ProtoReader {
 public:
  explicit ProtoReader(QByteArrayView data) : data_(data) {}

  // The next field, or nothing at the end of the data or at the first
  // malformed byte; failed() tells the two apart.
  std::optional<ProtoField> next();
  bool failed() const { return failed_; }

 private:
  std::optional<quint64> varint();
  std::optional<ProtoField> fail();

  QByteArrayView data_;
  qsizetype position_ = 0;
  bool failed_ = false;
};

}  // namespace pelmaro::details
