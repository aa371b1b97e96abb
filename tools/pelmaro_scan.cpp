// pelmaro-scan: the scanner's core on the command line, for scripts and
// machines without a display.
#include <unistd.h>

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QStringList>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "scan_ops.h"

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
    "  --json   print one JSON array of {\"path\", \"text\", \"kind\", \"error\"}\n"
    "           objects instead; absent fields are left out\n"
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

void printLines(const QList<pelmaro::ScanOutcome>& outcomes) {
  for (const auto& o : outcomes) {
    QString line = escaped(o.path()) + QLatin1Char('\t');
    if (o.isSuccess()) {
      line += pelmaro::qrContentKindName(*o.kind()) + QLatin1Char('\t') + escaped(*o.text());
    } else {
      line += escaped(*o.error()) + QLatin1Char('\t');
    }
    line += QLatin1Char('\n');
    std::fputs(line.toUtf8().constData(), stdout);
  }
}

void printJson(const QList<pelmaro::ScanOutcome>& outcomes) {
  auto all = nlohmann::ordered_json::array();
  for (const auto& o : outcomes) {
    nlohmann::ordered_json item;
    item["path"] = o.path().toStdString();
    if (o.text()) item["text"] = o.text()->toStdString();
    if (o.kind()) item["kind"] = pelmaro::qrContentKindName(*o.kind()).toStdString();
    if (o.error()) item["error"] = o.error()->toStdString();
    all.push_back(std::move(item));
  }
  // Paths from the file system may hold bytes that are not UTF-8.
  const std::string text = all.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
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
  QCoreApplication app(argc, argv);
  bool json = false;
  bool optionsEnded = false;
  QStringList files;
  const QStringList args = app.arguments().mid(1);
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
