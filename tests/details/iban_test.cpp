/*
 * Checks two helpers for bank account numbers: one that accepts or refuses a compact IBAN, and one
 * that spaces it out for reading. They are tested apart, and the grouped form the second produces
 * is one the first refuses, so validation has to come before grouping.
 */
#include <gtest/gtest.h>

#include <QString>

#include "logic/details/iban.h"

namespace {

struct IbanCase {
  const char16_t* iban;
  bool valid;
};

class IsValidIban : public testing::TestWithParam<IbanCase> {};

TEST_P(IsValidIban, ChecksCountryLengthAndMod97) {
  // The IBAN is added to the message because gtest would print the struct as bytes.
  EXPECT_EQ(pelmaro::isValidIban(QString::fromUtf16(GetParam().iban)), GetParam().valid)
      << QString::fromUtf16(GetParam().iban).toStdString();
}

// BE72000000001616 passes because moving BE72 to the end and writing B as 11 and E as 14 gives
// 1616111472, which leaves 1 when divided by 97.
INSTANTIATE_TEST_SUITE_P(
    Samples, IsValidIban,
    testing::Values(IbanCase{u"DE89370400440532013000", true},
                    IbanCase{u"de89370400440532013000", true},
                    IbanCase{u"GB82WEST12345698765432", true}, IbanCase{u"BE72000000001616", true},
                    IbanCase{u"CH9300762011623852957", true},
                    IbanCase{u"MT84MALT011000012345MTLCAST001S", true},
                    IbanCase{u"DE89370400440532013001", false},       // one digit off
                    IbanCase{u"DE98370400440532013000", false},       // check digits swapped
                    IbanCase{u"DE89 3704 0044 0532 0130 00", false},  // grouped, not compact
                    IbanCase{u"8989370400440532013000", false},       // no country letters
                    IbanCase{u"DEXX370400440532013000", false},
                    IbanCase{u"NO938601111794", false},                        // 14 characters
                    IbanCase{u"DE8937040044053201300012345678901234", false},  // 36 characters
                    IbanCase{u"DE89370400440532013ä00", false}, IbanCase{u"", false}));

// No space trails a full last group, and a shorter rest stands alone, as the 00 after five groups.
TEST(GroupedByFour, SplitsAfterEveryFourthCharacter) {
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"DE89370400440532013000", u"DE89 3704 0044 0532 0130 00"},
      {u"BE72000000001616", u"BE72 0000 0000 1616"},
      {u"ABC", u"ABC"},
      {u"", u""},
  };
  for (const auto& [compact, grouped] : cases) {
    EXPECT_EQ(pelmaro::groupedByFour(QString::fromUtf16(compact)), QString::fromUtf16(grouped));
  }
}

}  // namespace
