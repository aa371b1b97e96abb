#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "logic/models/scan_outcome.h"

namespace pelmaro {

// A batch's results a row at a time, as the CSV, "Copy all" and the command
// line's lines write them: a row per code of every read file, numbered from 1
// within it, and a single row with the error for a file without a code.
struct ResultRow {
  QString path;
  int number = 0;  // the code's within its file; 0 on a file's error row
  QrContentKind kind = QrContentKind::text;
  QString text;
  QString error;
  int page = 0;  // the code's document page from 1; 0 in an image
  CodeFormat format = CodeFormat::qr;

  bool failed() const { return number == 0; }
};
QList<ResultRow> resultRows(const QList<ScanOutcome>& outcomes);

// The outcomes of a batch as one JSON array, as `pelmaro-scan --json` prints
// it and "Save results…" writes it, laid out as nlohmann's two-space dump:
//   [{"path", "text", "kind", "error",
//     "codes": [{"text", "kind", "page", "position": [[x, y] x 4], "details"}, ...]}]
// Absent members are left out: a file without a code has no "codes", a code
// in an image has no "page" (a document's pages count from 1). A position is
// the code's four corners (see Corners) rounded to 0.1 pixel.
// A path byte that is not UTF-8 is written as a \udcXX escape.
QByteArray resultsJson(const QList<ScanOutcome>& outcomes);

// How the CSV writes the fields' texts: as they are (a file), or escaped as
// escapedText does (a terminal, which would obey control characters).
enum class CsvTexts { asTheyAre, escaped };

// The same outcomes as CSV (RFC 4180): UTF-8 with a byte-order mark, so that
// spreadsheets take it as UTF-8, lines ended by CR LF, the header
// path,code,kind,text,error,page and then a row per code, numbered from 1
// within its file, or a single row with the error for a file without one. The
// page is left empty for an image.
QByteArray resultsCsv(const QList<ScanOutcome>& outcomes, CsvTexts texts = CsvTexts::asTheyAre);

// Where "Save results…" writes, and in which format.
struct ExportTarget {
  QString path;
  bool json = false;
};

// From what the save dialog settled on: a name ending in a known extension
// (.csv, .json, in any letter case) is written in that format as it is;
// otherwise the type chosen in the list (`group` 0 CSV, 1 JSON, -1 unknown:
// CSV) sets the format and its extension is added.
ExportTarget exportTarget(const QString& chosenPath, int group);

// A text on one line and safe on a terminal: backslash, tab, line feed and
// carriage return written as \\, \t, \n and \r, other control characters as
// \xHH (C0 and DEL) or \uHHHH (C1), as the command-line tool and "Copy all"
// write them; with Controls::kept, only the first four are escaped, for a
// reader that wants the text's own bytes.
enum class Controls { escaped, kept };
QString escapedText(const QString& text, Controls controls = Controls::escaped);

// What "Copy all" puts on the clipboard: a line per code of every read file,
// its file name, kind and text separated by tabs, texts escaped as above.
// Files without a code have no line.
QString resultsLines(const QList<ScanOutcome>& outcomes);

// One CSV field: quoted, its quotes doubled, when it holds a quote, a comma,
// a CR or an LF; as it is otherwise. A field that starts with =, +, -, @, a
// tab or a CR gets an apostrophe in front, so that a spreadsheet shows it as
// text instead of running it as a formula.
QByteArray csvField(const QString& value);

}  // namespace pelmaro
