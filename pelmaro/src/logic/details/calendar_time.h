#pragma once

#include <QString>
#include <QStringView>

namespace pelmaro::details {

// "20261215" -> "2026-12-15", "20261215T093000" -> "2026-12-15T09:30:00",
// "20261215T093000Z" -> "2026-12-15T09:30:00Z". A zone name is appended in
// brackets ("2026-12-15T09:30:00 [Europe/Berlin]"), the form java.time and
// RFC 9557 use for it, rather than converted: the zone data on the reading
// machine may differ from the sender's, and the code says what it says.
// Values already in extended form, or not a valid date or time, are returned
// as given, so nothing the code holds is hidden.
QString isoTime(QStringView value, QStringView zone = {});

}  // namespace pelmaro::details
