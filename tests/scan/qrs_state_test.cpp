#include <gtest/gtest.h>

#include "logic/models/qrs_state.h"

using namespace pelmaro;

namespace {

TEST(QrsState, CopyWithReplacesOnlyWhatItIsGiven) {
  OutcomeMap outcomes;
  outcomes.put(ScanOutcome::failure("a", pelmaro::ScanFailure::noCode));
  const QrsState state({"a", "b"}, outcomes, QrsPhase::ready);

  const QrsState same = state.copyWith();
  EXPECT_EQ(same.files(), state.files());
  EXPECT_EQ(same.outcomes().size(), 1);
  EXPECT_EQ(same.phase(), QrsPhase::ready);

  const QrsState busy = state.copyWith(std::nullopt, std::nullopt, QrsPhase::busy);
  EXPECT_EQ(busy.phase(), QrsPhase::busy);
  EXPECT_TRUE(busy.sharesFilesWith(state));
  EXPECT_TRUE(busy.sharesOutcomesWith(state));
  EXPECT_EQ(state.phase(), QrsPhase::ready);

  const QrsState cleared = state.copyWith(QStringList{}, OutcomeMap{});
  EXPECT_TRUE(cleared.files().isEmpty());
  EXPECT_TRUE(cleared.outcomes().isEmpty());
  EXPECT_EQ(state.files().size(), 2);
}

TEST(OutcomeMap, KeepsInsertionOrderAndReplacesInPlace) {
  OutcomeMap map;
  map.put(ScanOutcome::failure("a", pelmaro::ScanFailure::noCode));
  map.put(ScanOutcome::failure("b", pelmaro::ScanFailure::missing));
  map.put(ScanOutcome::success("a", "t", QrContentKind::text));
  ASSERT_EQ(map.size(), 2);
  EXPECT_EQ(map.values()[0].path(), "a");
  EXPECT_TRUE(map.values()[0].isSuccess());
  EXPECT_EQ(map.values()[1].path(), "b");

  map.remove("a");
  map.remove("B");  // exact keys only
  ASSERT_EQ(map.size(), 1);
  ASSERT_NE(map.find("b"), nullptr);
  EXPECT_EQ(*map.find("b")->error(), "missing");
  EXPECT_EQ(map.find("a"), nullptr);
}

}  // namespace
