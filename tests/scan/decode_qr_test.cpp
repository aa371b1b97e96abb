#include <gtest/gtest.h>

#include "test_name.h"

#include "fixture_path.h"

#include <QImage>

#include "logic/decode/decode_qr.h"
#include "logic/operations/scan_ops.h"

using namespace pelmaro;

namespace {

struct FileCase {
  const char* file;
  const char* text;   // expected text, or nullptr for a failure
  const char* error;  // expected error, or nullptr for a success
  QrContentKind kind = QrContentKind::text;
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.file; }

class DecodeFixture : public testing::TestWithParam<FileCase> {};

TEST_P(DecodeFixture, GivesTheExpectedOutcome) {
  const auto& c = GetParam();
  const ScanOutcome o = ScanOps::scanOne(fixture(c.file));
  EXPECT_EQ(o.path(), fixture(c.file));
  if (c.text) {
    ASSERT_TRUE(o.isSuccess()) << c.file << ": " << o.error()->toStdString();
    EXPECT_EQ(*o.text(), QString::fromUtf8(c.text));
    EXPECT_EQ(*o.kind(), c.kind);
    EXPECT_FALSE(o.error());
  } else {
    ASSERT_FALSE(o.isSuccess()) << c.file << " read " << o.text()->toStdString();
    EXPECT_EQ(*o.error(), QString::fromUtf8(c.error));
    EXPECT_FALSE(o.kind());
  }
}

constexpr const char* kHello = "https://example.com/hello";

INSTANTIATE_TEST_SUITE_P(
    Files, DecodeFixture,
    testing::Values(
        FileCase{"hello.png", kHello, nullptr, QrContentKind::url},
        FileCase{"png-named.jpg", kHello, nullptr, QrContentKind::url},
        FileCase{"hello.jpeg", kHello, nullptr, QrContentKind::url},
        FileCase{"hello.gif", kHello, nullptr, QrContentKind::url},
        FileCase{"hello.bmp", kHello, nullptr, QrContentKind::url},
        FileCase{"hello.webp", kHello, nullptr, QrContentKind::url},
        FileCase{"hello.tiff", kHello, nullptr, QrContentKind::url},
        FileCase{"utf8.png", "Grüße aus Köln, café", nullptr},
        // Latin-1 bytes without ECI: the UTF-8 attempt is refused, the second
        // attempt's own guess reads them.
        FileCase{"latin1.png", "Café crème brûlée", nullptr},
        FileCase{"kanji.png", "日本語", nullptr},
        FileCase{"multiline.png", "first line\nsecond line\nthird line", nullptr},
        FileCase{"wifi.png", "WIFI:S:Home;T:WPA;P:secret;;", nullptr, QrContentKind::wifi},
        // Alpha plays no part: colours under full transparency still read.
        FileCase{"transparent-qr.png", kHello, nullptr, QrContentKind::url},
        FileCase{"transparent-black.png", nullptr, "noqr"}, FileCase{"blank.png", nullptr, "noqr"},
        FileCase{"note.txt", nullptr, "unsupported"},
        FileCase{"truncated.png", nullptr, "unsupported"},
        FileCase{"huge.png", nullptr, "The image is too large to decode (100000 × 100000 pixels)"},
        // The frame is one pixel; the logical screen it is painted on is what
        // would be allocated.
        FileCase{"screen-65535.gif", nullptr,
                 "The image is too large to decode (65535 × 65535 pixels)"}),
    [](const auto& info) { return test_support::testNameOf(info.param.file); });

ReaderResult read(const QString& text, const QByteArray& bytes, bool eci = false) {
  return ReaderResult{text, bytes, eci};
}

const QString kFffd = QString(QChar(0xFFFD));

TEST(SettleAttempts, TakesTheFirstCleanTextWithoutASecondAttempt) {
  int seconds = 0;
  const auto r = settleAttempts(read("héllo", "h\xc3\xa9llo"), [&] {
    ++seconds;
    return std::optional<ReaderResult>();
  });
  EXPECT_EQ(seconds, 0);
  EXPECT_EQ(*r.text(), "héllo");
}

TEST(SettleAttempts, RetriesWhenTheBytesAreNotUtf8AndTakesTheSecondText) {
  // zxing-cpp dropped the invalid byte of "Caf\xe9" under the UTF-8 character set.
  const auto r = settleAttempts(
      read("Caf", "Caf\xe9"), [] { return std::optional<ReaderResult>(read("Café", "Caf\xe9")); });
  EXPECT_EQ(*r.text(), "Café");
}

TEST(SettleAttempts, RepairsFromTheRawBytesWhenOnlyTheFirstReadAReplacedText) {
  const auto r =
      settleAttempts(read("Caf" + kFffd, "Caf\xe9"), [] { return std::optional<ReaderResult>(); });
  EXPECT_EQ(*r.text(), "Café");
  const auto dropped =
      settleAttempts(read("Caf", "Caf\xe9"), [] { return std::optional<ReaderResult>(); });
  EXPECT_EQ(*dropped.text(), "Café");
}

TEST(SettleAttempts, KeepsAReplacedTextThatHasNoBytesToRepairFrom) {
  const auto r =
      settleAttempts(read("a" + kFffd, QByteArray()), [] { return std::optional<ReaderResult>(); });
  EXPECT_EQ(*r.text(), "a" + kFffd);
}

TEST(SettleAttempts, TrustsTheCharacterSetAnEciNames) {
  // Shift_JIS bytes under an ECI are not UTF-8, yet the text is right.
  int seconds = 0;
  const auto r = settleAttempts(read("日本", "\x93\xfa\x96\x7b", true), [&] {
    ++seconds;
    return std::optional<ReaderResult>();
  });
  EXPECT_EQ(seconds, 0);
  EXPECT_EQ(*r.text(), "日本");
}

TEST(SettleAttempts, EmptyOrLoneReplacementGivesNoQr) {
  const auto none = [] { return std::optional<ReaderResult>(); };
  for (const auto& first : {read("", ""), read(kFffd, "")}) {
    const auto r = settleAttempts(first, none);
    EXPECT_TRUE(r.decodable());
    EXPECT_FALSE(r.found());
    EXPECT_FALSE(r.text());
  }
  const auto nothing = settleAttempts(std::nullopt, none);
  EXPECT_TRUE(nothing.decodable());
  EXPECT_FALSE(nothing.found());
}

TEST(DecodeQrBytes, BytesThatAreNoImageAreNotDecodable) {
  const auto r = decodeQrBytes(QByteArray("plain text, not an image"));
  EXPECT_FALSE(r.decodable());
  EXPECT_FALSE(r.found());
}

TEST(DecodeQrImage, ReadsAnyPixelLayout) {
  QImage qr(fixture("hello.png"));
  ASSERT_FALSE(qr.isNull());
  for (auto format :
       {QImage::Format_Grayscale8, QImage::Format_Indexed8, QImage::Format_RGB888,
        QImage::Format_ARGB32_Premultiplied, QImage::Format_RGBA64, QImage::Format_RGBA32FPx4}) {
    const auto r = decodeQrImage(qr.convertToFormat(format));
    ASSERT_TRUE(r.found()) << "format " << format;
    EXPECT_EQ(*r.text(), kHello);
  }
}

}  // namespace
