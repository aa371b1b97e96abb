#include <gtest/gtest.h>

#include "fixture_path.h"
#include "held_scanner.h"

#include <QFile>
#include <QImage>
#include <QPromise>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <atomic>
#include <chrono>
#include <memory>
#include <random>
#include <stdexcept>
#include <thread>

#include "app/app_providers.h"
#include "di/qrs_controller.h"
#include "platform/native_path.h"
#include "services/settings/json_settings_service.h"
#include "state/provider_container.h"

using namespace pelmaro;

namespace {

// Records what the controller stores, and holds a value to start from.
class RecordingSettings : public ambrel::SettingsService {
 public:
  explicit RecordingSettings(std::optional<QString> files = std::nullopt) : files_(files) {}
  std::optional<QString> getString(const QString& key) const override {
    return key == "qrs.files" ? files_ : std::nullopt;
  }
  QFuture<void> setString(const QString& key, const QString& value) override {
    EXPECT_EQ(key, "qrs.files");
    files_ = value;
    ++writes;
    if (!failWrites) return QtFuture::makeReadyFuture();
    QPromise<void> failed;
    failed.start();
    failed.setException(std::make_exception_ptr(std::runtime_error("disk full")));
    failed.finish();
    return failed.future();
  }
  bool failWrites = false;
  const std::optional<QString>& files() const { return files_; }
  int writes = 0;

 private:
  std::optional<QString> files_;
};

struct Fixture {
  explicit Fixture(std::optional<QString> stored = std::nullopt)
      : settings(std::make_shared<RecordingSettings>(stored)) {
    container.overrideWith<ambrel::SettingsService>(ambrel::settingsServiceProvider, settings);
  }
  QrsController& qrs() { return container.read(qrsProvider); }

  std::shared_ptr<RecordingSettings> settings;
  ambrel::ProviderContainer container;
};

void waitFor(const QFuture<void>& f) {
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.isFinished(); }, 20000));
}

using test_support::HeldScanner;

bool waitForOutcome(QrsController& qrs, const QString& path) {
  return QTest::qWaitFor([&] { return qrs.state().outcomes().find(path) != nullptr; }, 20000);
}

TEST(QrsControllerBuild, DecodesTheStoredList) {
  struct Case {
    std::optional<QString> stored;
    QStringList files;
  } cases[] = {
      {std::nullopt, {}},
      {"", {}},
      {"[]", {}},
      {"{\"a\":1}", {}},
      {"not json", {}},
      {"\"C:\\\\a.png\"", {}},
      {"[\"b.png\",1,\"a.png\",null,{},\"b.png\"]", {"b.png", "a.png", "b.png"}},
      {"[\"C:\\\\Users\\\\Zoë\\\\qr.png\"]", {"C:\\Users\\Zoë\\qr.png"}},
  };
  for (const auto& c : cases) {
    Fixture f(c.stored);
    EXPECT_EQ(f.qrs().state().files(), c.files) << c.stored.value_or("<none>").toStdString();
    EXPECT_EQ(f.qrs().state().phase(), QrsPhase::idle);
    EXPECT_TRUE(f.qrs().state().outcomes().isEmpty());
    EXPECT_EQ(f.settings->writes, 0);
  }
}

#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
TEST(QrsControllerFiles, AddsOncePerPathWhateverTheLetterCase) {
  Fixture f;
  QSignalSpy published(&f.qrs(), &QrsController::stateChanged);
  f.qrs().addFiles({"/p/A.png", "/p/b.png", "/p/a.PNG", "/p/c.png"});
  EXPECT_EQ(f.qrs().state().files(), (QStringList{"/p/A.png", "/p/b.png", "/p/c.png"}));
  f.qrs().addFiles({"/p/A.png", "/P/B.PNG", "/p/c.png"});
  EXPECT_EQ(f.qrs().state().files().size(), 3);
  // Non-ASCII letters compare by their Unicode lower case too.
  f.qrs().addFiles({"/p/ÉTÉ.png", "/p/été.png", "/p/ΣΑΒ.png", "/p/σαβ.png"});
  EXPECT_EQ(f.qrs().state().files().size(), 5);
  EXPECT_EQ(published.count(), 3);   // a call that adds nothing still publishes
  EXPECT_EQ(f.settings->writes, 3);  // ...and stores
  EXPECT_EQ(*f.settings->files(),
            QString::fromUtf8(R"(["/p/A.png","/p/b.png","/p/c.png","/p/ÉTÉ.png","/p/ΣΑΒ.png"])"));
}
#else
// Linux file systems tell IMG.png from img.png: both are real files.
TEST(QrsControllerFiles, AddsOncePerPathExactlyAsTheFileSystemNamesIt) {
  Fixture f;
  QSignalSpy published(&f.qrs(), &QrsController::stateChanged);
  f.qrs().addFiles({"/p/IMG.png", "/p/img.png", "/p/IMG.png", "/p/./img.png", "/p//b.png"});
  EXPECT_EQ(f.qrs().state().files(), (QStringList{"/p/IMG.png", "/p/img.png", "/p//b.png"}));
  f.qrs().addFiles({"/p/b.png", "/p/x/../IMG.png", "/p/ÉTÉ.png", "/p/été.png"});
  EXPECT_EQ(f.qrs().state().files(),
            (QStringList{"/p/IMG.png", "/p/img.png", "/p//b.png", "/p/ÉTÉ.png", "/p/été.png"}));
  EXPECT_EQ(published.count(), 2);
  EXPECT_EQ(f.settings->writes, 2);
}
#endif

