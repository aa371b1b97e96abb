#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QCoreApplication>
#include <QFuture>
#include <QGuiApplication>
#include <QSet>
#include <QtTest/QSignalSpy>
#include <memory>
#include <optional>
#include <vector>

#include "app/app_spec.h"
#include "app/locale_controller.h"
#include "fixture_path.h"

#include "app/app_providers.h"
#include "di/qrs_controller.h"
#include "l10n/app_strings_provider.h"
#include "logic/models/classify_qr.h"
#include "logic/operations/results_export.h"
#include "state/provider_container.h"
#include "test_container.h"
#include "ui/home_view/file_list_model.h"
#include "ui/home_view/results_export.h"

using namespace pelmaro;

namespace {

// Every change of the list goes through the model tester, which checks the
// model's signals against its contents.
TEST(FileListModel, FollowsTheControllerWithConsistentChanges) {
  auto owner = makeContainer();
  ambrel::ProviderContainer& container = *owner;
  auto& qrs = container.read(qrsProvider);
  FileListModel model(qrs, container.read(appStringsProvider));
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
  QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
  QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

  qrs.addFiles({"/a/one.png", "/b/two.png", "/c/three.png"});
  qrs.addFiles({"/d/four.png"});
  EXPECT_EQ(inserted.count(), 2);
  EXPECT_EQ(model.rowCount(), 4);
  EXPECT_EQ(model.data(model.index(1), FileListModel::FileNameRole), "two.png");
  EXPECT_EQ(model.data(model.index(1), FileListModel::PathRole), "/b/two.png");
  EXPECT_EQ(model.data(model.index(1), FileListModel::RowStateRole), FileListModel::NotScanned);

  qrs.removeFile("/b/two.png");
  EXPECT_EQ(removed.count(), 1);
  EXPECT_EQ(model.data(model.index(1), FileListModel::PathRole), "/c/three.png");

  qrs.addFiles({"/a/./one.png"});  // the same file again: no rows move
  EXPECT_EQ(inserted.count(), 2);
  EXPECT_EQ(reset.count(), 0);

  qrs.clearFiles();
  EXPECT_EQ(model.rowCount(), 0);
  EXPECT_EQ(model.count(), 0);
}

// The row's kind and failure come as texts in the interface language, and a
// language change updates only those.
TEST(FileListModel, ServesKindsFailuresAndTheirTextsInTheLanguageInForce) {
  auto owner = makeContainer();
  ambrel::ProviderContainer& container = *owner;
  auto& qrs = container.read(qrsProvider);
  FileListModel model(qrs, container.read(appStringsProvider));
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  const QStringList files{fixture("hello.png"), fixture("wifi.png"),        fixture("blank.png"),
                          fixture("note.txt"),  fixture("finders-500.png"), fixture("missing.png")};
  qrs.addFiles(files);
  QFuture<void> scan = qrs.scanAll();
  while (!scan.isFinished()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  QCoreApplication::processEvents();

  struct Row {
    QString kindLabel;
    QString failureText;
  };
  const auto& en = appStringsFor(ambrel::AmbrelLocale::en);
  const std::vector<Row> expected{
      {en.kindUrl(), {}},           {en.kindWifi(), {}},      {{}, en.statusNoQr()},
      {{}, en.statusUnsupported()}, {{}, en.statusTooLong()}, {{}, en.statusFailed()},
  };
  for (int row = 0; row < int(expected.size()); ++row) {
    SCOPED_TRACE(files[row].toStdString());
    const QModelIndex index = model.index(row);
    EXPECT_EQ(model.data(index, FileListModel::KindLabelRole).toString(), expected[row].kindLabel);
    EXPECT_EQ(model.data(index, FileListModel::FailureTextRole).toString(),
              expected[row].failureText);
    EXPECT_EQ(model.data(index, FileListModel::CodeCountRole).toInt(),
              expected[row].kindLabel.isEmpty() ? 0 : 1);
  }

  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  container.read(ambrel::ambrelLocaleProvider).set(ambrel::AmbrelLocale::de);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed[0][2].value<QList<int>>(),
            (QList<int>{FileListModel::KindLabelRole, FileListModel::FailureTextRole,
                        FileListModel::CodeCountTextRole, FileListModel::PageTextRole}));
  const auto& de = appStringsFor(ambrel::AmbrelLocale::de);
  EXPECT_EQ(model.data(model.index(0), FileListModel::KindLabelRole).toString(), de.kindUrl());
  EXPECT_EQ(model.data(model.index(2), FileListModel::FailureTextRole).toString(), de.statusNoQr());
}

// A row is tagged with what the details read its text as, and a text with a
// password or key shows what names it with the secret masked, in no role the
// row reads; the copied text and "Copy all" keep the text whole, under the
// kinds the saved files have always written.
TEST(FileListModel, TagsWhatTheDetailsReadAndShowsNoSecret) {
  using enum CodeFormat;
  const QString dots(8, QChar(0x2022));
  struct Case {
    QString text;
    QString tag;
    const char* kind = "text";  // as "Copy all", the CSV and the JSON write it
    CodeFormat format = qr;
    QString shown = {};        // empty: the text as read
    QStringList secrets = {};  // what must not be shown, in any case of letters
  };
  const std::vector<Case> cases{
      {"WIFI:S:Home;T:WPA;P:secret123;;", "Wi-Fi", "wifi", qr, "Home · " + dots, {"secret123"}},
      // The name as read, its escape undone; the password in no form.
      {R"(WIFI:T:WPA;S:Caf\;e;P:pa\;ss\\w0rd;;)",
       "Wi-Fi",
       "wifi",
       qr,
       "Caf;e · " + dots,
       {R"(pa\;ss)", "pa;ss", "w0rd"}},
      {"otpauth://totp/ACME:bob@example.com?secret=jbswy3dpehpk3pxp&issuer=ACME",
       "One-time password",
       "text",
       qr,
       "ACME · bob@example.com · " + dots,
       {"JBSWY3DPEHPK3PXP"}},
      // An export holds its keys encoded; neither form is shown.
      {"otpauth-migration://offline?data=CjEKCkhlbGxvId6tvu8SGEV4YW1wbGU6YWxpY2VAZ29vZ2"
       "xlLmNvbRoHRXhhbXBsZSABKAEwAhABGAEgACjr4JKkBA%3D%3D",
       "One-time password",
       "text",
       qr,
       "Example · alice@google.com · " + dots,
       {"CjEKCkhlbGxv", "JBSWY3DPEHPK3PXP"}},
      // Without a network name the details read plain text; the prefix still tags it.
      {"WIFI:T:nopass;;", "Wi-Fi", "wifi"},
      {"MECARD:N:Doe,John;TEL:+41441234567;;", "Contact"},
      {"BEGIN:VCARD\nVERSION:3.0\nFN:John Doe\nEND:VCARD", "Contact"},
      {"BEGIN:VEVENT\nSUMMARY:Review\nDTSTART:20261215T093000\nEND:VEVENT", "Event"},
      {"geo:47.3769,8.5417", "Location"},
      {"SMSTO:+41441234567:See you", "SMS"},
      {"sms:+41441234567", "SMS", "phone"},
      {"BCD\n002\n1\nSCT\n\nRed Cross\nDE89370400440532013000\nEUR12.50\n\n\nDonation", "Payment"},
      {"https://example.com/a", "URL", "url"},
      {"tel:+41441234567", "Phone", "phone"},
      {"mailto:a@example.com", "E-mail", "email"},
      {"secret=not a key, just words", "Text"},
      {"4006381333931", "EAN-13 · Product", "text", ean13},
      {"(01)09501101530003(17)261200(10)ABC123", "Data Matrix · GS1", "text", dataMatrix},
      {"M1DESMARAIS/LUC       EABC123 YULFRAAC 0834 326J001A0025 100", "PDF417 · Boarding pass",
       "text", pdf417},
  };

  auto owner = makeContainer();
  auto& qrs = owner->read(qrsProvider);
  FileListModel model(qrs, owner->read(appStringsProvider));
  QStringList paths;
  OutcomeMap outcomes;
  for (int i = 0; i < int(cases.size()); ++i) {
    const Case& c = cases[i];
    paths.append(QStringLiteral("/codes/%1.png").arg(i));
    const QrContentKind kind = classifyQr(c.text);
    outcomes.put(ScanOutcome::success(paths.last(), c.text, kind,
                                      {FoundCode(c.text, kind, {}, 0, c.format)}));
  }
  qrs.restoreFiles(paths, outcomes);
  ASSERT_EQ(model.rowCount(), int(cases.size()));

  const QList<int> roles = model.roleNames().keys() + QList<int>{Qt::DisplayRole, Qt::ToolTipRole};
  for (int row = 0; row < int(cases.size()); ++row) {
    const Case& c = cases[row];
    SCOPED_TRACE(c.text.toStdString());
    const QModelIndex index = model.index(row);
    EXPECT_EQ(model.data(index, FileListModel::KindLabelRole).toString(), c.tag);
    EXPECT_EQ(model.data(index, FileListModel::ShownTextRole).toString(),
              c.shown.isEmpty() ? c.text : c.shown);
    EXPECT_EQ(model.data(index, FileListModel::TextRole).toString(), c.text);
    for (const int role : roles) {
      if (role == FileListModel::TextRole) continue;
      for (const QString& secret : c.secrets) {
        EXPECT_FALSE(model.data(index, role).toString().contains(secret, Qt::CaseInsensitive))
            << model.roleNames().value(role).constData();
      }
    }
  }

  ResultsExport results(qrs, owner->read(appStringsProvider), nullptr);
  ASSERT_TRUE(results.copyAll());
  const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
  for (int row = 0; row < int(cases.size()); ++row) {
    EXPECT_TRUE(
        lines.contains(QStringLiteral("%1.png\t%2\t%3")
                           .arg(row)
                           .arg(QLatin1String(cases[row].kind), escapedText(cases[row].text))))
        << cases[row].text.toStdString();
  }
}

}  // namespace

