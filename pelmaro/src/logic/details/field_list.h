#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "logic/details/payload_details.h"

namespace pelmaro::details {

// Collects fields in order while a reader walks its input. Empty values are
// dropped here, once, so no reader has to remember that absent means absent.
class FieldList {
 public:
  void add(const QString& key, const QString& value, bool secret = false) {
    if (!value.isEmpty()) fields_.append(PayloadField{key, value, secret});
  }
  void addAll(const QString& key, const QStringList& values) {
    for (const QString& value : values) add(key, value);
  }
  bool isEmpty() const { return fields_.isEmpty(); }
  PayloadDetails finish(const QString& type) const { return PayloadDetails{type, fields_}; }

 private:
  QList<PayloadField> fields_;
};

}  // namespace pelmaro::details
