#include <gtest/gtest.h>

#include "fixture_path.h"
#include "qr_image.h"
#include "qr_pdf.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <utility>

namespace {

struct CliRun {
  int exitCode;
  QByteArray out;
  QByteArray err;
};

CliRun run(const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral(PELMARO_SCAN_EXE), args);
  EXPECT_TRUE(p.waitForFinished(60000));
  return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

TEST(PelmaroScanCli, UsageErrorsExitTwo) {
  for (const QStringList& args :
       {QStringList{}, QStringList{"--bogus", fixture("hello.png")}, QStringList{"--json"}}) {
    const CliRun r = run(args);
    EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
    EXPECT_TRUE(r.err.contains("Usage: pelmaro-scan"));
    EXPECT_TRUE(r.out.isEmpty());
  }
  const CliRun help = run({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.out.contains("--json"));
}

TEST(PelmaroScanCli, PrintsOneEscapedLinePerFileInOrder) {
  const CliRun r = run({fixture("multiline.png"), fixture("note.txt"), "--", "-missing.png"});
  EXPECT_EQ(r.exitCode, 0);
  const QList<QByteArray> lines = r.out.split('\n');
  ASSERT_EQ(lines.size(), 4);  // three lines and the empty rest
  EXPECT_EQ(lines[0],
            fixture("multiline.png").toUtf8() + "\ttext\tfirst line\\nsecond line\\nthird line");
  EXPECT_EQ(lines[1], fixture("note.txt").toUtf8() + "\tunsupported\t");
  EXPECT_EQ(lines[2], "-missing.png\tmissing\t");
}

// A code's text reaches a terminal only as text: the escape sequences that
// would retitle the window, clear the screen or ring, a NUL and a C1 control
// are written out unless --raw asks for the bytes.
TEST(PelmaroScanCli, ControlCharactersOfATextAreEscapedUnlessRaw) {
  QTemporaryDir dir;
  const QString text = QStringLiteral(
                           "a\x1b]0;owned\x07"
                           "b\x1b[2J") +
                       QChar(0) + QChar(0x9b) + "c\\";
  const QString image = dir.filePath("code.png");
  ASSERT_TRUE(qrImage(text).save(image));
  const QByteArray shown = "a\\x1b]0;owned\\x07b\\x1b[2J\\x00\\u009bc\\\\";

  const CliRun lines = run({image});
  EXPECT_EQ(lines.out, image.toUtf8() + "\ttext\t" + shown + "\n");
  const CliRun csv = run({"--csv", image});
  EXPECT_TRUE(csv.out.contains(",text," + shown + ",")) << csv.out.constData();

  const CliRun rawLines = run({"--raw", image});
  EXPECT_EQ(rawLines.out,
            image.toUtf8() + "\ttext\t" + text.left(text.size() - 1).toUtf8() + "\\\\\n");
  const CliRun rawCsv = run({"--csv", "--raw", image});
  EXPECT_TRUE(rawCsv.out.contains(text.toUtf8())) << rawCsv.out.toHex().constData();
}

// A folder is its image files, each an entry of its own, in the listing's order.
TEST(PelmaroScanCli, ExpandsFolders) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir().mkpath(dir.filePath("sub")));
  for (const auto& [from, to] : {std::pair{"hello.png", "10.png"},
                                 {"blank.png", "2.png"},
                                 {"hello.png", "sub/1.PNG"},
                                 {"note.txt", "note.txt"}}) {
    ASSERT_TRUE(QFile::copy(fixture(from), dir.filePath(to)));
  }
  ASSERT_TRUE(QDir().mkpath(dir.filePath("empty")));
  const CliRun r = run({fixture("multiline.png"), dir.path(), dir.filePath("empty")});
  EXPECT_EQ(r.exitCode, 0);
  const QString root = dir.path() + '/';
  EXPECT_EQ(QString::fromUtf8(r.out).split('\n'),
            (QStringList{fixture("multiline.png") + "\ttext\tfirst line\\nsecond line\\nthird line",
                         root + "2.png\tnoqr\t", root + "10.png\turl\thttps://example.com/hello",
                         root + "sub/1.PNG\turl\thttps://example.com/hello", ""}));
  // An empty folder alone is an empty answer, not a usage error.
  const CliRun none = run({"--json", dir.filePath("empty")});
  EXPECT_EQ(none.exitCode, 0);
  EXPECT_EQ(QJsonDocument::fromJson(none.out).array().size(), 0);
  EXPECT_TRUE(run({"--help"}).out.contains("FOLDER"));
}

