#pragma once

#include <QString>

namespace ambrel {

// A section title as the header shows it: Unicode upper case that does not
// depend on the locale, so texts without letter case stay as they are.
QString ambrelSectionTitle(const QString& title);

}  // namespace ambrel
