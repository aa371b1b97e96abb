// The details pane: what a code holds as labelled fields, secrets hidden until
// shown, Copy per field, and a confirmation that names every doubt before a
// link is opened.
#include <gtest/gtest.h>

#include "linux_only.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include "app/ambrel_context.h"
#include "fixture_path.h"
#include "home_program.h"
#include "qr_image.h"
#include "ui/home_view/details_pane.h"

namespace {

using home_test::Program;

// The QR code of `text`, written as a PNG the way a screenshot would hold it.
QString writeQrImage(const QDir& folder, const QString& name, const QString& text) {
  const QString path = folder.filePath(name);
  qrImage(text).save(path);
  return path;
}

struct ShownField {
  QString label;
  QString value;
};

// The fields the pane shows, in order, as the user sees them.
std::vector<ShownField> shownFields(Program& p) {
  std::vector<ShownField> fields;
  for (QQuickItem* field : p.itemsNamed("detailField")) {
    if (!field->isVisible()) continue;
    fields.push_back({field->property("label").toString(),
                      field->findChild<QObject*>("fieldValue")
                          ? field->findChild<QObject*>("fieldValue")->property("text").toString()
                          : QString()});
  }
  return fields;
}

// The warnings the open dialog shows, in order.
QStringList shownWarnings(Program& p) {
  QStringList warnings;
  for (QQuickItem* line : p.itemsNamed("linkWarning")) {
    if (line->property("shown").toBool()) warnings.append(line->property("text").toString());
  }
  return warnings;
}

class HomeDetails : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(program.result.started) << program.result.error.toStdString();
    program.show();
  }
  // Lists and scans the codes of `texts`, one image each.
  QStringList scan(const QStringList& texts) {
    QStringList paths;
    for (int i = 0; i < texts.size(); ++i) {
      paths.append(
          writeQrImage(QDir(images.path()), QStringLiteral("code-%1.png").arg(i), texts[i]));
    }
    program.dialog->answers = {paths};
    program.click("addButton");
    program.click("scanButton");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !program.home().busy(); }, 20000));
    Program::settle();
    return paths;
  }
  pelmaro::DetailsPane& pane() { return *program.home().details(); }

  QTemporaryDir data;
  QTemporaryDir images;
  Program program{data.path()};
};

