#pragma once

#include <QSet>
#include <QStringList>
#include <memory>
#include <optional>

#include "logic/models/outcome_map.h"

namespace pelmaro {

enum class QrsPhase { idle, busy, ready };

// The scanner's whole state. Immutable: copyWith makes a new record and shares
// the fields it does not replace.
class QrsState {
 public:
  QrsState()
      : files_(std::make_shared<const QStringList>()),
        outcomes_(std::make_shared<const OutcomeMap>()) {}
  QrsState(QStringList files, OutcomeMap outcomes, QrsPhase phase)
      : files_(std::make_shared<const QStringList>(std::move(files))),
        outcomes_(std::make_shared<const OutcomeMap>(std::move(outcomes))),
        phase_(phase) {}

  const QStringList& files() const { return *files_; }
  const OutcomeMap& outcomes() const { return *outcomes_; }
  QrsPhase phase() const { return phase_; }
  // Listed files that a stopped batch was to read and did not reach: they
  // have no outcome, and say they were not read rather than look new.
  bool leftUnread(const QString& path) const { return unread_ && unread_->contains(path); }
  QrsState withUnread(QSet<QString> unread) const {
    QrsState next = *this;
    next.unread_ =
        unread.isEmpty() ? nullptr : std::make_shared<const QSet<QString>>(std::move(unread));
    return next;
  }
  const QSet<QString>& unread() const {
    static const QSet<QString> none;
    return unread_ ? *unread_ : none;
  }

  QrsState copyWith(std::optional<QStringList> files = std::nullopt,
                    std::optional<OutcomeMap> outcomes = std::nullopt,
                    std::optional<QrsPhase> phase = std::nullopt) const {
    QrsState next = *this;
    if (files) next.files_ = std::make_shared<const QStringList>(std::move(*files));
    if (outcomes) next.outcomes_ = std::make_shared<const OutcomeMap>(std::move(*outcomes));
    if (phase) next.phase_ = *phase;
    return next;
  }

  // Whether two states share the same field objects (a copyWith that left them).
  bool sharesFilesWith(const QrsState& other) const { return files_ == other.files_; }
  bool sharesOutcomesWith(const QrsState& other) const { return outcomes_ == other.outcomes_; }
  bool sharesUnreadWith(const QrsState& other) const { return unread_ == other.unread_; }

 private:
  std::shared_ptr<const QStringList> files_;
  std::shared_ptr<const OutcomeMap> outcomes_;
  QrsPhase phase_ = QrsPhase::idle;
  std::shared_ptr<const QSet<QString>> unread_;
};

}  // namespace pelmaro
