#pragma once

#include <QString>

// The generated image fixture called `name`.
inline QString fixture(const char* name) {
  return QStringLiteral(PELMARO_FIXTURE_DIR "/") + QLatin1String(name);
}