// The list stays in force whatever the store says; the user hears about a
// failure once, and again only after storing has worked in between.
TEST(QrsControllerFiles, AFailedStoreIsReportedOncePerRunOfFailures) {
  Fixture f;
  QSignalSpy reported(&f.qrs(), &QrsController::filesNotSaved);
  f.settings->failWrites = true;
  f.qrs().addFiles({"/p/a.png"});
  f.qrs().addFiles({"/p/b.png"});
  f.qrs().removeFile("/p/a.png");
  ASSERT_TRUE(QTest::qWaitFor([&] { return reported.count() > 0; }, 5000));
  QTest::qWait(50);
  EXPECT_EQ(reported.count(), 1);
  EXPECT_EQ(reported.first().first().toString(), "disk full");
  EXPECT_EQ(f.qrs().state().files(), QStringList{"/p/b.png"});

  f.settings->failWrites = false;
  f.qrs().addFiles({"/p/c.png"});
  QTest::qWait(50);
  f.settings->failWrites = true;
  f.qrs().clearFiles();
  ASSERT_TRUE(QTest::qWaitFor([&] { return reported.count() == 2; }, 5000));
  EXPECT_TRUE(f.qrs().state().files().isEmpty());
}

#ifndef _WIN32
// A JSON string cannot hold a byte that is not UTF-8; such a name is stored
// by its bytes and comes back identical.
TEST(QrsControllerFiles, NamesThatAreNotUtf8AreStoredByTheirBytes) {
  Fixture f;
  const QString odd = ambrel::pathFromNative("/p/caf\xE9.png");
  f.qrs().addFiles({"/p/a.png", odd});
  EXPECT_EQ(*f.settings->files(), R"(["/p/a.png",{"native":"L3AvY2Fm6S5wbmc="}])");
  EXPECT_EQ(QrsController::decodeFiles(f.settings->files()), f.qrs().state().files());
  EXPECT_EQ(QrsController::decodeFiles(R"([{"native":""},{"other":"x"},{"native":5},"b.png"])"),
            QStringList{"b.png"});
}
#endif

TEST(QrsControllerFiles, StoresWindowsPathsEscapedAndNonAsciiAsItIs) {
  Fixture f;
  f.qrs().addFiles({"C:\\Users\\Zoë\\\"q\".png", "tab\there"});
  EXPECT_EQ(*f.settings->files(),
            QString::fromUtf8(R"(["C:\\Users\\Zoë\\\"q\".png","tab\there"])"));
  EXPECT_EQ(QrsController::decodeFiles(f.settings->files()), f.qrs().state().files());
}

TEST(QrsControllerFiles, RemovesByExactPathAndClearKeepsThePhase) {
  Fixture f("[\"/a.png\",\"/b.png\"]");
  f.qrs().removeFile("/A.png");
  EXPECT_EQ(f.qrs().state().files().size(), 2);
  EXPECT_EQ(f.settings->writes, 1);
  f.qrs().removeFile("/a.png");
  EXPECT_EQ(f.qrs().state().files(), QStringList{"/b.png"});
  f.qrs().clearFiles();
  EXPECT_TRUE(f.qrs().state().files().isEmpty());
  EXPECT_EQ(f.qrs().state().phase(), QrsPhase::idle);
  EXPECT_EQ(*f.settings->files(), "[]");
}

