// pelmaro-scan: the scanner's core on the command line, for scripts and
// machines without a display.
#ifdef _WIN32
#include <io.h>
#define isatty _isatty
#define STDERR_FILENO 2
#else
#include <unistd.h>
#endif

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "logic/details/details_json.h"
#include "logic/details/payload_details.h"

#include "logic/operations/scan_ops.h"
#include "platform/native_path.h"

namespace {

constexpr const char* kUsage =
    "Usage: pelmaro-scan [--json] FILE...\n"
    "Reads the QR code in each image file, in the order given.\n"
    "\n"
    "Prints one line per file: the path, then the kind of the text (url, wifi,\n"
    "email, phone, text) or the reason nothing was read (missing, unsupported,\n"
    "noqr, or the error's message), then the decoded text. Fields are separated\n"
    "by tabs; tabs, line breaks and backslashes inside them are written as \\t,\n"
    "\\n, \\r and \\\\.\n"
    "\n"
    "  --json   print one JSON array of {\"path\", \"text\", \"kind\", \"error\",\n"
    "           \"details\"}; details say what a read text holds, as typed\n"
    "           fields (Wi-Fi, contact, event, payment ...; see the README);\n"
    "           absent fields are left out\n"
    "  --help   show this text\n"
    "  --       treat every later argument as a file\n"
    "\n"
    "Exit status: 0 once every file has an outcome, 2 on a usage error.\n";

QString escaped(const QString& s) {
  QString out;
  out.reserve(s.size());
  for (QChar c : s) {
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
        out += c;
    }
  }
  return out;
}

// The path goes out as the system's own bytes, so a name that is not UTF-8
// can be passed on to another program as it came in.
void printLines(const QList<pelmaro::ScanOutcome>& outcomes) {
  for (const auto& o : outcomes) {
    QByteArray line = ambrel::nativePath(escaped(o.path())) + '\t';
    if (o.isSuccess()) {
      line +=
          (pelmaro::qrContentKindName(*o.kind()) + QLatin1Char('\t') + escaped(*o.text())).toUtf8();
    } else {
      line += (escaped(*o.error()) + QLatin1Char('\t')).toUtf8();
    }
    line += '\n';
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
  }
}

// A JSON string for a path. A byte that is not UTF-8 (kept as a lone
// surrogate) becomes a \udcXX escape, which JSON's grammar allows and which
// decoders such as Python's give back as the same byte.
std::string jsonPath(const QString& path) {
  std::string out = "\"";
  qsizetype runStart = 0;
  const auto flush = [&](qsizetype end) {
    const std::string run =
        nlohmann::json(QStringView(path).mid(runStart, end - runStart).toString().toStdString())
            .dump();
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

void printJson(const QList<pelmaro::ScanOutcome>& outcomes) {
  // Laid out as nlohmann's two-space dump would; the path is written apart
  // because its kept bytes have no UTF-8 form.
  std::string text = outcomes.isEmpty() ? "[]" : "[";
  for (qsizetype i = 0; i < outcomes.size(); ++i) {
    const auto& o = outcomes[i];
    text += i == 0 ? "\n" : ",\n";
    text += "  {\n    \"path\": " + jsonPath(o.path());
    const auto field = [&text](const char* name, const QString& value) {
      text += ",\n    \"" + std::string(name) + "\": " +
              nlohmann::json(value.toStdString())
                  .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    if (o.text()) field("text", *o.text());
    if (o.kind()) field("kind", pelmaro::qrContentKindName(*o.kind()));
    if (o.error()) field("error", *o.error());
    if (o.text()) {
      // Nested one level deeper than the entry's own members.
      std::string details = pelmaro::detailsJson(pelmaro::payloadDetailsOf(*o.text()))
                                .dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
      for (std::size_t at = details.find('\n'); at != std::string::npos;
           at = details.find('\n', at + 1)) {
        details.insert(at + 1, "    ");
      }
      text += ",\n    \"details\": " + details;
    }
    text += "\n  }";
  }
  if (!outcomes.isEmpty()) text += "\n]";
  std::fputs(text.c_str(), stdout);
  std::fputc('\n', stdout);
}

// Runs the batch; on a terminal, keeps one "done/total" line on standard error
// up to date and wipes it before the results are printed.
QList<pelmaro::ScanOutcome> scanShowingProgress(const QStringList& files) {
  QFuture<QList<pelmaro::ScanOutcome>> future = pelmaro::ScanOps::scan(files);
  if (!isatty(STDERR_FILENO)) return future.result();

  const auto show = [total = files.size()](int done) {
    std::fprintf(stderr, "\r\033[KScanning %d of %lld files", done, static_cast<long long>(total));
    std::fflush(stderr);
  };
  QFutureWatcher<QList<pelmaro::ScanOutcome>> watcher;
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

}  // namespace

int main(int argc, char** argv) {
  // A GUI application on the offscreen platform: some image plug-ins (an SVG
  // with text) need fonts, which need one, and a display must not.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  bool json = false;
  bool optionsEnded = false;
  QStringList files;
  // The arguments as the system gave them: Qt's own list loses the bytes of
  // names that are not UTF-8.
#ifdef _WIN32
  const QStringList args = app.arguments().mid(1);  // from the UTF-16 command line
#else
  QStringList args;
  for (int i = 1; i < argc; ++i) args.append(ambrel::pathFromNative(argv[i]));
#endif
  for (const QString& arg : args) {
    if (!optionsEnded && arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
      if (arg == QLatin1String("--json")) {
        json = true;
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
    files.append(arg);
  }
  if (files.isEmpty()) {
    std::fprintf(stderr, "pelmaro-scan: no file given\n\n%s", kUsage);
    return 2;
  }

  const QList<pelmaro::ScanOutcome> outcomes = scanShowingProgress(files);
  if (json) {
    printJson(outcomes);
  } else {
    printLines(outcomes);
  }
  return 0;
}
