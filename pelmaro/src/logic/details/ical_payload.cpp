/*
 * Reads the first event of an iCalendar text into a list of fields. The content lines arrive flat,
 * so a depth counter stands in for the nesting of components. Values are gathered into strings
 * first and added after the loop, which fixes the order of the fields whatever order the text
 * used.
 */
#include "logic/details/calendar_time.h"
#include "logic/details/content_lines.h"
#include "logic/details/field_list.h"
#include "logic/details/payload_parsers.h"

namespace pelmaro::details {

using namespace Qt::StringLiterals;

std::optional<PayloadDetails> icalPayload(QStringView text) {
  QString summary, start, end, location, description;
  // Depth inside the event: 1 for its own properties, more inside a VALARM
  // or other nested component, whose DESCRIPTION is not the event's.
  int eventDepth = 0;
  bool sawEvent = false;
  for (const ContentLine& line : contentLines(text)) {
    const QString value = line.value.trimmed();
    if (line.name == u"BEGIN") {
      // Inside the event a BEGIN of whatever name counts: a VALARM raises the depth to 2 and its
      // END brings it back to 1.
      if (eventDepth > 0) {
        ++eventDepth;
      } else if (value.compare(u"VEVENT", Qt::CaseInsensitive) == 0) {
        eventDepth = 1;
        sawEvent = true;
      }
      continue;
    }
    if (line.name == u"END") {
      // An END before the event, such as a VTIMEZONE's, must not lower the depth. The event's own
      // END stops the loop, so later events are ignored.
      if (eventDepth > 0 && --eventDepth == 0) break;
      continue;
    }
    if (eventDepth != 1) continue;
    // The first non-empty value wins when a property is repeated.
    const auto keep = [](QString& slot, const QString& found) {
      if (slot.isEmpty()) slot = found;
    };
    if (line.name == u"SUMMARY")
      keep(summary, decodedText(line).trimmed());
    else if (line.name == u"DTSTART")
      keep(start, isoTime(value, line.parameter(u"TZID")));
    else if (line.name == u"DTEND")
      keep(end, isoTime(value, line.parameter(u"TZID")));
    else if (line.name == u"LOCATION")
      keep(location, decodedText(line).trimmed());
    else if (line.name == u"DESCRIPTION")
      keep(description, decodedText(line).trimmed());
  }
  if (!sawEvent) return std::nullopt;
  FieldList fields;
  fields.add(u"summary"_s, summary);
  fields.add(u"start"_s, start);
  fields.add(u"end"_s, end);
  fields.add(u"location"_s, location);
  fields.add(u"description"_s, description);
  if (fields.isEmpty()) return std::nullopt;
  return fields.finish(u"event"_s);
}

}  // namespace pelmaro::details
