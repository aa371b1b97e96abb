#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringList>

namespace pelmaro_host {

// The name one running instance listens on: one per settings folder (so one
// per user, and tests with folders of their own never meet), in the user's
// private runtime folder where the system has one.
QString instanceName(const QString& settingsFolder);

// Hands `arguments` to the instance listening on `name` and waits for it to
// take them; false when none listens (or it did not answer in time), and this
// start goes on as the instance.
bool handOver(const QString& name, const QStringList& arguments);

// The listening side: every start handed over arrives as received().
class SingleInstance : public QObject {
  Q_OBJECT
 public:
  explicit SingleInstance(QObject* parent = nullptr);

  // Listens on `name`, taking it over from an instance that ended without
  // cleaning up; false when another one listens there now (or, with the
  // reason in errorString(), when the name cannot be had).
  bool listen(const QString& name);
  QString errorString() const { return server_.errorString(); }

 Q_SIGNALS:
  void received(const QStringList& arguments);

 private:
  void accept();

  QLocalServer server_;
};

}  // namespace pelmaro_host
