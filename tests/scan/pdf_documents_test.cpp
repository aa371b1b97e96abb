#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>

#include "fixture_path.h"
#include "logic/documents/pdf_pages.h"
#include "logic/operations/scan_ops.h"
#include "qr_pdf.h"

using namespace pelmaro;

namespace {

constexpr double kPixelsPerPoint = kPdfPageDpi / 72.0;

// The two-page document most tests read: a code on the first page, two on
// the second, and a third page without any.
QString twoPagesWithCodes(const QTemporaryDir& dir, const QString& name = "codes.pdf") {
  const QString path = dir.filePath(name);
  EXPECT_TRUE(writeQrPdf(path, {{{"first page", QRectF(72, 72, 100, 100)}},
                                {{"https://example.com/right", QRectF(400, 500, 120, 120)},
                                 {"second page, left", QRectF(60, 300, 90, 90)}},
                                {}}));
  return path;
}

TEST(PdfDocuments, EveryPageIsReadForEveryCodeWithItsPage) {
  PELMARO_NEEDS_PDF_RENDERER();
  QTemporaryDir dir;
  const ScanOutcome outcome = ScanOps::scanOne(twoPagesWithCodes(dir));
  ASSERT_TRUE(outcome.isSuccess()) << outcome.error().value_or("").toStdString();
  EXPECT_EQ(*outcome.text(), "first page");
  ASSERT_EQ(outcome.codes().size(), 3);
  const FoundCode& first = outcome.codes()[0];
  const FoundCode& left = outcome.codes()[1];
  const FoundCode& right = outcome.codes()[2];
  EXPECT_EQ(first.page(), 1);
  EXPECT_EQ(left.text(), "second page, left");
  EXPECT_EQ(left.page(), 2);
  EXPECT_EQ(right.text(), "https://example.com/right");
  EXPECT_EQ(right.kind(), QrContentKind::url);
  EXPECT_EQ(right.page(), 2);
  // Corners are in the pixels of the page as drawn for reading.
  const QPointF centre = centreOf(right.corners());
  EXPECT_NEAR(centre.x(), 460 * kPixelsPerPoint, 6);
  EXPECT_NEAR(centre.y(), 560 * kPixelsPerPoint, 6);
}

// The batch shares a document's pages among its workers and counts each page
// as a step of the progress.
TEST(PdfDocuments, BatchCountsPagesInItsProgress) {
  PELMARO_NEEDS_PDF_RENDERER();
  QTemporaryDir dir;
  const QString pdf = twoPagesWithCodes(dir);
  // Known by its content: a PDF by any name is read as one.
  const QString renamed = dir.filePath("looks-like.png");
  ASSERT_TRUE(QFile::copy(pdf, renamed));
  // Each document is read from its own file, however the workers share them.
  const QString other = dir.filePath("other.pdf");
  ASSERT_TRUE(writeQrPdf(other, {{{"another document", QRectF(300, 300, 100, 100)}}}));
  QFuture<QList<ScanOutcome>> scan =
      ScanOps::scan({pdf, fixture("hello.png"), renamed, other, pdf, other});
  scan.waitForFinished();
  const QList<ScanOutcome> outcomes = scan.result();
  ASSERT_EQ(outcomes.size(), 6);
  EXPECT_EQ(outcomes[0].codes().size(), 3);
  EXPECT_EQ(outcomes[1].text(), "https://example.com/hello");
  EXPECT_EQ(outcomes[2].codes(), outcomes[0].codes());
  for (const int i : {3, 5}) {
    ASSERT_EQ(outcomes[i].codes().size(), 1) << i;
    EXPECT_EQ(outcomes[i].codes()[0].text(), "another document");
  }
  EXPECT_EQ(outcomes[4].codes(), outcomes[0].codes());
  EXPECT_EQ(scan.progressMaximum(), 3 + 1 + 3 + 1 + 3 + 1);
  EXPECT_EQ(scan.progressValue(), 3 + 1 + 3 + 1 + 3 + 1);
}

TEST(PdfDocuments, DocumentsThatCannotBeReadSayWhy) {
  PELMARO_NEEDS_PDF_RENDERER();
  QTemporaryDir dir;
  const QString pdf = twoPagesWithCodes(dir);
  QFile whole(pdf);
  ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
  const QByteArray bytes = whole.readAll();

  const auto written = [&](const QString& name, const QByteArray& content) {
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    return f.fileName();
  };
  const QString blank = dir.filePath("blank.pdf");
  ASSERT_TRUE(writeQrPdf(blank, {{}, {}}));

  struct Case {
    QString path;
    QString error;
  };
  const QList<Case> cases{
      {written("cut.pdf", bytes.left(bytes.size() / 3)), ScanOutcome::kBroken},
      {written("header-only.pdf", "%PDF-1.7\n"), ScanOutcome::kBroken},
      {written("garbage.pdf", "%PDF-1.4\n" + QByteArray(4096, '\xff')), ScanOutcome::kBroken},
      {blank, ScanOutcome::kNoQr},
  };
  for (const Case& c : cases) {
    const ScanOutcome outcome = ScanOps::scanOne(c.path);
    EXPECT_EQ(outcome.error().value_or("read"), c.error) << c.path.toStdString();
  }
}

// An image whose metadata holds "%PDF-" near its start is read as an image,
// and so is a file that is a valid PNG and a valid PDF at once (made by
// make_hostile_pdfs.py): the code every image viewer shows is the one read.
TEST(PdfDocuments, ImagesThatMentionPdfStayImages) {
  PELMARO_NEEDS_PDF_RENDERER();
  QTemporaryDir dir;
  QImage image(fixture("hello.png"));
  image.setText("Comment", "%PDF-1.7 exported");
  const QString path = dir.filePath("mentions-pdf.png");
  ASSERT_TRUE(image.save(path));
  for (const QString& file : {path, fixture("png-and-pdf.png")}) {
    EXPECT_EQ(ScanOps::scanOne(file).text(), "https://example.com/hello") << file.toStdString();
  }
  EXPECT_EQ(PdfPages(fixture("png-and-pdf.png")).state(), PdfPages::State::Open)
      << "the fixture is a PDF as well";
}

TEST(PdfDocuments, PasswordProtectedDocumentIsLocked) {
  PELMARO_NEEDS_PDF_RENDERER();
  const QString qpdf = QStandardPaths::findExecutable("qpdf");
  if (qpdf.isEmpty()) GTEST_SKIP() << "qpdf makes the encrypted document";
  QTemporaryDir dir;
  const QString plain = twoPagesWithCodes(dir);
  const QString locked = dir.filePath("locked.pdf");
  ASSERT_EQ(
      QProcess::execute(qpdf, {"--encrypt", "user-pw", "owner-pw", "256", "--", plain, locked}), 0);
  EXPECT_EQ(ScanOps::scanOne(locked).error().value_or("read"), ScanOutcome::kLocked);
  // An owner password alone only limits editing: the pages still read.
  const QString ownerOnly = dir.filePath("owner-only.pdf");
  ASSERT_EQ(QProcess::execute(qpdf, {"--encrypt", "", "owner-pw", "256", "--", plain, ownerOnly}),
            0);
  EXPECT_EQ(ScanOps::scanOne(ownerOnly).codes().size(), 3);
}

TEST(PdfDocuments, PagesAreDrawnAt300DpiWithinThePixelCap) {
  struct Case {
    QSizeF points;
    QSize pixels;
  };
  const QList<Case> cases{
      {{595.28, 841.89}, {2480, 3507}},  // A4
      {{612, 792}, {2550, 3300}},        // US Letter
      {{0, 100}, {}},
      {{-5, 100}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(pageRenderSize(c.points), c.pixels) << c.points.width();

  // A poster and a strip: scaled down, shape kept, within the renderer's sides.
  for (const QSizeF points : {QSizeF(3370, 4768), QSizeF(14400, 20), QSizeF(1e9, 1e9)}) {
    const QSize size = pageRenderSize(points);
    EXPECT_LE(qint64(size.width()) * size.height(), kPdfPageMaxPixels);
    EXPECT_LE(std::max(size.width(), size.height()), 16384);
    EXPECT_GE(std::min(size.width(), size.height()), 1);
    EXPECT_NEAR(size.height(), size.width() * points.height() / points.width(), 1.0);
  }
}

// Where the system has nothing to draw PDF pages with, a PDF says so, and does
// not pass for damaged or empty; where it has, that failure never shows.
TEST(PdfDocuments, APdfOnASystemWithoutARendererSaysSo) {
  QTemporaryDir dir;
  const ScanOutcome read = ScanOps::scanOne(twoPagesWithCodes(dir));
  if (systemDrawsPdf()) {
    EXPECT_TRUE(read.isSuccess());
  } else {
    EXPECT_EQ(read.failureKind(), ScanFailure::noPdfReader);
    EXPECT_EQ(read.error(), ScanOutcome::kNoPdfReader);
  }
}

TEST(PdfDocuments, KnownByTheirFirstKilobyte) {
  EXPECT_TRUE(looksLikePdf("%PDF-1.7\n"));
  EXPECT_TRUE(looksLikePdf(QByteArray(1000, ' ') + "%PDF-1.4"));
  EXPECT_FALSE(looksLikePdf(QByteArray(1024, ' ') + "%PDF-1.4"));
  EXPECT_FALSE(looksLikePdf("\x89PNG\r\n\x1a\n"));
  for (const char* image : {"\x89PNG\r\n\x1a\n", "\xff\xd8\xff\xe0", "GIF89a", "BM", "RIFF"}) {
    EXPECT_FALSE(looksLikePdf(QByteArray(image) + "....%PDF-1.4\n")) << image;
  }
  EXPECT_FALSE(looksLikePdf(""));
}

}  // namespace
