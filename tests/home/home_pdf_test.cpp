// PDF documents on the home screen: a row per document with the page its
// text is on, the details pane drawing the page of the code shown, and the
// reasons a document could not be read.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QQuickItem>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include "home_program.h"
#include "qr_image.h"
#include "qr_pdf.h"
#include "ui/home_view/details_pane.h"

namespace {

using home_test::Program;

QString shownPageTag(Program& p, QQuickItem* row) {
  for (QQuickItem* tag : p.itemsNamed("pageTag")) {
    if (tag->isVisible() && row->isAncestorOf(tag)) return tag->property("text").toString();
  }
  return {};
}

TEST(HomePdf, DocumentsAreReadPageByPageAndShownAtTheirPage) {
  PELMARO_NEEDS_PDF_RENDERER();
  QTemporaryDir data;
  QTemporaryDir files;
  Program program{data.path()};
  ASSERT_TRUE(program.result.started) << program.result.error.toStdString();
  program.show();

  // A name beyond ASCII travels to the page view intact.
  const QString invoice = files.filePath(QStringLiteral("Rechnung März 請求書.pdf"));
  ASSERT_TRUE(writeQrPdf(invoice, {{{"first page", QRectF(72, 72, 100, 100)}},
                                   {{"second page, right", QRectF(400, 500, 120, 120)},
                                    {"second page, left", QRectF(60, 300, 90, 90)}}}));
  const QString damaged = files.filePath("damaged.pdf");
  {
    QFile f(damaged);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.7\nnot really\n");
  }
  // An image whose metadata mentions a PDF is shown as the image it is.
  QImage mentioning = qrImage("an image after all");
  mentioning.setText("Comment", "%PDF-1.7");
  const QString image = files.filePath("mentions-pdf.png");
  ASSERT_TRUE(mentioning.save(image));
  QStringList picked{invoice, damaged, image};
  const QString qpdf = QStandardPaths::findExecutable("qpdf");
  const QString locked = files.filePath("locked.pdf");
  if (!qpdf.isEmpty()) {
    ASSERT_EQ(QProcess::execute(qpdf, {"--encrypt", "pw", "pw", "256", "--", invoice, locked}), 0);
    picked.append(locked);
  }

  program.dialog->answers = {picked};
  program.click("addButton");
  // The header and the button count files, documents and images alike, and
  // a document once whatever its pages.
  const QString counted = QString::number(picked.size()) + QStringLiteral(" files");
  EXPECT_EQ(program.find("filesLine")->property("text").toString(), counted);
  EXPECT_EQ(program.find("scanButton")->property("text").toString(), "Decode " + counted);
  program.click("scanButton");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !program.home().busy(); }, 30000));
  Program::settle();
  EXPECT_EQ(program.find("filesLine")->property("text").toString(), counted);

  QQuickItem* row = program.row("resultList", 0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->property("text").toString(), "first page");
  EXPECT_EQ(row->property("codeCount").toInt(), 3);
  EXPECT_EQ(shownPageTag(program, row), "Page 1");
  EXPECT_TRUE(row->property("spokenText").toString().contains("Page 1"));
  EXPECT_EQ(program.row("resultList", 1)->property("failureText").toString(), "Damaged PDF");
  if (!qpdf.isEmpty()) {
    EXPECT_EQ(program.row("resultList", 3)->property("failureText").toString(),
              "PDF protected by a password");
  }

  // The pane draws the page of the code shown, and outlines only the codes
  // on that page.
  pelmaro::DetailsPane& pane = *program.home().details();
  pane.show(invoice);
  Program::settle();
  EXPECT_EQ(pane.imageUrl().scheme(), "image");
  // A4 drawn at 300 dpi.
  EXPECT_NEAR(pane.imageSize().width(), 2480, 2);
  EXPECT_NEAR(pane.imageSize().height(), 3508, 2);
  EXPECT_EQ(program.find("detailPage")->property("text").toString(), "Page 1");
  QQuickItem* picture =
      qobject_cast<QQuickItem*>(program.find("detailImage"))->childItems().first();
  // Image.Ready
  ASSERT_TRUE(QTest::qWaitFor([&] { return picture->property("status").toInt() == 1; }, 10000));
  EXPECT_GT(picture->property("implicitWidth").toInt(), 0);
  EXPECT_EQ(pane.cornersOf(0).size(), 4);
  EXPECT_TRUE(pane.cornersOf(1).isEmpty());

  pane.selectCode(1);
  Program::settle();
  EXPECT_EQ(pane.text(), "second page, left");
  EXPECT_EQ(program.find("detailPage")->property("text").toString(), "Page 2");
  EXPECT_TRUE(pane.cornersOf(0).isEmpty());
  EXPECT_EQ(pane.cornersOf(1).size(), 4);
  ASSERT_TRUE(QTest::qWaitFor([&] { return picture->property("status").toInt() == 1; }, 10000));

  pane.show(image);
  Program::settle();
  EXPECT_EQ(pane.text(), "an image after all");
  EXPECT_TRUE(pane.imageUrl().isLocalFile());
  EXPECT_TRUE(pane.pageText().isEmpty());
  EXPECT_EQ(pane.cornersOf(0).size(), 4);
  EXPECT_EQ(pane.imageSize(), mentioning.size());
}

}  // namespace
