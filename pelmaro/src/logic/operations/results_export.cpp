#include "logic/operations/results_export.h"

#include <QFileInfo>

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "logic/details/code_details.h"
#include "logic/details/details_json.h"
#include "logic/details/payload_details.h"

namespace pelmaro {
namespace {

using Json = nlohmann::ordered_json;

std::string dumped(const Json& value, int indent = -1) {
  return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

// A JSON string for a path. A byte that is not UTF-8 (kept as a lone
// surrogate) becomes a \udcXX escape, which JSON's grammar allows and which
// decoders such as Python's give back as the same byte.
std::string jsonPath(const QString& path) {
  std::string out = "\"";
  qsizetype runStart = 0;
  const auto flush = [&](qsizetype end) {
    const std::string run =
        dumped(QStringView(path).mid(runStart, end - runStart).toString().toStdString());
    out += run.substr(1, run.size() - 2);
  };
  for (qsizetype i = 0; i < path.size(); ++i) {
    const QChar c = path[i];
    if (c.isHighSurrogate() && i + 1 < path.size() && path[i + 1].isLowSurrogate()) {
      ++i;
      continue;
    }
    if (!c.isSurrogate()) continue;
    flush(i);
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\u%04x", c.unicode());
    out += escape;
    runStart = i + 1;
  }
  flush(path.size());
  return out + "\"";
}

double tenths(double v) { return std::round(v * 10) / 10; }

Json codeJson(const FoundCode& code) {
  Json position = Json::array();
  for (const QPointF& p : code.corners()) position.push_back({tenths(p.x()), tenths(p.y())});
  Json out{{"text", code.text().toStdString()},
           {"kind", qrContentKindName(code.kind()).toStdString()},
           {"format", codeFormatToken(code.format()).toStdString()}};
  if (code.page() > 0) out["page"] = code.page();
  out["position"] = std::move(position);
  out["details"] = detailsJson(codeDetailsOf(code.text(), code.format(), code.gs1()));
  return out;
}

// Every line after the first moved right by `indent` spaces.
std::string indented(std::string text, std::size_t indent) {
  const std::string spaces(indent, ' ');
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
    text.insert(at + 1, spaces);
  }
  return text;
}

}  // namespace

QByteArray resultsJson(const QList<ScanOutcome>& outcomes) {
  // The path is written apart from the library because its kept bytes have
  // no UTF-8 form; everything else is the library's own dump.
  std::string text = outcomes.isEmpty() ? "[]" : "[";
  for (qsizetype i = 0; i < outcomes.size(); ++i) {
    const auto& o = outcomes[i];
    text += i == 0 ? "\n" : ",\n";
    text += "  {\n    \"path\": " + jsonPath(o.path());
    const auto member = [&text](const char* name, const std::string& value) {
      text += ",\n    \"" + std::string(name) + "\": " + value;
    };
    if (o.text()) member("text", dumped(o.text()->toStdString()));
    if (o.kind()) member("kind", dumped(qrContentKindName(*o.kind()).toStdString()));
    if (o.isSuccess()) member("format", dumped(codeFormatToken(o.format()).toStdString()));
    if (o.error()) member("error", dumped(o.error()->toStdString()));
    if (!o.codes().isEmpty()) {
      Json codes = Json::array();
      for (const FoundCode& code : o.codes()) codes.push_back(codeJson(code));
      member("codes", indented(dumped(codes, 2), 4));
    }
    text += "\n  }";
  }
  if (!outcomes.isEmpty()) text += "\n]";
  text += '\n';
  return QByteArray::fromStdString(text);
}

QByteArray csvField(const QString& value) {
  QByteArray bytes = value.toUtf8();
  // A code can hold "=HYPERLINK(…)" or "=cmd|…": spreadsheets would run it as
  // a formula when they open the file.
  if (!bytes.isEmpty() && QByteArrayView("=+-@\t\r").contains(bytes.front())) {
    bytes.prepend('\'');
  }
  const bool quoted =
      bytes.contains('"') || bytes.contains(',') || bytes.contains('\r') || bytes.contains('\n');
  if (!quoted) return bytes;
  return '"' + bytes.replace("\"", "\"\"") + '"';
}

QByteArray resultsCsv(const QList<ScanOutcome>& outcomes, CsvTexts texts) {
  // The format came last, so a reader of the older columns finds them where
  // they were.
  QByteArray csv = "\xEF\xBB\xBFpath,code,kind,text,error,page,format\r\n";
  const auto row = [&csv, texts](const QList<QString>& fields) {
    for (qsizetype i = 0; i < fields.size(); ++i) {
      if (i > 0) csv += ',';
      csv += csvField(texts == CsvTexts::escaped ? escapedText(fields[i]) : fields[i]);
    }
    csv += "\r\n";
  };
  for (const ResultRow& r : resultRows(outcomes)) {
    if (r.failed()) {
      row({r.path, QString(), QString(), QString(), r.error, QString(), QString()});
    } else {
      row({r.path, QString::number(r.number), qrContentKindName(r.kind), r.text, QString(),
           r.page > 0 ? QString::number(r.page) : QString(), codeFormatToken(r.format)});
    }
  }
  return csv;
}

QString escapedText(const QString& text, Controls controls) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    switch (c.unicode()) {
      case '\\':
        out += QLatin1String("\\\\");
        break;
      case '\t':
        out += QLatin1String("\\t");
        break;
      case '\n':
        out += QLatin1String("\\n");
        break;
      case '\r':
        out += QLatin1String("\\r");
        break;
      default:
        // Any other control character would be obeyed by a terminal: ESC
        // starts a sequence that moves the cursor or retitles the window, BEL
        // rings, BS and NUL hide what was written. C1 controls (U+0080 to
        // U+009F) are the same sequences in one character.
        if (controls == Controls::kept) {
          out += c;
        } else if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
          out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        } else if (c.unicode() >= 0x80 && c.unicode() <= 0x9F) {
          out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else {
          out += c;
        }
    }
  }
  return out;
}

