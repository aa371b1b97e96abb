#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "logic/operations/results_export.h"

using namespace pelmaro;

namespace {

struct CsvFieldCase {
  const char* value;
  const char* written;
};

class CsvField : public testing::TestWithParam<CsvFieldCase> {};

TEST_P(CsvField, QuotesOnlyWhatNeedsIt) {
  EXPECT_EQ(csvField(QString::fromUtf8(GetParam().value)), QByteArray(GetParam().written));
}

INSTANTIATE_TEST_SUITE_P(
    Values, CsvField,
    testing::Values(
        CsvFieldCase{"", ""}, CsvFieldCase{"plain", "plain"},
        CsvFieldCase{"Grüße ; tab\t", "Grüße ; tab\t"}, CsvFieldCase{"a,b", "\"a,b\""},
        CsvFieldCase{"say \"hi\"", "\"say \"\"hi\"\"\""}, CsvFieldCase{"\"", "\"\"\"\""},
        CsvFieldCase{"line\nnext", "\"line\nnext\""}, CsvFieldCase{"cr\r", "\"cr\r\""},
        CsvFieldCase{"WIFI:S:a,b;;", "\"WIFI:S:a,b;;\""},
        // Formulas stay text in a spreadsheet.
        CsvFieldCase{"=1+2", "'=1+2"}, CsvFieldCase{"+41 44 668 18 00", "'+41 44 668 18 00"},
        CsvFieldCase{"-5", "'-5"}, CsvFieldCase{"@SUM(A1)", "'@SUM(A1)"},
        CsvFieldCase{"=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""}));

const Corners kSquare = {QPointF(10.04, 20), QPointF(110, 20.06), QPointF(110, 120),
                         QPointF(10, 120)};

QList<ScanOutcome> batch() {
  return {
      ScanOutcome::success("/a/sheet.png", "https://x.test", QrContentKind::url,
                           {FoundCode("WIFI:S:Home;T:WPA;P:secret;;", QrContentKind::wifi, kSquare),
                            FoundCode("https://x.test", QrContentKind::url, kSquare)}),
      ScanOutcome::failure("/a/b,c.png", ScanFailure::noCode),
      ScanOutcome::failure("/a/gone.png", ScanFailure::other, "Permission denied, \"really\""),
      ScanOutcome::success(
          "/a/bill.pdf", "SPC", QrContentKind::text,
          {FoundCode("SPC", QrContentKind::text, kSquare, 3, CodeFormat::dataMatrix)}),
      ScanOutcome::failure("/a/locked.pdf", ScanFailure::locked)};
}

TEST(ResultsCsv, OneRowPerCodeOrPerFailedFile) {
  EXPECT_EQ(resultsCsv(batch()),
            "\xEF\xBB\xBFpath,code,kind,text,error,page,format\r\n"
            "/a/sheet.png,1,wifi,WIFI:S:Home;T:WPA;P:secret;;,,,qr\r\n"
            "/a/sheet.png,2,url,https://x.test,,,qr\r\n"
            "\"/a/b,c.png\",,,,noqr,,\r\n"
            "/a/gone.png,,,,\"Permission denied, \"\"really\"\"\",,\r\n"
            "/a/bill.pdf,1,text,SPC,,3,datamatrix\r\n"
            "/a/locked.pdf,,,,locked,,\r\n");
  EXPECT_EQ(resultsCsv({}), "\xEF\xBB\xBFpath,code,kind,text,error,page,format\r\n");
}

TEST(ResultsLines, OneEscapedLinePerCodeOfEveryReadFile) {
  QList<ScanOutcome> outcomes = batch();
  outcomes.append(ScanOutcome::success("/b/note.png", "two\tparts\nand \\", QrContentKind::text));
  EXPECT_EQ(resultsLines(outcomes),
            "sheet.png\twifi\tWIFI:S:Home;T:WPA;P:secret;;\n"
            "sheet.png\turl\thttps://x.test\n"
            "bill.pdf\ttext\tSPC\n"
            "note.png\ttext\ttwo\\tparts\\nand \\\\\n");
  EXPECT_EQ(resultsLines({}), "");
}

TEST(ResultsJson, EveryCodeWithItsPositionAndDetails) {
  QJsonParseError error;
  const QJsonArray all = QJsonDocument::fromJson(resultsJson(batch()), &error).array();
  ASSERT_EQ(error.error, QJsonParseError::NoError);
  ASSERT_EQ(all.size(), 5);
  const QJsonObject read = all[0].toObject();
  EXPECT_EQ(read.keys(), (QStringList{"codes", "format", "kind", "path", "text"}));
  EXPECT_EQ(read["text"].toString(), "https://x.test");
  EXPECT_EQ(read["format"].toString(), "qr");
  const QJsonArray codes = read["codes"].toArray();
  ASSERT_EQ(codes.size(), 2);
  const QJsonObject wifi = codes[0].toObject();
  EXPECT_EQ(wifi.keys(), (QStringList{"details", "format", "kind", "position", "text"}));
  EXPECT_EQ(wifi["kind"].toString(), "wifi");
  EXPECT_EQ(wifi["details"]["fields"]["ssid"].toString(), "Home");
  // Rounded to a tenth of a pixel.
  EXPECT_EQ(
      wifi["position"].toArray(),
      QJsonDocument::fromJson("[[10.0,20.0],[110.0,20.1],[110.0,120.0],[10.0,120.0]]").array());
  EXPECT_EQ(all[1].toObject().keys(), (QStringList{"error", "path"}));
  // Only a code on a document's page says which page.
  const QJsonObject onPage = all[3]["codes"][0].toObject();
  EXPECT_EQ(onPage.keys(), (QStringList{"details", "format", "kind", "page", "position", "text"}));
  EXPECT_EQ(onPage["page"].toInt(), 3);
  // The text's own code names the file's format.
  EXPECT_EQ(onPage["format"].toString(), "datamatrix");
  EXPECT_EQ(all[3]["format"].toString(), "datamatrix");
  EXPECT_EQ(all[4]["error"].toString(), "locked");
  EXPECT_EQ(resultsJson({}), "[]\n");
}

// The type chosen in the save dialog sets the format and the extension,
// whichever way the dialog left the name.
TEST(ExportTarget, ATypedExtensionSetsTheFormatElseTheChosenTypeAddsItsOwn) {
  const struct {
    const char* chosen;
    int group;
    const char* path;
    bool json;
  } cases[] = {
      {"/d/r.csv", 0, "/d/r.csv", false},
      {"/d/typed.json", 0, "/d/typed.json", true},  // typed over the CSV type
      {"/d/r.csv", 1, "/d/r.csv", false},           // and the other way round
      {"/d/r", 1, "/d/r.json", true},               // a bare name takes the type's
      {"/d/r", 0, "/d/r.csv", false},
      {"/d/r.txt", 0, "/d/r.txt.csv", false},  // another extension stays part of the name
      {"/d/R.JSON", 0, "/d/R.JSON", true},     // in any letter case
      {"/d/r.json", -1, "/d/r.json", true},    // a dialog that does not say
      {"/d/r", -1, "/d/r.csv", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    const pelmaro::ExportTarget target = pelmaro::exportTarget(c.chosen, c.group);
    EXPECT_EQ(target.path, c.path);
    EXPECT_EQ(target.json, c.json);
  }
}

}  // namespace
