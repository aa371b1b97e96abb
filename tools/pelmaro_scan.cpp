// pelmaro-scan: the scanner's core on the command line, for scripts and
// machines without a display.
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#define isatty _isatty
#define STDERR_FILENO 2
#else
#include <unistd.h>
#endif

#include <QCoreApplication>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#ifdef _WIN32
#include <windows.h>
#endif

#include "logic/documents/pdf_drawer.h"
#include "logic/operations/image_folders.h"
#include "logic/operations/results_export.h"
#include "logic/operations/scan_ops.h"
#include "platform/native_path.h"

namespace {

constexpr const char* kUsage =
    "Usage: pelmaro-scan [--json | --csv] [--raw] [--formats LIST] FILE|FOLDER...\n"
    "Reads every QR code (or every code of the formats asked for) in each\n"
    "image file and on every page of each PDF\n"
    "document, in the order given. A folder stands for every such file\n"
    "inside it and its subfolders (png, jpg, jpeg, bmp, gif, pdf, and webp,\n"
    "tif, tiff, pbm, pgm, ppm where this build reads them; extensions in any\n"
    "case), each folder's own files first in natural name order (2.png\n"
    "before 10.png), then its subfolders the same way; hidden files and\n"
    "folders, special files and links to folders are skipped. Each file\n"
    "found is an entry of its own. A PDF is known by its content, whatever\n"
    "its name; its pages are drawn at 300 dpi (less for pages above 24\n"
    "megapixels) and read in order.\n"
    "\n"
    "Prints one line per code, top to bottom and left to right within a page,\n"
    "and one line for a file without a code: the path, then the kind of the\n"
    "text (url, wifi, email, phone, text) or the reason nothing was read\n"
    "(missing, unsupported, noqr, toolong for an image that would take more\n"
    "work to read than one image is given, locked for a PDF that needs a\n"
    "password, broken for one that cannot be opened, nopdf where the system\n"
    "has nothing to draw PDF pages with, or the error's message), then\n"
    "the decoded text. Fields are separated by tabs; tabs, line breaks and\n"
    "backslashes inside them are written as \\t, \\n, \\r and \\\\, and\n"
    "other control characters, which a terminal would obey, as \\xHH\n"
    "(U+0000 to U+001F and U+007F) or \\uHHHH (U+0080 to U+009F). The\n"
    "parts of a structured-append sequence are joined into one code.\n"
    "\n"
    "  --json   print one JSON array of {\"path\", \"text\", \"kind\", \"format\",\n"
    "           \"error\", \"codes\"}: text, kind and format are those of the\n"
    "           first code; codes lists every code as {\"text\", \"kind\",\n"
    "           \"format\", \"page\",\n"
    "           \"position\", \"details\"}, page being the PDF page it is on\n"
    "           (from 1; absent for an image), position its four corners\n"
    "           [[x, y], ...] (the symbol's top-left, top-right, bottom-right,\n"
    "           bottom-left) in the pixels of the image or of the page as\n"
    "           drawn, and details what its text holds, as\n"
    "           typed fields (Wi-Fi, contact, event, payment ...; see the\n"
    "           README); absent fields are left out\n"
    "  --csv    print CSV (RFC 4180, UTF-8 with a byte-order mark, CR LF line\n"
    "           ends) with the header path,code,kind,text,error,page,format:\n"
    "           a row per code, numbered from 1 within its file, or one row\n"
    "           with the error for a file without a code; page is empty for\n"
    "           an image; texts are escaped as in the lines above\n"
    "  --raw    write the texts' control characters as they are: in the\n"
    "           lines only tabs, line breaks and backslashes are escaped, and\n"
    "           the CSV is the one \"Save results...\" writes\n"
    "  --formats LIST\n"
    "           the symbologies to read, separated by commas, or all: qr\n"
    "           (the default), microqr, datamatrix, aztec, pdf417, ean13, ean8,\n"
    "           upca, upce, code128, code39, code93, codabar, itf, databar;\n"
    "           a code's format is one of these names in JSON and CSV\n"
    "  --help   show this text\n"
    "  --       treat every later argument as a file\n"
    "\n"
    "Exit status: 0 once every file has an outcome, 2 on a usage error.\n";

// The path goes out as the system's own bytes, so a name that is not UTF-8
// can be passed on to another program as it came in.
void printLines(const QList<pelmaro::ScanOutcome>& outcomes, pelmaro::Controls controls) {
  const auto escaped = [controls](const QString& text) {
    return pelmaro::escapedText(text, controls);
  };
  QByteArray lines;
  for (const pelmaro::ResultRow& r : pelmaro::resultRows(outcomes)) {
    lines += ambrel::nativePath(escaped(r.path)) + '\t';
    lines += (r.failed() ? escaped(r.error) + QLatin1Char('\t')
                         : pelmaro::qrContentKindName(r.kind) + QLatin1Char('\t') + escaped(r.text))
                 .toUtf8();
    lines += '\n';
  }
  std::fwrite(lines.constData(), 1, static_cast<std::size_t>(lines.size()), stdout);
}

void print(const QByteArray& bytes) {
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
}

// Runs the batch; on a terminal, keeps one "done/total" line on standard error
// up to date and wipes it before the results are printed. The batch counts a
// PDF's pages one by one once it knows them, so the total is the batch's own,
// in files while it is one per file and in pages and files after that.
QList<pelmaro::ScanOutcome> scanShowingProgress(const QStringList& files,
                                                pelmaro::CodeFormats formats) {
  if (files.isEmpty()) return {};
  QFuture<QList<pelmaro::ScanOutcome>> future = pelmaro::ScanOps::scan(files, formats);
  if (!isatty(STDERR_FILENO)) return future.result();

  QFutureWatcher<QList<pelmaro::ScanOutcome>> watcher;
  const auto show = [&watcher, files = files.size()](int done) {
    const int total = std::max(watcher.progressMaximum(), static_cast<int>(files));
    std::fprintf(stderr, "\r\033[KScanning %d of %d %s", done, total,
                 total == files ? "files" : "pages and images");
    std::fflush(stderr);
  };
  QObject::connect(&watcher, &QFutureWatcherBase::progressValueChanged, show);
  QObject::connect(&watcher, &QFutureWatcherBase::finished, QCoreApplication::instance(),
                   &QCoreApplication::quit);
  watcher.setFuture(future);
  show(0);
  if (!future.isFinished()) QCoreApplication::exec();
  std::fputs("\r\033[K", stderr);
  std::fflush(stderr);
  return future.result();
}

int scan(int argc, char** argv) {
  // A GUI application on the offscreen platform: some image plug-ins (an SVG
  // with text) need fonts, which need one, and a display must not.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  enum class Output { lines, json, csv } output = Output::lines;
  bool optionsEnded = false;
  bool raw = false;
  QStringList files;
  bool anyGiven = false;
  pelmaro::CodeFormats formats = pelmaro::CodeFormats::qrOnly();
  bool formatsNext = false;  // the argument after --formats is its list
  // The arguments as the system gave them: Qt's own list loses the bytes of
  // names that are not UTF-8.
#ifdef _WIN32
  const QStringList args = app.arguments().mid(1);  // from the UTF-16 command line
#else
  QStringList args;
  for (int i = 1; i < argc; ++i) args.append(ambrel::pathFromNative(argv[i]));
#endif
  const auto setFormats = [&formats](const QString& list) {
    const auto parsed = pelmaro::parseCodeFormats(list);
    if (!parsed) {
      std::fprintf(stderr, "pelmaro-scan: unknown format in --formats %s\n\n%s", qPrintable(list),
                   kUsage);
      return false;
    }
    formats = *parsed;
    return true;
  };
  for (const QString& arg : args) {
    if (formatsNext) {
      formatsNext = false;
      if (!setFormats(arg)) return 2;
      continue;
    }
    if (!optionsEnded && arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
      if (arg == QLatin1String("--formats")) {
        formatsNext = true;
      } else if (arg.startsWith(QLatin1String("--formats="))) {
        if (!setFormats(arg.mid(10))) return 2;
      } else if (arg == QLatin1String("--json")) {
        output = Output::json;
      } else if (arg == QLatin1String("--csv")) {
        output = Output::csv;
      } else if (arg == QLatin1String("--raw")) {
        raw = true;
      } else if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
        std::fputs(kUsage, stdout);
        return 0;
      } else if (arg == QLatin1String("--")) {
        optionsEnded = true;
      } else {
        std::fprintf(stderr, "pelmaro-scan: unknown option %s\n\n%s", qPrintable(arg), kUsage);
        return 2;
      }
      continue;
    }
    anyGiven = true;
    // A folder without images adds nothing, which is an answer, not an error.
    if (QFileInfo(arg).isDir()) {
      files += pelmaro::imageFilesIn(arg);
    } else {
      files.append(arg);
    }
  }
  if (formatsNext) {
    std::fprintf(stderr, "pelmaro-scan: --formats needs a list\n\n%s", kUsage);
    return 2;
  }
  if (!anyGiven) {
    std::fprintf(stderr, "pelmaro-scan: no file given\n\n%s", kUsage);
    return 2;
  }

  const QList<pelmaro::ScanOutcome> outcomes = scanShowingProgress(files, formats);
#ifdef _WIN32
  // The CSV's CR LF and the texts' own line ends go out as they are.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  switch (output) {
    case Output::json:
      print(pelmaro::resultsJson(outcomes));
      break;
    case Output::csv:
      print(pelmaro::resultsCsv(outcomes,
                                raw ? pelmaro::CsvTexts::asTheyAre : pelmaro::CsvTexts::escaped));
      break;
    case Output::lines:
      printLines(outcomes, raw ? pelmaro::Controls::kept : pelmaro::Controls::escaped);
      break;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (pelmaro::isPdfDrawerStart(argc, argv)) return pelmaro::runPdfDrawer();
  const int code = scan(argc, argv);
#ifdef _WIN32
  // Under wine a process whose threads read images sometimes never finishes
  // unloading its DLLs once main has returned; a script waiting for this one
  // would wait for ever. Everything is written by now.
  std::fflush(nullptr);
  TerminateProcess(GetCurrentProcess(), static_cast<UINT>(code));
#endif
  return code;
}
