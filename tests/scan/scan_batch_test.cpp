#include <gtest/gtest.h>

#include "fixture_path.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QThread>
#include <QtTest/QTest>
#include <algorithm>
#include <memory>

#include "logic/operations/scan_ops.h"

using namespace pelmaro;

namespace {

struct Expected {
  const char* file;
  const char* text;   // or nullptr
  const char* error;  // or nullptr
};

const Expected kMix[] = {
    {"hello.png", "https://example.com/hello", nullptr},
    {"note.txt", nullptr, "unsupported"},
    {"blank.png", nullptr, "noqr"},
    {"rescue-inverted.png", "https://example.com/rescue", nullptr},
    {"no-such-file.png", nullptr, "missing"},
    {"latin1.png", "Café crème brûlée", nullptr},
    {"truncated.png", nullptr, "unsupported"},
};

// A batch several times longer than the worker count, with every kind of
// outcome, comes back complete and in list order while the watcher on the
// interface thread sees the progress climb to the batch's length.
TEST(ScanBatch, LongMixedBatchIsCompleteInOrderAndReportsProgress) {
  QStringList paths;
  QList<const Expected*> expected;
  const int rounds = 3 * std::max(2, QThread::idealThreadCount());
  for (int round = 0; round < rounds; ++round) {
    for (const Expected& e : kMix) {
      paths.append(fixture(e.file));
      expected.append(&e);
    }
  }

  QFutureWatcher<QList<ScanOutcome>> watcher;
  QList<int> progress;
  int maximum = -1;
  QObject::connect(&watcher, &QFutureWatcherBase::progressValueChanged,
                   [&](int value) { progress.append(value); });
  QObject::connect(&watcher, &QFutureWatcherBase::progressRangeChanged,
                   [&](int, int max) { maximum = max; });
  watcher.setFuture(ScanOps::scan(paths));
  ASSERT_TRUE(QTest::qWaitFor([&] { return watcher.isFinished(); }, 60000));
  QCoreApplication::processEvents();

  const QList<ScanOutcome> outcomes = watcher.result();
  ASSERT_EQ(outcomes.size(), paths.size());
  for (int i = 0; i < paths.size(); ++i) {
    const ScanOutcome& o = outcomes[i];
    EXPECT_EQ(o.path(), paths[i]);
    if (expected[i]->text) {
      ASSERT_TRUE(o.isSuccess()) << paths[i].toStdString();
      EXPECT_EQ(*o.text(), QString::fromUtf8(expected[i]->text));
    } else {
      ASSERT_TRUE(o.error()) << paths[i].toStdString();
      EXPECT_EQ(*o.error(), QString::fromUtf8(expected[i]->error));
    }
  }
  EXPECT_EQ(maximum, paths.size());
  ASSERT_FALSE(progress.isEmpty());
  EXPECT_EQ(progress.last(), paths.size());
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
}

// The feed is handed every outcome the future ends with, each once.
TEST(ScanBatch, TheFeedGetsEachOutcomeAsItIsMade) {
  QStringList paths;
  for (const Expected& e : kMix) paths.append(fixture(e.file));
  paths.append(fixture("hello.png"));  // listed twice: delivered twice
  auto feed = std::make_shared<BatchFeed>();
  auto future = ScanOps::scan(paths, CodeFormats::qrOnly(), feed);
  future.waitForFinished();
  QStringList delivered;
  for (const ScanOutcome& o : feed->take()) delivered.append(o.path());
  EXPECT_EQ(delivered.size(), paths.size());
  std::sort(delivered.begin(), delivered.end());
  std::sort(paths.begin(), paths.end());
  EXPECT_EQ(delivered, paths);
  EXPECT_TRUE(feed->take().isEmpty());
}

// A batch whose feed is stopped before it starts reads nothing.
TEST(ScanBatch, AStoppedFeedStartsNoFile) {
  auto feed = std::make_shared<BatchFeed>();
  feed->stop();
  auto future =
      ScanOps::scan({fixture("hello.png"), fixture("blank.png")}, CodeFormats::qrOnly(), feed);
  future.waitForFinished();
  EXPECT_TRUE(future.result().isEmpty());
  EXPECT_TRUE(feed->take().isEmpty());
}

TEST(ScanBatch, EmptyBatchFinishesWithAnEmptyRange) {
  auto future = ScanOps::scan({});
  future.waitForFinished();
  EXPECT_TRUE(future.result().isEmpty());
  EXPECT_EQ(future.progressMaximum(), 0);
}

}  // namespace
