#include "ui/home_view/list_undo.h"

#include <QSet>

#include "di/qrs_controller.h"

namespace pelmaro {

ListUndo::ListUndo(QrsController& controller, QObject* parent)
    : QObject(parent), controller_(controller) {
  expiry_.setSingleShot(true);
  expiry_.setInterval(kHoldMs);
  connect(&expiry_, &QTimer::timeout, this, &ListUndo::letGo);
}

void ListUndo::remember() {
  const bool had = available();
  before_ = controller_.state();
  expiry_.start();
  // What the earlier removal took is gone for good now.
  if (had) Q_EMIT released();
  Q_EMIT availableChanged();
}

bool ListUndo::undo() {
  if (!before_ || controller_.busy()) return false;
  const QrsState before = *before_;
  before_.reset();
  expiry_.stop();
  controller_.restoreFiles(before.files(), before.outcomes());
  Q_EMIT availableChanged();
  return true;
}

QStringList ListUndo::held() const {
  if (!before_) return {};
  const QStringList& now = controller_.state().files();
  const QSet<QString> listed(now.begin(), now.end());
  QStringList gone;
  for (const QString& path : before_->files()) {
    if (!listed.contains(path)) gone.append(path);
  }
  return gone;
}

void ListUndo::letGo() {
  if (!before_) return;
  before_.reset();
  Q_EMIT released();
  Q_EMIT availableChanged();
}

}  // namespace pelmaro
