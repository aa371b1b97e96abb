#include <QUrl>

#include "logic/details/field_list.h"
#include "logic/details/payload_parsers.h"

namespace pelmaro::details {

using namespace Qt::StringLiterals;

std::optional<PayloadDetails> urlPayload(QStringView text) {
  // The link is given as written, not as QUrl would re-encode it, so that
  // what the user sees is what the code holds; QUrl only vets it.
  const QString link = text.trimmed().toString();
  const QUrl url(link, QUrl::TolerantMode);
  if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
  FieldList fields;
  fields.add(u"url"_s, link);
  return fields.finish(u"url"_s);
}

}  // namespace pelmaro::details
