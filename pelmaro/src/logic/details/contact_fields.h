#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "logic/details/payload_details.h"

namespace pelmaro::details {

// What MeCard and vCard have in common, so both come out with the same keys
// in the same order whatever order the code lists them in.
struct Contact {
  QString name;
  QString organisation;
  QString title;
  QStringList phones;
  QStringList emails;
  QStringList addresses;
  QStringList urls;
  QString birthday;
  QString note;
};

// Nothing for a contact without a single value: an empty card is more likely
// a broken code than a contact worth showing.
std::optional<PayloadDetails> contactDetails(const Contact& contact);

// Non-empty parts, trimmed, joined with ", ".
QString joinedNonEmpty(const QStringList& parts);

}  // namespace pelmaro::details
