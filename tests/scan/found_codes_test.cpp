#include <gtest/gtest.h>

#include <algorithm>

#include "fixture_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineF>
#include <QRectF>

#include "logic/decode/code_layout.h"
#include "logic/models/classify_qr.h"
#include "logic/operations/scan_ops.h"

using namespace pelmaro;

namespace {

struct Placement {
  QPointF centre;
  double radius;
  QString text;
};

// The NAME.placements the fixture script writes beside a sheet.
QList<Placement> placementsOf(const QString& image) {
  QFile file(image.left(image.lastIndexOf('.')) + ".placements");
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
  QList<Placement> out;
  for (const QByteArray& line : file.readAll().split('\n')) {
    const QList<QByteArray> f = line.split('\t');
    if (f.size() != 4) continue;
    out.append(
        {QPointF(f[0].toDouble(), f[1].toDouble()), f[2].toDouble(), QString::fromUtf8(f[3])});
  }
  return out;
}

class Sheet : public testing::TestWithParam<const char*> {};

// Every code, in reading order, each centred where it was placed; the text
// is the first of them.
TEST_P(Sheet, GivesEveryCodeWhereItWasPlaced) {
  const QString path = fixture(GetParam());
  const QList<Placement> placed = placementsOf(path);
  ASSERT_GE(placed.size(), 3);
  const ScanOutcome o = ScanOps::scanOne(path);
  ASSERT_TRUE(o.isSuccess()) << o.error()->toStdString();
  ASSERT_EQ(o.codes().size(), placed.size());
  for (qsizetype i = 0; i < placed.size(); ++i) {
    const FoundCode& code = o.codes()[i];
    EXPECT_EQ(code.text(), placed[i].text) << "code " << i + 1;
    EXPECT_EQ(code.kind(), classifyQr(code.text()));
    const QPointF centre = centreOf(code.corners());
    EXPECT_LE(QLineF(centre, placed[i].centre).length(), placed[i].radius)
        << code.text().toStdString() << " centred at " << centre.x() << ", " << centre.y();
  }
  EXPECT_EQ(*o.text(), o.codes().front().text());
  EXPECT_EQ(*o.kind(), o.codes().front().kind());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, Sheet,
                         testing::Values("sheet-codes.png", "board-photo.jpg", "sheet-60.jpg"),
                         [](const auto& info) {
                           std::string name = info.param;
                           name.resize(name.find('.'));
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

QString corpusFile(const char* name) {
  return QDir(QStringLiteral(PELMARO_CORPUS_DIR "/qrcode-7")).filePath(QLatin1String(name));
}

// The corpus's four-symbol sequence, laid out of order on one sheet, reads
// as its whole message; with a symbol missing, as the parts there are.
TEST(StructuredAppend, JoinsACompleteSequenceAndKeepsTheParts) {
  if (!QFileInfo::exists(corpusFile("01.txt"))) GTEST_SKIP() << "no sample corpus";
  QFile expected(corpusFile("01.txt"));
  ASSERT_TRUE(expected.open(QIODevice::ReadOnly));

  const ScanOutcome whole = ScanOps::scanOne(fixture("sequence-whole.png"));
  ASSERT_EQ(whole.codes().size(), 1);
  EXPECT_EQ(whole.codes()[0].text(), QString::fromUtf8(expected.readAll()));

  // Laid out as 3 1 / 4 -, so read in that order.
  QStringList parts;
  for (const char* file : {"01-03.png", "01-01.png", "01-04.png"}) {
    parts.append(*ScanOps::scanOne(corpusFile(file)).text());
  }
  const ScanOutcome partial = ScanOps::scanOne(fixture("sequence-part-missing.png"));
  QStringList read;
  for (const FoundCode& code : partial.codes()) read.append(code.text());
  EXPECT_EQ(read, parts);
}

ReadCode at(const char* text, QRectF r, SequencePart part = {}) {
  return {
      QString::fromUtf8(text), {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()}, part};
}

struct LayoutCase {
  const char* name;
  QList<ReadCode> read;
  QStringList listed;  // the texts in the order arrangedCodes gives them
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class Layout : public testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, ListsEachCodeOnceInReadingOrder) {
  QStringList listed;
  for (const ReadCode& code : arrangedCodes(GetParam().read)) listed.append(code.text);
  EXPECT_EQ(listed, GetParam().listed);
}

SequencePart part(int index, int size = 3) { return {size, index, QStringLiteral("7")}; }

INSTANTIATE_TEST_SUITE_P(
    Cases, Layout,
    testing::Values(
        LayoutCase{"same_text_same_place_once",
                   {at("a", {10, 10, 100, 100}), at("a", {12, 11, 98, 97})},
                   {"a"}},
        LayoutCase{"same_text_elsewhere_twice",
                   {at("a", {10, 10, 100, 100}), at("a", {300, 10, 100, 100})},
                   {"a", "a"}},
        LayoutCase{"other_text_same_place_twice",
                   {at("a", {10, 10, 100, 100}), at("b", {10, 10, 100, 100})},
                   {"a", "b"}},
        // The reader sorts by the symbol's own top-left corner; a row whose
        // codes stand a little askew still reads left to right.
        LayoutCase{"askew_row_left_to_right",
                   {at("right", {300, 0, 100, 100}), at("left", {0, 40, 100, 100}),
                    at("middle", {150, 20, 60, 60})},
                   {"left", "middle", "right"}},
        // A code printed inside another is what the picture is of.
        LayoutCase{"code_inside_another_just_before_it",
                   {at("first", {0, 0, 100, 100}), at("outer", {200, 0, 300, 300}),
                    at("inner", {300, 100, 80, 80}), at("below", {0, 400, 100, 100})},
                   {"first", "inner", "outer", "below"}},
        LayoutCase{"rows_top_to_bottom",
                   {at("below-left", {0, 200, 100, 100}), at("above-right", {300, 0, 100, 100}),
                    at("below-right", {300, 210, 100, 100}), at("above-left", {0, 10, 100, 100})},
                   {"above-left", "above-right", "below-left", "below-right"}},
        LayoutCase{"sequence_joined_in_its_order_where_its_first_part_is_listed",
                   {at("x", {500, 0, 50, 50}), at("C", {0, 200, 50, 50}, part(2)),
                    at("A", {100, 0, 50, 50}, part(0)), at("B", {0, 0, 50, 50}, part(1))},
                   {"ABC", "x"}},
        LayoutCase{"sequence_with_a_part_missing_stays_in_parts",
                   {at("C", {0, 200, 50, 50}, part(2)), at("A", {100, 0, 50, 50}, part(0))},
                   {"A", "C"}},
        LayoutCase{"second_print_of_a_part_stays_apart",
                   {at("A", {0, 0, 50, 50}, part(0, 2)), at("B", {100, 0, 50, 50}, part(1, 2)),
                    at("A", {0, 300, 50, 50}, part(0, 2))},
                   {"AB", "A"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Layout, AJoinedSequenceSpansItsParts) {
  const QList<ReadCode> joined =
      arrangedCodes({at("A", {100, 0, 50, 50}, part(0, 2)), at("B", {0, 200, 40, 40}, part(1, 2))});
  ASSERT_EQ(joined.size(), 1);
  EXPECT_EQ(joined[0].corners,
            (Corners{QPointF(0, 0), QPointF(150, 0), QPointF(150, 240), QPointF(0, 240)}));
}

}  // namespace