TEST(QrsControllerScan, ScansTheListAndKeysOutcomesByPath) {
  const QString hello = fixture("hello.png");
  const QString blank = fixture("blank.png");
  Fixture f;
  f.qrs().addFiles({hello, blank, "/nowhere/x.png"});
  QSignalSpy published(&f.qrs(), &QrsController::stateChanged);

  const QFuture<void> scan = f.qrs().scanAll();
  EXPECT_EQ(f.qrs().state().phase(), QrsPhase::busy);  // no wait before busy
  // A second request while busy changes nothing.
  EXPECT_TRUE(f.qrs().scanAll().isFinished());
  waitFor(scan);

  const QrsState& s = f.qrs().state();
  EXPECT_EQ(s.phase(), QrsPhase::ready);
  ASSERT_EQ(s.outcomes().size(), 3);
  EXPECT_EQ(s.outcomes().values()[0].path(), hello);
  EXPECT_EQ(*s.outcomes().find(hello)->kind(), QrContentKind::url);
  EXPECT_EQ(*s.outcomes().find(blank)->error(), "noqr");
  EXPECT_EQ(*s.outcomes().find("/nowhere/x.png")->error(), "missing");
  EXPECT_GE(published.count(), 2);  // busy, the outcomes as they came, ready

  // Files added after a scan have no outcome; the others keep theirs.
  f.qrs().addFiles({fixture("wifi.png")});
  EXPECT_EQ(f.qrs().state().phase(), QrsPhase::ready);
  EXPECT_EQ(f.qrs().state().outcomes().size(), 3);
  EXPECT_EQ(f.qrs().state().outcomes().find(fixture("wifi.png")), nullptr);

  // Removing one drops its outcome; clearing in ready leaves ready.
  f.qrs().removeFile(blank);
  EXPECT_EQ(f.qrs().state().outcomes().find(blank), nullptr);
  f.qrs().clearFiles();
  EXPECT_EQ(f.qrs().state().phase(), QrsPhase::ready);
  EXPECT_TRUE(f.qrs().state().outcomes().isEmpty());
}

// Quick files that end close together, then a slow one: the count shows the
// quick ones done while the slow one is read, not only the first of them.
TEST(QrsControllerScan, ProgressShowsTheLastCountOfABurst) {
  QTemporaryDir dir;
  const QString slow = dir.filePath("noise.png");
  QImage noise(2000, 2000, QImage::Format_Grayscale8);
  std::mt19937 random(7);
  for (int y = 0; y < noise.height(); ++y) {
    uchar* row = noise.scanLine(y);
    for (int x = 0; x < noise.width(); ++x) row[x] = uchar(random());
  }
  ASSERT_TRUE(noise.save(slow));
  const QString quick = fixture("hello.png");
  Fixture f;
  f.qrs().addFiles({quick, fixture("wifi.png"), fixture("hello.gif"), slow});
  QSignalSpy progress(&f.qrs(), &QrsController::progressChanged);
  const QFuture<void> scan = f.qrs().scanAll();
  waitFor(scan);
  QList<int> before;  // the counts shown before the last file ended
  for (const QList<QVariant>& step : progress) {
    if (step[0].toInt() < 4) before.append(step[0].toInt());
  }
  ASSERT_FALSE(before.isEmpty());
  EXPECT_EQ(before.last(), 3) << "counts shown: "
                              << QStringList([&] {
                                   QStringList shown;
                                   for (int n : before) shown.append(QString::number(n));
                                   return shown;
                                 }())
                                     .join(' ')
                                     .toStdString();
}

// A row fills in once its file is read, while a later file still is.
TEST(QrsControllerScan, OutcomesArePublishedWhileTheBatchStillRuns) {
  const QString hello = fixture("hello.png");
  const QString blank = fixture("blank.png");
  const QString wifi = fixture("wifi.png");
  Fixture f;
  HeldScanner slow(wifi);
  f.qrs().setScanner(slow.scanner());
  f.qrs().addFiles({hello, blank, wifi});
  const QFuture<void> scan = f.qrs().scanAll();

  ASSERT_TRUE(waitForOutcome(f.qrs(), blank));
  EXPECT_EQ(f.qrs().state().phase(), QrsPhase::busy);
  EXPECT_FALSE(scan.isFinished());
  EXPECT_EQ(*f.qrs().state().outcomes().find(hello)->kind(), QrContentKind::url);
  EXPECT_EQ(f.qrs().state().outcomes().find(wifi), nullptr);

  slow.release();
  waitFor(scan);
  const QrsState& s = f.qrs().state();
  EXPECT_EQ(s.phase(), QrsPhase::ready);
  ASSERT_EQ(s.outcomes().size(), 3);
  EXPECT_EQ(s.outcomes().values()[0].path(), hello);
  EXPECT_EQ(s.outcomes().values()[2].path(), wifi);
}

