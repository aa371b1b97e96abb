#pragma once

#include <QString>
#include <QStringList>

namespace ambrel {

// Has the desktop start `program` with `arguments` when the user logs in
// (`on`), or no longer: on Windows the value `name` of the user's Run key, on
// other systems the XDG autostart entry `<name>.desktop` in
// `autostartFolder`. False when that could not be written; nothing is left
// half written.
bool setStartAtLogin(bool on, const QString& name, const QString& program,
                     const QStringList& arguments, const QString& autostartFolder);

// A command line's argument as a desktop entry's Exec key needs it: quoted
// where it holds spaces or specials, with the quote, backquote, dollar and
// backslash escaped inside, and a percent sign doubled.
QString desktopExecArgument(const QString& argument);

}  // namespace ambrel
