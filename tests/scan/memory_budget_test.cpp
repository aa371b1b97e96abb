#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <optional>
#include <thread>

#include "logic/decode/memory_budget.h"

using namespace pelmaro;
using namespace std::chrono_literals;

namespace {

// Asks for a lease on a thread of its own and keeps it until told to end it.
class Asker {
 public:
  Asker(MemoryBudget& budget, qint64 bytes)
      : thread_([this, &budget, bytes, ended = end_.get_future()] {
          MemoryBudget::Lease lease = budget.acquire(bytes);
          granted_.set_value();
          ended.wait();
        }) {}
  ~Asker() { end(); }

  // Only ever waits long enough to see a lease that is granted at once; a
  // lease that should wait can only look granted too late, never too early.
  bool granted() { return grantedFuture_.wait_for(200ms) == std::future_status::ready; }
  bool grantedInTheEnd() { return grantedFuture_.wait_for(60s) == std::future_status::ready; }

  void end() {
    if (!thread_.joinable()) return;
    end_.set_value();
    thread_.join();
  }

 private:
  std::promise<void> granted_;
  std::future<void> grantedFuture_ = granted_.get_future();
  std::promise<void> end_;
  std::thread thread_;
};

// Waits until `count` askers stand in the queue, so that their order is known.
bool queued(const MemoryBudget& budget, int count) {
  for (int i = 0; i < 6000 && budget.waiting() < count; ++i) std::this_thread::sleep_for(10ms);
  return budget.waiting() == count;
}

TEST(MemoryBudget, LeasesThatFitAreGrantedAtOnceAndGivenBackWhenTheyEnd) {
  MemoryBudget budget(100);
  {
    const MemoryBudget::Lease a = budget.acquire(60);
    const MemoryBudget::Lease b = budget.acquire(40);
    EXPECT_EQ(a.bytes() + b.bytes(), 100);
    EXPECT_EQ(budget.held(), 100);
  }
  EXPECT_EQ(budget.held(), 0);
}

TEST(MemoryBudget, ALeaseThatDoesNotFitWaitsForAnEarlierOneToEnd) {
  MemoryBudget budget(100);
  std::optional<MemoryBudget::Lease> held = budget.acquire(70);
  Asker asker(budget, 50);
  EXPECT_FALSE(asker.granted());
  held.reset();
  EXPECT_TRUE(asker.grantedInTheEnd());
  EXPECT_EQ(budget.held(), 50);
}

TEST(MemoryBudget, ALeaseLargerThanTheWholeBudgetRunsAlone) {
  MemoryBudget budget(100);
  std::optional<MemoryBudget::Lease> small = budget.acquire(10);
  Asker large(budget, 500);
  EXPECT_FALSE(large.granted());
  small.reset();
  ASSERT_TRUE(large.grantedInTheEnd());
  EXPECT_EQ(budget.held(), 500);

  Asker next(budget, 1);
  EXPECT_FALSE(next.granted());
  large.end();
  EXPECT_TRUE(next.grantedInTheEnd());
}

TEST(MemoryBudget, ASmallLeaseDoesNotOvertakeALargeOneThatWaits) {
  MemoryBudget budget(100);
  std::optional<MemoryBudget::Lease> held = budget.acquire(70);
  Asker large(budget, 50);
  ASSERT_TRUE(queued(budget, 1));
  Asker small(budget, 10);  // would fit beside the 70, but comes second
  ASSERT_TRUE(queued(budget, 2));
  EXPECT_FALSE(small.granted());
  held.reset();
  EXPECT_TRUE(large.grantedInTheEnd());
  EXPECT_TRUE(small.grantedInTheEnd());
  EXPECT_EQ(budget.held(), 60);
}

TEST(MemoryBudget, ExtendingALeaseCountsAtOnceAndMakesOthersWait) {
  MemoryBudget budget(100);
  std::optional<MemoryBudget::Lease> held = budget.acquire(60);
  held->extendTo(90);
  held->extendTo(30);  // never shrinks
  EXPECT_EQ(held->bytes(), 90);
  EXPECT_EQ(budget.held(), 90);
  Asker asker(budget, 20);
  EXPECT_FALSE(asker.granted());
  held.reset();
  EXPECT_TRUE(asker.grantedInTheEnd());
}

TEST(MemoryBudget, AMovedLeaseIsGivenBackOnce) {
  MemoryBudget budget(100);
  {
    MemoryBudget::Lease a = budget.acquire(30);
    MemoryBudget::Lease b = std::move(a);
    MemoryBudget::Lease c = budget.acquire(20);
    c = std::move(b);  // c's own 20 go back here
    EXPECT_EQ(budget.held(), 30);
  }
  EXPECT_EQ(budget.held(), 0);
  MemoryBudget::Lease none;
  none.extendTo(50);  // a lease of no budget counts nothing
  EXPECT_EQ(budget.held(), 0);
}

}  // namespace