// With other barcodes read, a row of another format is tagged with the
// format's name (and the kind where it says more than text), a file without
// a code has no "QR" in its text, and the option is kept in the settings.
TEST(FileListModel, TagsOtherFormatsAndSpeaksOfCodesWhenTheyAreRead) {
  auto owner = makeContainer();
  ambrel::ProviderContainer& container = *owner;
  auto& qrs = container.read(qrsProvider);
  FileListModel model(qrs, container.read(appStringsProvider));
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  qrs.setOtherFormats(true);
  EXPECT_EQ(container.read(ambrel::settingsServiceProvider).getString("qrs.otherFormats"),
            QStringLiteral("true"));
  qrs.addFiles({fixture("barcode-ean13.png"), fixture("barcode-datamatrix.png"),
                fixture("hello.png"), fixture("blank.png")});
  QFuture<void> scan = qrs.scanAll();
  while (!scan.isFinished()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  QCoreApplication::processEvents();

  const auto& en = appStringsFor(ambrel::AmbrelLocale::en);
  const auto tag = [&](int row) {
    return model.data(model.index(row), FileListModel::KindLabelRole).toString();
  };
  EXPECT_EQ(tag(0), "EAN-13 · " + en.kindProduct());
  EXPECT_EQ(tag(1), "Data Matrix · " + en.kindUrl());
  EXPECT_EQ(tag(2), en.kindUrl());
  const QModelIndex blank = model.index(3);
  EXPECT_EQ(model.data(blank, FileListModel::FailureTextRole).toString(), en.statusNoCode());

  changed.clear();
  qrs.setOtherFormats(false);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(model.data(blank, FileListModel::FailureTextRole).toString(), en.statusNoQr());
  EXPECT_EQ(container.read(ambrel::settingsServiceProvider).getString("qrs.otherFormats"),
            QStringLiteral("false"));
}

// The row says it could not be read for a file that is gone, one too large and one that
// ran out of memory; the details pane names which, in every language.
TEST(FileListModel, TheDetailsNameWhatTheRowCallsAFailure) {
  auto owner = makeContainer();
  auto& qrs = owner->read(qrsProvider);
  FileListModel model(qrs, owner->read(appStringsProvider));
  qrs.addFiles({fixture("missing.png"), fixture("huge.png")});
  QFuture<void> scan = qrs.scanAll();
  while (!scan.isFinished()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  QCoreApplication::processEvents();
  const auto& en = appStringsFor(ambrel::AmbrelLocale::en);
  const ScanFailure found[] = {ScanFailure::missing, ScanFailure::tooLarge};
  for (int row = 0; row < 2; ++row) {
    EXPECT_EQ(model.data(model.index(row), FileListModel::FailureTextRole).toString(),
              en.statusFailed());
    const ScanOutcome* outcome = qrs.state().outcomes().find(qrs.state().files()[row]);
    ASSERT_NE(outcome, nullptr);
    EXPECT_EQ(outcome->failureKind(), found[row]);
  }

  for (const ambrel::AmbrelLocale locale : ambrel::kAllLocales) {
    const auto& texts = appStringsFor(locale);
    const QString named[] = {FileListModel::failureDetailOf(texts, ScanFailure::missing),
                             FileListModel::failureDetailOf(texts, ScanFailure::tooLarge),
                             FileListModel::failureDetailOf(texts, ScanFailure::outOfMemory)};
    EXPECT_EQ(named[0], texts.failureMissing());
    EXPECT_EQ(named[1], texts.failureTooLarge());
    EXPECT_EQ(named[2], texts.failureOutOfMemory());
    EXPECT_EQ(QSet<QString>(std::begin(named), std::end(named)).size(), 3);
    EXPECT_EQ(FileListModel::failureDetailOf(texts, ScanFailure::noCode), texts.statusNoQr());
    EXPECT_EQ(FileListModel::failureDetailOf(texts, ScanFailure::other), texts.statusFailed());
  }
}