TEST(PelmaroScanCli, JsonLeavesOutAbsentFields) {
  const CliRun r = run({"--json", fixture("wifi.png"), fixture("blank.png")});
  EXPECT_EQ(r.exitCode, 0);
  const QJsonArray all = QJsonDocument::fromJson(r.out).array();
  ASSERT_EQ(all.size(), 2);
  const QJsonObject read = all[0].toObject();
  EXPECT_EQ(read.keys(), (QStringList{"codes", "format", "kind", "path", "text"}));
  EXPECT_EQ(read["kind"].toString(), "wifi");
  EXPECT_EQ(read["text"].toString(), "WIFI:S:Home;T:WPA;P:secret;;");
  const QJsonArray codes = read["codes"].toArray();
  ASSERT_EQ(codes.size(), 1);
  const QJsonObject code = codes[0].toObject();
  EXPECT_EQ(code.keys(), (QStringList{"details", "format", "kind", "position", "text"}));
  EXPECT_EQ(code["format"].toString(), "qr");
  EXPECT_EQ(code["text"].toString(), "WIFI:S:Home;T:WPA;P:secret;;");
  // qrencode's four-module margin of six-pixel modules around a 25-module symbol.
  EXPECT_EQ(QJsonDocument(code["position"].toArray()).toJson(QJsonDocument::Compact),
            "[[24,24],[174,24],[174,174],[24,174]]");
  const QJsonObject details = code["details"].toObject();
  EXPECT_EQ(details["type"].toString(), "wifi");
  EXPECT_EQ(details["fields"].toObject()["ssid"].toString(), "Home");
  EXPECT_EQ(details["fields"].toObject()["password"].toString(), "secret");
  const QJsonObject failed = all[1].toObject();
  EXPECT_EQ(failed.keys(), (QStringList{"error", "path"}));
  EXPECT_EQ(failed["error"].toString(), "noqr");
}

// A line or row per code, in reading order; one for a file without a code.
TEST(PelmaroScanCli, TextAndCsvListEveryCode) {
  const QString sheet = fixture("sheet-codes.png");
  const QString blank = fixture("blank.png");
  const CliRun lines = run({sheet, blank});
  EXPECT_EQ(lines.out, sheet.toUtf8() + "\turl\thttps://example.com/sheet/a\n" + sheet.toUtf8() +
                           "\ttext\tSheet B: Grüße\n" + sheet.toUtf8() +
                           "\twifi\tWIFI:S:Sheet;T:WPA;P:pw;;\n" + sheet.toUtf8() +
                           "\tphone\ttel:+15551234567\n" + sheet.toUtf8() +
                           "\temail\tmailto:sheet@example.com\n" + sheet.toUtf8() +
                           "\turl\thttps://example.com/sheet/a\n" + blank.toUtf8() + "\tnoqr\t\n");
  const CliRun csv = run({"--csv", sheet, blank});
  EXPECT_EQ(csv.exitCode, 0);
  const QList<QByteArray> rows = csv.out.split('\n');
  ASSERT_EQ(rows.size(), 9);  // the header, six codes, the blank file and the empty rest
  EXPECT_EQ(rows[0], "\xEF\xBB\xBFpath,code,kind,text,error,page,format\r");
  EXPECT_EQ(rows[3], sheet.toUtf8() + ",3,wifi,WIFI:S:Sheet;T:WPA;P:pw;;,,,qr\r");
  EXPECT_EQ(rows[7], blank.toUtf8() + ",,,,noqr,,\r");
  EXPECT_TRUE(run({"--help"}).out.contains("--csv"));
}

// On a terminal the progress line counts what the batch counts: a document's
// pages, not one file. `script` gives the command a terminal.
TEST(PelmaroScanCli, ProgressOnATerminalCountsADocumentsPages) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("five pages.pdf");
  ASSERT_TRUE(writeQrPdf(pdf, {{}, {}, {}, {}, {{"last", QRectF(100, 100, 80, 80)}}}));
  QProcess p;
  p.start("script", {"-qec", QStringLiteral("'%1' '%2'").arg(QStringLiteral(PELMARO_SCAN_EXE), pdf),
                     "/dev/null"});
  if (!p.waitForStarted()) GTEST_SKIP() << "no script(1) to give a terminal";
  ASSERT_TRUE(p.waitForFinished(60000));
  const QByteArray shown = p.readAllStandardOutput();
  EXPECT_TRUE(shown.contains("Scanning 5 of 5 pages and images")) << shown.constData();
  EXPECT_FALSE(shown.contains("1 of 1 files")) << shown.constData();
  EXPECT_TRUE(shown.contains("\tlast")) << shown.constData();
}

