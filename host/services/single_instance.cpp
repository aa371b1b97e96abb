#include "services/single_instance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>

namespace pelmaro_host {

namespace {

// Bumped when what a start sends changes, so that an older instance refuses
// the message instead of misreading it.
constexpr quint32 kMessageVersion = 1;
// A running instance answers at once; one that hangs must not keep a second
// start from coming up on its own for long.
constexpr int kAnswerMs = 3000;
constexpr char kTaken = 'k';

}  // namespace

QString instanceName(const QString& settingsFolder) {
  QString folder = QFileInfo(settingsFolder).absoluteFilePath();
#ifdef _WIN32
  folder = folder.toLower();  // the same folder under any spelling
#endif
  const QString hash = QString::fromLatin1(
      QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
  const QString name = QStringLiteral("pelmaro-") + hash;
#ifndef _WIN32
  // Only the user may enter the runtime folder; /tmp, Qt's fallback for a
  // bare name, is shared by everyone.
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) return QDir(runtime).filePath(name);
#endif
  return name;
}

bool handOver(const QString& name, const QStringList& arguments) {
  QLocalSocket socket;
  socket.connectToServer(name);
  if (!socket.waitForConnected(kAnswerMs)) return false;
  QByteArray message;
  QDataStream out(&message, QIODevice::WriteOnly);
  out << kMessageVersion << arguments;
  QDataStream framed(&socket);
  framed << message;
  if (!socket.waitForBytesWritten(kAnswerMs)) return false;
  // Taken only once the instance says so: one that was ending as this start
  // came would drop the arguments.
  while (socket.bytesAvailable() < 1) {
    if (!socket.waitForReadyRead(kAnswerMs)) return false;
  }
  char answer = 0;
  return socket.getChar(&answer) && answer == kTaken;
}

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::accept);
}

bool SingleInstance::listen(const QString& name) {
  // Qt puts a socket with access options in place by renaming it over
  // whatever is there, so a running instance must be asked first. A socket
  // file that nobody answers on was left by one that crashed.
  QLocalSocket probe;
  probe.connectToServer(name);
  if (probe.waitForConnected(kAnswerMs)) {
    probe.abort();
    return false;
  }
  QLocalServer::removeServer(name);
  return server_.listen(name);
}

void SingleInstance::accept() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      QDataStream in(socket);
      in.startTransaction();
      QByteArray message;
      in >> message;
      if (!in.commitTransaction()) return;  // more bytes to come
      QDataStream fields(message);
      quint32 version = 0;
      QStringList arguments;
      fields >> version >> arguments;
      if (fields.status() != QDataStream::Ok || version != kMessageVersion) {
        socket->abort();
        return;
      }
      socket->putChar(kTaken);
      socket->flush();
      socket->disconnectFromServer();
      Q_EMIT received(arguments);
    });
  }
}

}  // namespace pelmaro_host
