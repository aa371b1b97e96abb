#pragma once

#include <QString>
#include <QStringList>

namespace pelmaro_host {

// How one file dialog ended, whichever dialog it was.
struct DialogAnswer {
  enum class Status {
    picked,
    cancelled,
    // This dialog could not be shown at all; another may be tried.
    unavailable,
  };
  Status status = Status::cancelled;
  QStringList paths;
  // The type group the user had chosen, -1 when unknown.
  int group = -1;
  QString error;  // why it was unavailable
};

}  // namespace pelmaro_host
