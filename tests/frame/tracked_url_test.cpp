#include <gtest/gtest.h>

#include "app/open_url.h"
#include "app/tracked_url.h"

namespace {

struct EncodingCase {
  const char* value;
  const char* encoded;
};

class QueryComponentTest : public testing::TestWithParam<EncodingCase> {};

TEST_P(QueryComponentTest, EncodesAsAFormQuery) {
  EXPECT_EQ(ambrel::ambrelQueryComponent(QString::fromUtf8(GetParam().value)),
            QString::fromLatin1(GetParam().encoded));
}

INSTANTIATE_TEST_SUITE_P(
    Table, QueryComponentTest,
    testing::Values(EncodingCase{"pelmaro", "pelmaro"}, EncodingCase{"v0.1.0", "v0.1.0"},
                    EncodingCase{"a-b.c_d~e", "a-b.c_d~e"}, EncodingCase{"two words", "two+words"},
                    EncodingCase{"a+b&c=d?", "a%2Bb%26c%3Dd%3F"},
                    EncodingCase{"/:#%", "%2F%3A%23%25"}, EncodingCase{"é", "%C3%A9"},
                    EncodingCase{"日本", "%E6%97%A5%E6%9C%AC"}, EncodingCase{"😀", "%F0%9F%98%80"},
                    EncodingCase{"", ""}));

struct TrackedCase {
  const char* url;
  const char* medium;
  const char* expected;
};

class TrackedUrlTest : public testing::TestWithParam<TrackedCase> {};

TEST_P(TrackedUrlTest, AppendsTheCampaign) {
  EXPECT_EQ(ambrel::ambrelTrackedUrl(QString::fromUtf8(GetParam().url),
                                     QString::fromUtf8(GetParam().medium), u"pelmaro", u"0.1.0"),
            QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Table, TrackedUrlTest,
    testing::Values(
        TrackedCase{"https://ambrel.app", "about",
                    "https://ambrel.app?utm_source=pelmaro&utm_medium=about&utm_campaign=v0.1.0"},
        TrackedCase{"https://ambrel.app/", "about",
                    "https://ambrel.app/?utm_source=pelmaro&utm_medium=about&utm_campaign=v0.1.0"},
        TrackedCase{"https://ambrel.app/x?a=1", "footer",
                    "https://ambrel.app/x?a=1&utm_source=pelmaro&utm_medium=footer&utm_campaign=v0."
                    "1.0"},
        TrackedCase{"https://ambrel.app", "side panel",
                    "https://ambrel.app?utm_source=pelmaro&utm_medium=side+panel&utm_campaign=v0.1."
                    "0"}));

struct FeedbackCase {
  const char* website;
  const char* code;
  const char* expected;
};

class FeedbackUrlTest : public testing::TestWithParam<FeedbackCase> {};

TEST_P(FeedbackUrlTest, BuildsThePagePerLanguage) {
  EXPECT_EQ(ambrel::ambrelFeedbackUrl(QString::fromUtf8(GetParam().website),
                                      QString::fromUtf8(GetParam().code)),
            QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Table, FeedbackUrlTest,
    testing::Values(FeedbackCase{"https://ambrel.app", "en", "https://ambrel.app/feedback/"},
                    FeedbackCase{"https://ambrel.app/", "en", "https://ambrel.app/feedback/"},
                    FeedbackCase{"https://ambrel.app//", "de", "https://ambrel.app/de/feedback/"},
                    FeedbackCase{"https://ambrel.app", "ja", "https://ambrel.app/ja/feedback/"}));

}  // namespace
