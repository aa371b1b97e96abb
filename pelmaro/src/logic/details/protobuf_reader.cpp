#include "logic/details/protobuf_reader.h"

namespace pelmaro::details {

std::optional<ProtoField> ProtoReader::fail() {
  failed_ = true;
  return std::nullopt;
}

std::optional<quint64> ProtoReader::varint() {
  quint64 value = 0;
  for (int i = 0; i < 10; ++i) {
    if (position_ >= data_.size()) return std::nullopt;
    const quint8 byte = quint8(data_[position_++]);
    // The tenth byte holds the single top bit of 64; more would overflow.
    if (i == 9 && byte > 1) return std::nullopt;
    value |= quint64(byte & 0x7F) << (7 * i);
    if ((byte & 0x80) == 0) return value;
  }
  return std::nullopt;
}

std::optional<ProtoField> ProtoReader::next() {
  if (failed_ || position_ >= data_.size()) return std::nullopt;
  const std::optional<quint64> key = varint();
  if (!key) return fail();
  ProtoField field;
  const quint64 number = *key >> 3;
  if (number == 0 || number > 0x1FFFFFFF) return fail();
  field.number = quint32(number);
  const qsizetype left = data_.size() - position_;
  switch (*key & 7) {
    case 0: {
      const std::optional<quint64> value = varint();
      if (!value) return fail();
      field.wireType = WireType::varint;
      field.integer = *value;
      return field;
    }
    case 1:
    case 5: {
      const int size = (*key & 7) == 1 ? 8 : 4;
      if (left < size) return fail();
      for (int i = 0; i < size; ++i) {
        field.integer |= quint64(quint8(data_[position_ + i])) << (8 * i);
      }
      position_ += size;
      field.wireType = size == 8 ? WireType::fixed64 : WireType::fixed32;
      return field;
    }
    case 2: {
      const std::optional<quint64> length = varint();
      if (!length || *length > quint64(data_.size() - position_)) return fail();
      field.wireType = WireType::bytes;
      field.bytes = data_.sliced(position_, qsizetype(*length));
      position_ += qsizetype(*length);
      return field;
    }
    default:
      return fail();
  }
}

}  // namespace pelmaro::details
