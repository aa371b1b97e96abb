#include "platform/start_at_login.h"

#include <QDir>
#include <QFile>
#include <algorithm>

#include "platform/whole_file.h"

#ifdef _WIN32
#include "platform/os/login_start.h"
#endif

namespace ambrel {

QString desktopExecArgument(const QString& argument) {
  static const QString specials = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`%");
  const bool plain =
      !argument.isEmpty() &&
      std::none_of(argument.begin(), argument.end(), [](QChar c) { return specials.contains(c); });
  if (plain) return argument;
  QString quoted = QStringLiteral("\"");
  for (QChar c : argument) {
    if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += u'\\';
    quoted += c;
    if (c == u'%') quoted += u'%';
  }
  return quoted + u'"';
}

#ifdef _WIN32

bool setStartAtLogin(bool on, const QString& name, const QString& program,
                     const QStringList& arguments, const QString&) {
  QString command;
  if (on) {
    command = u'"' + QDir::toNativeSeparators(program) + u'"';
    for (const QString& argument : arguments) command += u' ' + argument;
  }
  return !os::setLoginStartCommand(name.toStdWString(), command.toStdWString());
}

#else

bool setStartAtLogin(bool on, const QString& name, const QString& program,
                     const QStringList& arguments, const QString& autostartFolder) {
  const QString path = QDir(autostartFolder).filePath(name + QStringLiteral(".desktop"));
  if (!on) return !QFile::exists(path) || QFile::remove(path);
  if (!QDir().mkpath(autostartFolder)) return false;
  QString exec = desktopExecArgument(program);
  for (const QString& argument : arguments) exec += u' ' + desktopExecArgument(argument);
  const QByteArray text = QStringLiteral(
                              "[Desktop Entry]\n"
                              "Type=Application\n"
                              "Name=Pelmaro\n"
                              "Icon=%1\n"
                              "Exec=%2\n"
                              "Terminal=false\n"
                              "X-GNOME-Autostart-enabled=true\n")
                              .arg(name, exec)
                              .toUtf8();
  // Every byte or nothing: a short write is a failure, never an empty entry.
  return !saveWhole(path, text);
}

#endif

}  // namespace ambrel
