#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

#include "logic/models/scan_outcome.h"

namespace pelmaro {

// Outcomes keyed by exact path, iterating in insertion order. Putting a path
// that is already present replaces its outcome in place.
class OutcomeMap {
 public:
  void put(const ScanOutcome& outcome) {
    if (auto it = index_.constFind(outcome.path()); it != index_.cend()) {
      items_[*it] = outcome;
      return;
    }
    index_.insert(outcome.path(), items_.size());
    items_.append(outcome);
  }

  void remove(const QString& path) {
    auto it = index_.find(path);
    if (it == index_.end()) return;
    const qsizetype at = *it;
    index_.erase(it);
    items_.removeAt(at);
    for (auto& i : index_) {
      if (i > at) --i;
    }
  }

  const ScanOutcome* find(const QString& path) const {
    auto it = index_.constFind(path);
    return it == index_.cend() ? nullptr : &items_[*it];
  }

  qsizetype size() const { return items_.size(); }
  bool isEmpty() const { return items_.isEmpty(); }
  const QList<ScanOutcome>& values() const { return items_; }

 private:
  QList<ScanOutcome> items_;
  QHash<QString, qsizetype> index_;
};

}  // namespace pelmaro