TEST_F(HomeDetails, ShowsTheFieldsHidesSecretsAndCopiesTheValueAsRead) {
  const QStringList paths =
      scan({QStringLiteral("WIFI:T:WPA;S:Home Net;P:p4ss\\;w0rd;;"),
            QStringLiteral("BCD\n002\n1\nSCT\n\nRed Cross\n"
                           "DE89370400440532013000\nEUR12.50\n\n\nDonation")});
  // A click on the row opens the pane. Under load the list may still be
  // laying out when the first click lands, so the click is repeated, each
  // time later than a double click would be.
  QObject* detailPane = program.find("detailPane");
  ASSERT_NE(detailPane, nullptr);
  for (int attempt = 0; attempt < 5 && !detailPane->property("visible").toBool(); ++attempt) {
    QQuickItem* target = program.row("resultList", 0);
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(program.window.get(), Qt::LeftButton, {},
                      target->mapToScene(QPointF(40, target->height() / 2)).toPoint(),
                      QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    if (QTest::qWaitFor([&] { return detailPane->property("visible").toBool(); }, 1000)) break;
  }
  ASSERT_TRUE(detailPane->property("visible").toBool());
  EXPECT_EQ(program.find("detailType")->property("text").toString(), "Wi-Fi network");
  // The text as read holds the password too, so it is not shown whole.
  EXPECT_FALSE(program.find("detailText")->property("visible").toBool());
  std::vector<ShownField> fields = shownFields(program);
  ASSERT_EQ(fields.size(), 3u);
  EXPECT_EQ(fields[0].label, "Network name");
  EXPECT_EQ(fields[0].value, "Home Net");
  EXPECT_EQ(fields[2].label, "Password");
  EXPECT_EQ(fields[2].value, QString(8, QChar(0x2022)));  // hidden until shown
  // Only the secret has the button that shows it.
  QList<QQuickItem*> reveal = program.itemsNamed("fieldReveal");
  reveal.removeIf([](QQuickItem* button) { return !button->isVisible(); });
  ASSERT_EQ(reveal.size(), 1);
  QMetaObject::invokeMethod(reveal.first(), "clicked");
  EXPECT_EQ(shownFields(program)[2].value, "p4ss;w0rd");

  // The IBAN reads in groups of four and copies as one word.
  pane().show(paths[1]);
  Program::settle();
  EXPECT_EQ(program.find("detailType")->property("text").toString(), "SEPA credit transfer");
  EXPECT_TRUE(program.find("detailText")->property("visible").toBool());
  fields = shownFields(program);
  const auto iban = std::find_if(fields.begin(), fields.end(),
                                 [](const ShownField& f) { return f.label == "IBAN"; });
  ASSERT_NE(iban, fields.end());
  EXPECT_EQ(iban->value, "DE89 3704 0044 0532 0130 00");
  QObject* ibanCopy = nullptr;
  for (QQuickItem* field : program.itemsNamed("detailField")) {
    if (field->property("key").toString() == "iban")
      ibanCopy = field->findChild<QObject*>("fieldCopy");
  }
  ASSERT_NE(ibanCopy, nullptr);
  QMetaObject::invokeMethod(ibanCopy, "clicked");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "DE89370400440532013000");

  // Labels follow the interface language.
  program.context().selectLocale(4);  // Deutsch
  Program::settle();
  EXPECT_EQ(shownFields(program)[0].label,
            pelmaro::detailTextsFor(ambrel::AmbrelLocale::de).fieldLabel("name"));
  EXPECT_NE(program.find("detailType")->property("text").toString(), "SEPA credit transfer");

  // Escape closes it and the file list keeps its place.
  qobject_cast<QQuickItem*>(program.find("detailClose"))->forceActiveFocus();
  QTest::keyClick(program.window.get(), Qt::Key_Escape);
  Program::settle();
  EXPECT_FALSE(program.find("detailPane")->property("visible").toBool());
}

TEST_F(HomeDetails, AsksBeforeOpeningAndNamesEveryDoubt) {
  const auto& en = pelmaro::detailTextsFor(ambrel::AmbrelLocale::en);
  const QString longPath = QStringLiteral("/") + QString(300, QLatin1Char('a'));
  struct Case {
    QString link;
    QString host;
    QStringList warnings;
  } cases[] = {
      {"https://example.com/safe", "example.com", {}},
      {"http://bank.example@192.168.0.1/login",
       "192.168.0.1",
       {en.warnPlainHttp(), en.warnUserInfo("192.168.0.1"), en.warnIpHost()}},
      {QString::fromUtf8("https://\xd0\xb0pple.com/"),
       "xn--pple-43d.com",
       {en.warnMixedScripts("xn--pple-43d.com")}},
      {"https://example.com" + longPath, "example.com", {en.warnLongAddress()}},
  };
  QStringList links;
  for (const Case& c : cases) links.append(c.link);
  const QStringList paths = scan(links);
  for (int i = 0; i < paths.size(); ++i) {
    SCOPED_TRACE(cases[i].link.toStdString());
    pane().show(paths[i]);
    Program::settle();
    program.click("detailOpen");
    QObject* dialog = program.find("linkConfirmDialog");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->property("opened").toBool(); }, 5000));
    EXPECT_EQ(program.find("linkHost")->property("text").toString(), cases[i].host);
    EXPECT_EQ(shownWarnings(program), cases[i].warnings);
    // Cancel has the focus: Enter alone opens nothing.
    EXPECT_EQ(program.window->activeFocusItem(), program.find("linkCancel"));
    program.click("linkCancel");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->property("visible").toBool(); }, 5000));
  }
}

// The headless platform opens no link: the failure is said, not swallowed.
TEST_F(HomeDetails, ALinkTheDesktopDoesNotOpenIsReported) {
  PELMARO_LINUX_ONLY(
      "the headless Linux platform has no opener; on Windows ShellExecuteW opens it, and its "
      "refusal is checked in os_tests");
  const QStringList paths = scan({QStringLiteral("mailto:shop@example.com?subject=Order%20123")});
  pane().show(paths.first());
  Program::settle();
  ASSERT_TRUE(program.find("detailOpen")->property("visible").toBool());
  program.click("detailOpen");
  QObject* dialog = program.find("linkConfirmDialog");
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->property("opened").toBool(); }, 5000));
  program.click("linkOpen");
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return program.find("snackBarText")->property("text").toString() ==
               "The link could not be opened";
      },
      5000));
}

