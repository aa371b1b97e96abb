#pragma once

#include <QStringList>
#include <functional>

#include "app/ambrel_bootstrap.h"

class QQmlEngine;
class QQuickWindow;

namespace pelmaro_host {

// The app's entry routine: given the engine, the window and the command-line
// arguments (which reach the app as outside requests instead), it starts the
// interface.
using AppEntry =
    std::function<ambrel::AmbrelRunResult(QQmlEngine&, QQuickWindow&, const QStringList&)>;

// Creates the window hidden at (10, 10), 1280 x 720, titled "pelmaro", runs
// `entry`, shows the window once it has content and runs the event loop.
// With an `instance` name, later starts reach this one through it and the
// system-wide capture shortcut is taken; `arguments` (files, `--capture`)
// reach the app as the first of those requests. Returns 0 after the window
// is closed, 1 (with a line on stderr) when the root component cannot be
// created. Needs a QGuiApplication.
int runHost(const AppEntry& entry, const QStringList& arguments, const QString& instance = {});

}  // namespace pelmaro_host
