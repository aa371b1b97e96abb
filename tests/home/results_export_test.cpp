#include <gtest/gtest.h>

#ifdef Q_OS_LINUX
#include "full_disk.h"
#endif

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include "di/qrs_controller.h"
#include "fixture_path.h"
#include "home_program.h"
#include "l10n/app_strings_provider.h"
#include "test_container.h"
#include "ui/home_view/results_export.h"

// "Save results…" on its own: what the dialog settled on, the file written,
// and what the user is told.

using namespace pelmaro;

namespace {

struct Export : testing::Test {
  std::unique_ptr<ambrel::ProviderContainer> container = makeContainer();
  QrsController& qrs = container->read(qrsProvider);
  home_test::ScriptedSaveDialog dialog;
  ResultsExport exporter{qrs, container->read(appStringsProvider), &dialog};
  QSignalSpy saved{&exporter, &ResultsExport::saved};
  QSignalSpy notSaved{&exporter, &ResultsExport::notSaved};
  QSignalSpy asked{&exporter, &ResultsExport::replaceAsked};
  QTemporaryDir folder;

  void SetUp() override {
    qrs.addFiles({fixture("hello.png"), fixture("blank.png")});
    auto scan = qrs.scanAll();
    ASSERT_TRUE(QTest::qWaitFor([&] { return scan.isFinished(); }, 20000));
  }
  QString at(const QString& name) const { return QDir(folder.path()).filePath(name); }
  QByteArray contents(const QString& path) const {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  void save(const QString& path, int group) {
    dialog.answer = path;
    dialog.group = group;
    exporter.saveResults();
  }
};

TEST_F(Export, TheChosenTypeIsWrittenAndTheMessageNamesTheFile) {
  save(at("r"), 1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return saved.count() == 1; }, 5000));
  EXPECT_EQ(saved.first().at(0).toString(), at("r.json"));
  EXPECT_EQ(saved.first().at(1).toString(), "r.json");
  EXPECT_EQ(QJsonDocument::fromJson(contents(at("r.json"))).array().size(), 2);
  EXPECT_FALSE(QFile::exists(at("r")));
  // The dialog opens in a folder that exists.
  EXPECT_TRUE(QFileInfo(QFileInfo(dialog.lastSuggestion).absolutePath()).isDir());
  EXPECT_TRUE(dialog.lastSuggestion.endsWith("/qr-results.csv"));
  // The next save is suggested where this one went.
  save(QString(), 0);
  EXPECT_EQ(dialog.lastSuggestion, at("qr-results.csv"));
}

TEST_F(Export, ANameTheTypeCompletedIsReplacedOnlyWhenTheUserSaysSo) {
  QFile existing(at("kept.json"));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.write("mine");
  existing.close();

  save(at("kept"), 1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return asked.count() == 1; }, 5000));
  EXPECT_EQ(asked.first().at(0).toString(), "kept.json");
  exporter.answerReplace(false);
  QTest::qWait(50);
  EXPECT_EQ(contents(at("kept.json")), "mine");
  EXPECT_EQ(saved.count() + notSaved.count(), 0);

  save(at("kept"), 1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return asked.count() == 2; }, 5000));
  exporter.answerReplace(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return saved.count() == 1; }, 5000));
  EXPECT_TRUE(contents(at("kept.json")).startsWith("["));
}

TEST_F(Export, AFailureSaysWhyAndCancellingSaysNothing) {
  save(QString(), 0);
  QTest::qWait(50);
  EXPECT_EQ(saved.count() + notSaved.count() + asked.count(), 0);

  save(at("missing-folder/r.csv"), 0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return notSaved.count() == 1; }, 5000));
  const QString message = notSaved.first().at(0).toString();
  EXPECT_TRUE(message.startsWith("The results could not be saved: ")) << message.toStdString();
  EXPECT_GT(message.size(), QString("The results could not be saved: ").size());

#ifdef Q_OS_LINUX
  // A full disk: said, and no empty file called saved.
  {
    const FullDisk full(16);
    save(at("full.json"), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return notSaved.count() == 2; }, 5000));
  }
  EXPECT_EQ(saved.count(), 0);
  EXPECT_FALSE(QFile::exists(at("full.json")));
#endif
}

}  // namespace
