/*
 * Upper-cases titles through QString::toUpper, leaving the caller's string unchanged.
 */
#include "ui/style/section_title.h"

namespace ambrel {

QString ambrelSectionTitle(const QString& title) { return title.toUpper(); }

}  // namespace ambrel