QList<ResultRow> resultRows(const QList<ScanOutcome>& outcomes) {
  QList<ResultRow> rows;
  rows.reserve(outcomes.size());
  for (const ScanOutcome& o : outcomes) {
    if (!o.isSuccess()) {
      rows.append({o.path(), 0, QrContentKind::text, {}, o.error().value_or(QString()), 0, {}});
    } else if (o.codes().isEmpty()) {  // an outcome made without its codes
      rows.append({o.path(), 1, *o.kind(), *o.text(), {}, 0, o.format()});
    } else {
      for (qsizetype n = 0; n < o.codes().size(); ++n) {
        const FoundCode& code = o.codes()[n];
        rows.append({o.path(),
                     static_cast<int>(n + 1),
                     code.kind(),
                     code.text(),
                     {},
                     code.page(),
                     code.format()});
      }
    }
  }
  return rows;
}

QString resultsLines(const QList<ScanOutcome>& outcomes) {
  QString lines;
  for (const ResultRow& r : resultRows(outcomes)) {
    if (r.failed()) continue;
    lines += escapedText(QFileInfo(r.path).fileName()) + QLatin1Char('\t') +
             qrContentKindName(r.kind) + QLatin1Char('\t') + escapedText(r.text) +
             QLatin1Char('\n');
  }
  return lines;
}

ExportTarget exportTarget(const QString& chosenPath, int group) {
  const QString csv = QStringLiteral(".csv");
  const QString json = QStringLiteral(".json");
  // A name typed with a known extension says the type, as in every desktop
  // program, whatever the type list was left on.
  if (chosenPath.endsWith(json, Qt::CaseInsensitive)) return {chosenPath, true};
  if (chosenPath.endsWith(csv, Qt::CaseInsensitive)) return {chosenPath, false};
  const bool asJson = group == 1;
  return {chosenPath + (asJson ? json : csv), asJson};
}

}  // namespace pelmaro
