#pragma once

#include <QString>
#include <QTemporaryDir>

#include "started_program.h"

namespace frame_test {

using test_support::Made;
using test_support::makeFromSource;
using test_support::settle;

// Holds the settings folder, made before the program that uses it.
struct DataFolder {
  QTemporaryDir dataDir;
};

// The frame started as the program starts it, in a hidden window with the
// host's native services, settings in a fresh temporary folder and the
// frame's own placeholder as the home screen.
class StartedFrame : private DataFolder, public test_support::StartedProgram {
 public:
  explicit StartedFrame(const QString& startLocale = QStringLiteral("en"));

  using DataFolder::dataDir;
  QString settingsPath() const;
  QByteArray settingsText() const;
};

}  // namespace frame_test