// Stop ends the batch without waiting for the file being read: what was
// read stays, the rest has no outcome, and the next batch runs as usual.
TEST(QrsControllerScan, StopKeepsWhatWasReadAndLeavesTheRestUnread) {
  const QString hello = fixture("hello.png");
  const QString blank = fixture("blank.png");
  const QString wifi = fixture("wifi.png");
  Fixture f;
  HeldScanner slow(blank);
  f.qrs().setScanner(slow.scanner());
  f.qrs().addFiles({hello, blank, wifi});
  QSignalSpy stopping(&f.qrs(), &QrsController::stoppingChanged);
  const QFuture<void> scan = f.qrs().scanAll();
  ASSERT_TRUE(waitForOutcome(f.qrs(), hello));

  f.qrs().stop();
  EXPECT_TRUE(f.qrs().stopping());
  waitFor(scan);
  const QrsState& s = f.qrs().state();
  EXPECT_EQ(s.phase(), QrsPhase::ready);
  EXPECT_FALSE(f.qrs().stopping());
  EXPECT_EQ(stopping.count(), 2);
  ASSERT_EQ(s.outcomes().size(), 1);
  EXPECT_NE(s.outcomes().find(hello), nullptr);
  EXPECT_EQ(s.outcomes().find(blank), nullptr);
  EXPECT_EQ(s.outcomes().find(wifi), nullptr);
  EXPECT_FALSE(s.leftUnread(hello));
  EXPECT_TRUE(s.leftUnread(blank));
  EXPECT_TRUE(s.leftUnread(wifi));

  // Once read, a file is no longer one the stop left.
  slow.release();
  waitFor(f.qrs().scanFiles({blank}));
  EXPECT_FALSE(f.qrs().state().leftUnread(blank));
  EXPECT_TRUE(f.qrs().state().leftUnread(wifi));
}

// The real worker ends a stopped batch too, however much of it was left.
TEST(QrsControllerScan, AStoppedBatchOfTheRealWorkerEnds) {
  Fixture f;
  QStringList many;
  for (int i = 0; i < 200; ++i) many.append(fixture("hello.png") + QStringLiteral("?%1").arg(i));
  f.qrs().addFiles(many);
  const QFuture<void> scan = f.qrs().scanAll();
  f.qrs().stop();
  waitFor(scan);
  EXPECT_EQ(f.qrs().state().phase(), QrsPhase::ready);
  EXPECT_LE(f.qrs().state().outcomes().size(), 200);
}

// Only the files without an outcome are read again; the others keep theirs,
// and scanAll still reads everything.
TEST(QrsControllerScan, ScanUnreadReadsOnlyFilesWithoutAnOutcome) {
  const QString hello = fixture("hello.png");
  const QString blank = fixture("blank.png");
  const QString wifi = fixture("wifi.png");
  Fixture f;
  HeldScanner reader(QString{});
  f.qrs().setScanner(reader.scanner());
  f.qrs().addFiles({hello, blank});
  EXPECT_EQ(f.qrs().unreadCount(), 2);
  waitFor(f.qrs().scanAll());
  EXPECT_EQ(f.qrs().unreadCount(), 0);
  EXPECT_TRUE(f.qrs().scanUnread().isFinished());  // nothing to read
  f.qrs().addFiles({wifi});
  EXPECT_EQ(f.qrs().unreadCount(), 1);

  waitFor(f.qrs().scanUnread());
  ASSERT_EQ(reader.batches->size(), 2);
  EXPECT_EQ(reader.batches->at(1), QStringList{wifi});
  const QrsState& s = f.qrs().state();
  ASSERT_EQ(s.outcomes().size(), 3);
  EXPECT_EQ(*s.outcomes().find(wifi)->kind(), QrContentKind::wifi);
  EXPECT_EQ(f.qrs().unreadCount(), 0);

  waitFor(f.qrs().scanAll());
  EXPECT_EQ(reader.batches->at(2), (QStringList{hello, blank, wifi}));
}

