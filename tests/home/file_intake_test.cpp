#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include "di/qrs_controller.h"
#include "fixture_path.h"
#include "home_program.h"
#include "l10n/app_strings_provider.h"
#include "test_container.h"
#include "ui/home_view/file_intake.h"

// The ways files come in, on their own: what is added, where the new rows
// start, and a dialog that cannot be shown.

using namespace pelmaro;

namespace {

// A dialog that cannot be shown at all.
class BrokenDialog : public ambrel::FileOpenDialogService {
 public:
  QFuture<QStringList> openFiles(const QList<ambrel::FileTypeGroup>&, bool) override {
    return QtFuture::makeExceptionalFuture<QStringList>(
        std::make_exception_ptr(std::runtime_error("no dialog here")));
  }
};

TEST(FileIntake, NewRowsAreNamedAndAFailedDialogIsReported) {
  auto container = makeContainer();
  QrsController& qrs = container->read(qrsProvider);
  const auto& texts = container->read(appStringsProvider);
  qrs.addFiles({fixture("hello.png")});

  home_test::ScriptedDialog dialog;
  FileIntake intake(qrs, texts, &dialog, nullptr, nullptr);
  QSignalSpy added(&intake, &FileIntake::filesAdded);
  // One already listed, two new: the new rows start after the old one.
  dialog.answers = {{fixture("hello.png"), fixture("blank.png"), fixture("wifi.png")}};
  intake.addFilesFromDialog();
  ASSERT_TRUE(QTest::qWaitFor([&] { return added.count() == 1; }, 5000));
  EXPECT_EQ(added.first().at(0).toInt(), 1);
  EXPECT_EQ(qrs.fileCount(), 3);
  // Nothing new: no rows to show.
  dialog.answers = {{fixture("blank.png")}};
  intake.addFilesFromDialog();
  QTest::qWait(50);
  EXPECT_EQ(added.count(), 1);

  BrokenDialog broken;
  FileIntake withoutDialog(qrs, texts, &broken, nullptr, nullptr);
  QSignalSpy failed(&withoutDialog, &FileIntake::dialogFailed);
  withoutDialog.addFilesFromDialog();
  ASSERT_TRUE(QTest::qWaitFor([&] { return failed.count() == 1; }, 5000));
  withoutDialog.addFolderFromDialog();  // no folder dialog at all
  EXPECT_EQ(failed.count(), 2);
  EXPECT_EQ(qrs.fileCount(), 3);
}

}  // namespace
