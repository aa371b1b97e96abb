#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <memory>

#include "app_providers.h"
#include "file_list_model.h"
#include "memory_settings_service.h"
#include "provider_container.h"
#include "qrs_controller.h"

using namespace pelmaro;

namespace {

// Every change of the list goes through the model tester, which checks the
// model's signals against its contents.
TEST(FileListModel, FollowsTheControllerWithConsistentChanges) {
  ambrel::ProviderContainer container;
  container.overrideWith<ambrel::SettingsService>(
      ambrel::settingsServiceProvider, std::make_shared<ambrel::MemorySettingsService>());
  auto& qrs = container.read(qrsProvider);
  FileListModel model(qrs);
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

}  // namespace
