#pragma once

#include <QStringList>

#include "ambrel_bootstrap.h"

class QQmlEngine;
class QQuickWindow;

namespace pelmaro_host {

// The app's entry routine, which hands the home screen to the frame's start-up.
ambrel::AmbrelRunResult runApp(QQmlEngine& engine, QQuickWindow& window,
                               const QStringList& arguments);

}  // namespace pelmaro_host
