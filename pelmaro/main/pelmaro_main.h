#pragma once

#include "app/ambrel_bootstrap.h"

class QQmlEngine;
class QQuickWindow;

namespace pelmaro {

// Runs once before the entry routine: checks the app-side part of the
// file-open dialog. A failure is reported on the console and the start goes on.
void registerPlugins(const QQmlEngine& engine);

// The app's entry routine: hands the home screen to the frame's start-up.
ambrel::AmbrelRunResult main(QQmlEngine& engine, QQuickWindow& window);

}  // namespace pelmaro