TEST_F(HomeDetails, OffersNoOpenForWhatIsNotAWebMailOrPhoneLink) {
  const QStringList paths =
      scan({QStringLiteral("file:///etc/passwd"), QStringLiteral("just text")});
  for (const QString& path : paths) {
    pane().show(path);
    Program::settle();
    EXPECT_FALSE(program.find("detailOpen")->property("visible").toBool());
  }
}

// An image with several codes: the row says how many, the pane shows each in
// turn with its outline, and the results leave the program whole.
TEST_F(HomeDetails, SeveralCodesInOneImageAreShownCopiedAndSaved) {
  program.dialog->answers = {{fixture("sheet-codes.png"), fixture("blank.png")}};
  program.click("addButton");
  program.click("scanButton");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !program.home().busy(); }, 20000));
  Program::settle();
  QQuickItem* row = program.row("resultList", 0);
  ASSERT_NE(row, nullptr);
  const int codes = row->property("codeCount").toInt();
  ASSERT_GT(codes, 3);
  QObject* more = nullptr;
  for (QQuickItem* item : program.itemsNamed("moreCodes")) {
    if (item->isVisible()) more = item;
  }
  ASSERT_NE(more, nullptr);
  EXPECT_EQ(more->property("text").toString(), QStringLiteral("+%1").arg(codes - 1));
  EXPECT_TRUE(
      row->property("spokenText").toString().contains(QStringLiteral("%1 codes").arg(codes)));

  pane().show(fixture("sheet-codes.png"));
  Program::settle();
  EXPECT_TRUE(program.find("detailImage")->property("visible").toBool());
  QList<QQuickItem*> buttons = program.itemsNamed("codeButton");
  ASSERT_EQ(buttons.size(), codes);
  // The pane opens on the code the row shows, whichever of them it is.
  EXPECT_EQ(pane().text(), row->property("text").toString());
  EXPECT_EQ(pane().cornersOf(pane().codeIndex()).size(), 4);
  // The codes in reading order: the first is the sheet's top-left one.
  QMetaObject::invokeMethod(buttons[0], "clicked");
  EXPECT_EQ(pane().text(), "https://example.com/sheet/a");
  QMetaObject::invokeMethod(buttons[2], "clicked");
  EXPECT_EQ(pane().codeIndex(), 2);
  EXPECT_EQ(pane().type(), "wifi");
  // A file without a code shows its image and why nothing was read.
  pane().show(fixture("blank.png"));
  Program::settle();
  EXPECT_TRUE(program.find("detailImage")->property("visible").toBool());
  EXPECT_EQ(program.find("detailFailure")->property("text").toString(), "No QR code found");

  // Copy all: one line per code, the failed file left out.
  program.click("copyAllButton");
  const QStringList lines =
      QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  EXPECT_EQ(lines.size(), codes);
  EXPECT_EQ(lines.first(), "sheet-codes.png\turl\thttps://example.com/sheet/a");

  // Save: the dialog offers CSV and JSON, and the file holds every code.
  const QString saved = QDir(images.path()).filePath(QStringLiteral("results.csv"));
  program.saveDialog->answer = saved;
  program.click("saveResultsButton");
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(saved); }, 5000));
  ASSERT_EQ(program.saveDialog->lastGroups.size(), 2);
  EXPECT_EQ(program.saveDialog->lastGroups[0].extensions, QStringList{"csv"});
  EXPECT_EQ(program.saveDialog->lastGroups[1].extensions, QStringList{"json"});
  QFile file(saved);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray csv = file.readAll();
  EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBFpath,code,kind,text,error,page,format\r\n"));
  EXPECT_EQ(csv.count("\r\n"), codes + 2);  // the header, every code, the failed file
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return program.find("snackBarText")->property("text").toString() ==
               "Results saved to results.csv";
      },
      5000));
}

}  // namespace
