#include "platform/os/text.h"

#include <gtest/gtest.h>

namespace ambrel::os {
namespace {

TEST(Trimmed, RemovesUnicodeWhiteSpaceAtBothEndsOnly) {
  struct Case {
    std::u16string in, out;
  };
  const Case cases[] = {
      {u"", u""},
      {u"de", u"de"},
      {u" \t\r\n de \v\f", u"de"},
      {u"\u00A0\u3000ja\u2003\u202F", u"ja"},
      {u"pt BR", u"pt BR"},
      {u"\u200Bde", u"\u200Bde"},  // a zero-width space is not white space
      {u"   ", u""},
  };
  for (const Case& c : cases) EXPECT_EQ(trimmed(c.in), c.out);
}

}  // namespace
}  // namespace ambrel::os