TEST(QrsControllerScan, EmptyListCompletesAtOnceAndChangesNothing) {
  Fixture f;
  QSignalSpy published(&f.qrs(), &QrsController::stateChanged);
  EXPECT_TRUE(f.qrs().scanAll().isFinished());
  EXPECT_EQ(f.qrs().state().phase(), QrsPhase::idle);
  EXPECT_EQ(published.count(), 0);
}

TEST(QrsControllerScan, StoredDuplicatesShareOneOutcome) {
  const QString hello = fixture("hello.png");
  Fixture f("[\"" + hello + "\",\"" + fixture("blank.png") + "\",\"" + hello + "\"]");
  waitFor(f.qrs().scanAll());
  const auto& outcomes = f.qrs().state().outcomes();
  ASSERT_EQ(outcomes.size(), 2);
  EXPECT_EQ(outcomes.values()[0].path(), hello);
}

// A new image is read on its own: every other outcome stands as it was, and
// a path the list does not hold is not scanned.
TEST(QrsControllerScan, ScanningSomeFilesKeepsTheOtherOutcomes) {
  const QString hello = fixture("hello.png");
  const QString blank = fixture("blank.png");
  const QString wifi = fixture("wifi.png");
  Fixture f;
  f.qrs().addFiles({hello, blank});
  waitFor(f.qrs().scanAll());
  const ScanOutcome before = *f.qrs().state().outcomes().find(hello);
  f.qrs().addFiles({wifi});
  waitFor(f.qrs().scanFiles({wifi, "/not/listed.png"}));
  const QrsState& s = f.qrs().state();
  EXPECT_EQ(s.phase(), QrsPhase::ready);
  ASSERT_EQ(s.outcomes().size(), 3);
  EXPECT_EQ(*s.outcomes().find(wifi)->kind(), QrContentKind::wifi);
  EXPECT_EQ(s.outcomes().find(hello)->text(), before.text());
  EXPECT_EQ(s.outcomes().find("/not/listed.png"), nullptr);
  EXPECT_TRUE(f.qrs().scanFiles({"/not/listed.png"}).isFinished());
}

// Undo puts a list back as it was, in its order and with its outcomes, and
// keeps what was added since.
TEST(QrsControllerFiles, RestoresAListWithItsOutcomes) {
  const QString hello = fixture("hello.png");
  const QString blank = fixture("blank.png");
  Fixture f;
  f.qrs().addFiles({hello, blank});
  waitFor(f.qrs().scanAll());
  const QrsState before = f.qrs().state();
  f.qrs().removeFile(hello);
  f.qrs().addFiles({"/new.png"});
  f.qrs().restoreFiles(before.files(), before.outcomes());
  EXPECT_EQ(f.qrs().state().files(), (QStringList{hello, blank, "/new.png"}));
  EXPECT_EQ(*f.qrs().state().outcomes().find(hello)->kind(), QrContentKind::url);
  // Stored at once, like every change of the list.
  EXPECT_EQ(QrsController::decodeFiles(f.settings->files()), f.qrs().state().files());
}

TEST(QrsControllerRestart, BringsBackTheListInOrderUnscanned) {
  QTemporaryDir dir;
  const QStringList files{fixture("hello.png"), "C:\\x\\Zoë.png", fixture("blank.png")};
  {
    auto store = std::make_shared<ambrel::JsonSettingsService>(dir.path());
    ambrel::ProviderContainer container;
    container.overrideWith<ambrel::SettingsService>(ambrel::settingsServiceProvider, store);
    auto& qrs = container.read(qrsProvider);
    qrs.addFiles(files);
    waitFor(qrs.scanAll());
    ASSERT_EQ(qrs.state().phase(), QrsPhase::ready);
  }  // the store waits for its queued writes when it goes
  auto store = std::make_shared<ambrel::JsonSettingsService>(dir.path());
  ambrel::ProviderContainer container;
  container.overrideWith<ambrel::SettingsService>(ambrel::settingsServiceProvider, store);
  const auto& state = container.read(qrsProvider).state();
  EXPECT_EQ(state.files(), files);
  EXPECT_TRUE(state.outcomes().isEmpty());
  EXPECT_EQ(state.phase(), QrsPhase::idle);
}

}  // namespace
