#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QFuture>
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
#include "state/provider_container.h"
#include "test_container.h"
#include "ui/home_view/file_list_model.h"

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
  EXPECT_EQ(tag(0), "EAN-13");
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

// The row says "failed" for a file that is gone, one too large and one that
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
