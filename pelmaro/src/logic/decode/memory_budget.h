#pragma once

#include <QtGlobal>
#include <condition_variable>
#include <mutex>

namespace pelmaro {

// Bytes of working memory that the images of one batch share. Each image
// takes its share before a pixel of it is decoded and gives it back when it is
// done, so large images wait for one another instead of every worker holding
// one at once. Shares are handed out in the order asked for; an image that
// needs more than the whole budget waits until nothing else is held and then
// runs alone.
class MemoryBudget {
 public:
  // A share of the budget, given back when the lease ends.
  class Lease {
   public:
    Lease() = default;
    Lease(Lease&& other) noexcept;
    Lease& operator=(Lease&& other) noexcept;
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    ~Lease();

    qint64 bytes() const { return bytes_; }

    // Counts more bytes as held, without waiting: for memory that turns out
    // to be needed only once it is already taken. Never shrinks the share.
    void extendTo(qint64 bytes);

   private:
    friend class MemoryBudget;
    Lease(MemoryBudget* budget, qint64 bytes) : budget_(budget), bytes_(bytes) {}
    void giveBack();

    MemoryBudget* budget_ = nullptr;
    qint64 bytes_ = 0;
  };

  explicit MemoryBudget(qint64 capacity) : capacity_(capacity) {}
  MemoryBudget(const MemoryBudget&) = delete;
  MemoryBudget& operator=(const MemoryBudget&) = delete;

  // Waits until `bytes` fit beside what the earlier leases hold, or until
  // nothing is held when they exceed the whole budget, and takes them. A
  // thread must end its own lease before it asks for the next one.
  Lease acquire(qint64 bytes);

  qint64 capacity() const { return capacity_; }
  qint64 held() const;
  // How many asked for a lease and wait for it.
  int waiting() const;

 private:
  void release(qint64 bytes);
  void add(qint64 bytes);

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  const qint64 capacity_;
  qint64 held_ = 0;
  quint64 nextTicket_ = 0;
  quint64 serving_ = 0;
};

}  // namespace pelmaro
