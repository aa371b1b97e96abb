#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <optional>

#include "logic/models/qrs_state.h"

namespace pelmaro {

class QrsController;

// Keeps the list as it was before the last removal or clear, for a while,
// so that one click loses nothing: undo() puts it back.
class ListUndo : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(bool available READ available NOTIFY availableChanged)

 public:
  // How long a removal can be undone: as long as its message shows.
  static constexpr int kHoldMs = 10000;

  explicit ListUndo(QrsController& controller, QObject* parent = nullptr);

  bool available() const { return before_.has_value(); }
  // The list is about to lose files: keeps it as it is now, in place of any
  // earlier one, whose files are then let go.
  void remember();
  // Puts back the files the last removal took, with their outcomes; false
  // when there is nothing to undo or a batch runs.
  Q_INVOKABLE bool undo();
  // The files a removal took that undo() may still bring back.
  QStringList held() const;
  // The undo runs out now, as it does by itself after kHoldMs.
  void letGo();

 Q_SIGNALS:
  void availableChanged();
  // Files that left the list can no longer come back.
  void released();

 private:
  QrsController& controller_;
  std::optional<QrsState> before_;
  QTimer expiry_;
};

}  // namespace pelmaro
