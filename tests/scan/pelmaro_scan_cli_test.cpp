#include <gtest/gtest.h>

#include "fixture_path.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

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

TEST(PelmaroScanCli, JsonLeavesOutAbsentFields) {
  const CliRun r = run({"--json", fixture("wifi.png"), fixture("blank.png")});
  EXPECT_EQ(r.exitCode, 0);
  const QJsonArray all = QJsonDocument::fromJson(r.out).array();
  ASSERT_EQ(all.size(), 2);
  const QJsonObject read = all[0].toObject();
  EXPECT_EQ(read.keys(), (QStringList{"details", "kind", "path", "text"}));
  EXPECT_EQ(read["kind"].toString(), "wifi");
  EXPECT_EQ(read["text"].toString(), "WIFI:S:Home;T:WPA;P:secret;;");
  const QJsonObject details = read["details"].toObject();
  EXPECT_EQ(details["type"].toString(), "wifi");
  EXPECT_EQ(details["fields"].toObject()["ssid"].toString(), "Home");
  EXPECT_EQ(details["fields"].toObject()["password"].toString(), "secret");
  const QJsonObject failed = all[1].toObject();
  EXPECT_EQ(failed.keys(), (QStringList{"error", "path"}));
  EXPECT_EQ(failed["error"].toString(), "noqr");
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
