#include "frame_test_support.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include "engine_window.h"

namespace frame_test {

StartedFrame::StartedFrame(const QString& startLocale)
    : StartedProgram(dataDir.path(), startLocale, QRect(10, 10, 1280, 720),
                     [](QQmlEngine& engine, QQuickWindow& window) {
                       pelmaro_host::registerNativePlugins(engine, window);
                       return ambrel::AmbrelBootstrap::run(
                           engine, window,
                           ambrel::AmbrelBootstrap::homeFromUrl(QUrl(
                               QStringLiteral("qrc:/qt/qml/Ambrel/AmbrelPlaceholderHome.qml"))));
                     }) {}

QString StartedFrame::settingsPath() const {
  return QDir(dataDir.path()).filePath(QStringLiteral("pelmaro/settings.json"));
}

QByteArray StartedFrame::settingsText() const {
  QFile file(settingsPath());
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace frame_test