// A folder's PDFs are entries like its images; each code says its page.
TEST(PelmaroScanCli, ReadsPdfPagesFromFoldersWithTheirPage) {
  PELMARO_NEEDS_PDF_RENDERER();
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkpath("sub"));
  ASSERT_TRUE(
      writeQrPdf(dir.filePath("sub/ticket.pdf"), {{}, {{"seat 14C", QRectF(100, 100, 80, 80)}}}));
  ASSERT_TRUE(QFile::copy(fixture("hello.png"), dir.filePath("a.png")));
  const CliRun json = run({"--json", dir.path()});
  EXPECT_EQ(json.exitCode, 0);
  const QJsonArray all = QJsonDocument::fromJson(json.out).array();
  ASSERT_EQ(all.size(), 2);
  EXPECT_EQ(all[1]["path"].toString(), dir.filePath("sub/ticket.pdf"));
  EXPECT_EQ(all[1]["text"].toString(), "seat 14C");
  EXPECT_EQ(all[1]["codes"][0]["page"].toInt(), 2);
  EXPECT_FALSE(all[0]["codes"][0].toObject().contains("page"));
  EXPECT_TRUE(run({"--help"}).out.contains("PDF"));
}

#ifndef _WIN32
// File names are bytes on Linux. A name that is not UTF-8 must reach the file
// and come back out as it went in: its own bytes in the text output, \udcXX
// escapes in JSON. The shell's glob hands over the raw bytes.
TEST(PelmaroScanCli, NamesThatAreNotUtf8AreReadAndPrintedFaithfully) {
  QTemporaryDir dir;
  const QByteArray name = "caf\xE9 \xFF.png";
  ASSERT_TRUE(QFile::copy(fixture("hello.png"),
                          QFile::decodeName(QFile::encodeName(dir.path()) + "/x.png")));
  ASSERT_EQ(::rename(QFile::encodeName(dir.filePath("x.png")).constData(),
                     (QFile::encodeName(dir.path()) + "/" + name).constData()),
            0);
  for (const bool json : {false, true}) {
    QProcess p;
    p.setWorkingDirectory(dir.path());
    p.start("sh", {"-c", json ? R"(exec "$0" --json ./*.png)" : R"(exec "$0" ./*.png)",
                   QStringLiteral(PELMARO_SCAN_EXE)});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QByteArray out = p.readAllStandardOutput();
    if (json) {
      EXPECT_TRUE(out.contains(R"("path": "./caf\udce9 \udcff.png")")) << out.constData();
      EXPECT_TRUE(out.contains(R"("kind": "url")")) << out.constData();
    } else {
      EXPECT_EQ(out, "./" + name + "\turl\thttps://example.com/hello\n");
    }
  }
}
#endif

}  // namespace

// One code of every format on one sheet: each read with its format when
// asked for, and only the QR code when not, as before the option existed.
TEST(PelmaroScanCli, FormatsReadEveryCodeOfASheet) {
  const QString sheet = fixture("barcode-sheet.png");
  const CliRun all = run({"--formats", "all", "--json", sheet});
  EXPECT_EQ(all.exitCode, 0);
  QMap<QString, QString> read;  // format -> text
  for (const QJsonValue code :
       QJsonDocument::fromJson(all.out).array()[0].toObject()["codes"].toArray()) {
    read.insert(code["format"].toString(), code["text"].toString());
  }
  const QMap<QString, QString> expected{{"qr", "https://example.com/qr"},
                                        {"microqr", "MICRO12"},
                                        {"datamatrix", "https://example.com/dm"},
                                        {"aztec", "Aztec boarding data"},
                                        {"pdf417", "PDF417 ticket 0123"},
                                        {"ean13", "4006381333931"},
                                        {"ean8", "96385074"},
                                        {"upca", "036000291452"},
                                        {"upce", "04252614"},
                                        {"code128", "PARCEL-42-XY"},
                                        {"code39", "CODE39 PART"},
                                        {"code93", "CODE93-TEST"},
                                        {"codabar", "40156"},
                                        {"itf", "12345678901231"},
                                        {"databar", "09501101530003"}};
  EXPECT_EQ(read, expected);

  const CliRun some = run({"--formats=ean13,QR", "--csv", sheet});
  // The header, the QR code and two EAN-13: a UPC-A is an EAN-13 with a
  // leading 0, read as such when UPC-A is not asked for.
  EXPECT_EQ(some.out.count("\r\n"), 4);
  EXPECT_TRUE(some.out.contains(",0036000291452,,,ean13\r\n")) << some.out.toStdString();
  const CliRun qrOnly = run({"--json", sheet});
  const QJsonArray codes =
      QJsonDocument::fromJson(qrOnly.out).array()[0].toObject()["codes"].toArray();
  ASSERT_EQ(codes.size(), 1);
  EXPECT_EQ(codes[0].toObject()["format"].toString(), "qr");

  for (const QStringList& wrong :
       {QStringList{"--formats", "qr,ean14", sheet}, QStringList{"--formats=", sheet},
        QStringList{sheet, "--formats"}}) {
    EXPECT_EQ(run(wrong).exitCode, 2) << wrong.join(' ').toStdString();
  }
}
