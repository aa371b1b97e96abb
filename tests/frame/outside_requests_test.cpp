#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>
#include <QtTest/QTest>

#include "services/outside_requests.h"
#include "services/single_instance.h"

// How a start's arguments become requests, and how a later start hands them
// to the running instance.

namespace {

using pelmaro_host::StartRequest;

TEST(OutsideRequests, ArgumentsAreACaptureAndAbsolutePaths) {
  struct Case {
    QStringList arguments;
    QStringList files;
    bool capture;
    QStringList unknown;
    bool tray = false;
  };
  // A root the system takes for absolute: "/" here, a drive on Windows.
  const auto at = [](const char* path) { return QDir::rootPath() + QLatin1String(path); };
  const Case cases[] = {
      {{}, {}, false, {}},
      {{"a.png", "sub/../b.pdf", at("abs/c.jpg")},
       {at("work/a.png"), at("work/b.pdf"), at("abs/c.jpg")},
       false,
       {}},
      {{"--capture"}, {}, true, {}},
      {{"--capture", "x.png", "--frobnicate"}, {at("work/x.png")}, true, {"--frobnicate"}},
      {{"--tray"}, {}, false, {}, true},
      // After "--" a name may start with a dash; "-" alone is a name anyway.
      {{"--", "--capture", "-"}, {at("work/--capture"), at("work/-")}, false, {}},
      {{""}, {}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const StartRequest r = pelmaro_host::startRequestOf(c.arguments, at("work"));
    EXPECT_EQ(r.files, c.files);
    EXPECT_EQ(r.capture, c.capture);
    EXPECT_EQ(r.unknownOptions, c.unknown);
    EXPECT_EQ(r.tray, c.tray);
    // What a later start sends reads back the same in the running one.
    const StartRequest again =
        pelmaro_host::startRequestOf(pelmaro_host::argumentsOf(r), at("elsewhere"));
    EXPECT_EQ(again.files, r.files);
    EXPECT_EQ(again.capture, r.capture);
    EXPECT_EQ(again.tray, r.tray);
  }
}

// handOver() blocks as a second start does, so it runs beside the event loop
// that serves the instance.
bool handOverWhileServing(const QString& name, const QStringList& arguments) {
  QFuture<bool> sent = QtConcurrent::run(pelmaro_host::handOver, name, arguments);
  EXPECT_TRUE(QTest::qWaitFor([&] { return sent.isFinished(); }, 15000));
  return sent.result();
}

TEST(OutsideRequests, ALaterStartHandsItsArgumentsToTheRunningOne) {
  QTemporaryDir folder;
  const QString name = folder.filePath(QStringLiteral("instance"));
  EXPECT_FALSE(pelmaro_host::handOver(name, {QStringLiteral("--capture")}));

  pelmaro_host::SingleInstance running;
  ASSERT_TRUE(running.listen(name)) << running.errorString().toStdString();
  QSignalSpy received(&running, &pelmaro_host::SingleInstance::received);
  const QStringList arguments{QStringLiteral("--capture"), QStringLiteral("--"),
                              QStringLiteral("/photos/ü ß.png")};
  EXPECT_TRUE(handOverWhileServing(name, arguments));
  ASSERT_EQ(received.size(), 1);
  EXPECT_EQ(received.at(0).at(0).toStringList(), arguments);

  // A second instance on the same name is refused while the first runs.
  pelmaro_host::SingleInstance second;
  EXPECT_FALSE(second.listen(name));
}

TEST(OutsideRequests, ASocketLeftByACrashIsTakenOver) {
  QTemporaryDir folder;
  const QString name = folder.filePath(QStringLiteral("instance"));
  QFile left(name);
  ASSERT_TRUE(left.open(QIODevice::WriteOnly));  // nobody listens behind it
  left.close();
  pelmaro_host::SingleInstance running;
  ASSERT_TRUE(running.listen(name)) << running.errorString().toStdString();
  QSignalSpy received(&running, &pelmaro_host::SingleInstance::received);
  EXPECT_TRUE(handOverWhileServing(name, {QStringLiteral("--capture")}));
  EXPECT_EQ(received.size(), 1);
}

TEST(OutsideRequests, TheInstanceNameFollowsTheSettingsFolder) {
  const QString a = pelmaro_host::instanceName(QStringLiteral("/home/u/.config/Ambrel/pelmaro"));
  EXPECT_EQ(a, pelmaro_host::instanceName(QStringLiteral("/home/u/.config/Ambrel/pelmaro")));
  EXPECT_NE(a, pelmaro_host::instanceName(QStringLiteral("/tmp/test-data/pelmaro")));
  EXPECT_TRUE(QFileInfo(a).fileName().startsWith(QStringLiteral("pelmaro-")));
}

}  // namespace
