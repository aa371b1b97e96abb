#include "logic/decode/memory_budget.h"

#include <algorithm>
#include <utility>

namespace pelmaro {

MemoryBudget::Lease::Lease(Lease&& other) noexcept
    : budget_(std::exchange(other.budget_, nullptr)), bytes_(std::exchange(other.bytes_, 0)) {}

MemoryBudget::Lease& MemoryBudget::Lease::operator=(Lease&& other) noexcept {
  if (this != &other) {
    giveBack();
    budget_ = std::exchange(other.budget_, nullptr);
    bytes_ = std::exchange(other.bytes_, 0);
  }
  return *this;
}

MemoryBudget::Lease::~Lease() { giveBack(); }

void MemoryBudget::Lease::extendTo(qint64 bytes) {
  if (!budget_ || bytes <= bytes_) return;
  budget_->add(bytes - bytes_);
  bytes_ = bytes;
}

void MemoryBudget::Lease::giveBack() {
  if (budget_) budget_->release(bytes_);
  budget_ = nullptr;
  bytes_ = 0;
}

MemoryBudget::Lease MemoryBudget::acquire(qint64 bytes) {
  bytes = std::max<qint64>(bytes, 0);
  std::unique_lock lock(mutex_);
  // First come, first served: a large image at the head of the queue is not
  // overtaken for ever by small ones that would each still fit.
  const quint64 ticket = nextTicket_++;
  changed_.wait(lock,
                [&] { return serving_ == ticket && (held_ == 0 || held_ + bytes <= capacity_); });
  held_ += bytes;
  ++serving_;
  lock.unlock();
  changed_.notify_all();
  return Lease(this, bytes);
}

qint64 MemoryBudget::held() const {
  const std::lock_guard lock(mutex_);
  return held_;
}

int MemoryBudget::waiting() const {
  const std::lock_guard lock(mutex_);
  return static_cast<int>(nextTicket_ - serving_);
}

void MemoryBudget::release(qint64 bytes) {
  {
    const std::lock_guard lock(mutex_);
    held_ -= bytes;
  }
  changed_.notify_all();
}

void MemoryBudget::add(qint64 bytes) {
  const std::lock_guard lock(mutex_);
  held_ += bytes;
}

}  // namespace pelmaro
