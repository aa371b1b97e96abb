#include <gtest/gtest.h>

#include "logic/models/classify_qr.h"

using pelmaro::classifyQr;
using pelmaro::QrContentKind;

namespace {

struct Case {
  const char16_t* text;
  QrContentKind kind;
};

void PrintTo(const Case& c, std::ostream* os) { *os << QString::fromUtf16(c.text).toStdString(); }

class ClassifyQr : public testing::TestWithParam<Case> {};

TEST_P(ClassifyQr, GivesTheKindOfThePrefix) {
  const QString text = QString::fromUtf16(GetParam().text);
  EXPECT_EQ(classifyQr(text), GetParam().kind) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Prefixes, ClassifyQr,
    testing::Values(
        Case{u"http://a.b", QrContentKind::url}, Case{u"https://a.b", QrContentKind::url},
        Case{u"  HTTPS://EXAMPLE.COM", QrContentKind::url},
        Case{u"\uFEFF\u3000\u00A0\t\nhttp://x", QrContentKind::url},
        Case{u"\u2028\u205F\u1680https://x", QrContentKind::url},
        Case{u"WIFI:S:net;;", QrContentKind::wifi}, Case{u"MAILTO:a@b.c", QrContentKind::email},
        Case{u"TEL:+1", QrContentKind::phone}, Case{u"SMS:+1", QrContentKind::phone},
        Case{u"SMSTO:+1:hi", QrContentKind::text}, Case{u"mailto a@b.c", QrContentKind::text},
        Case{u"geo:1,2", QrContentKind::text}, Case{u"BEGIN:VCARD", QrContentKind::text},
        Case{u"www.example.com", QrContentKind::text}, Case{u"   \t ", QrContentKind::text},
        Case{u"", QrContentKind::text},
        // A zero-width space is not white space, so it hides the prefix.
        Case{u"\u200Bhttp://x", QrContentKind::text}, Case{u"http:/x", QrContentKind::text}));

TEST(ClassifyQrNames, EveryKindHasItsName) {
  EXPECT_EQ(pelmaro::qrContentKindName(QrContentKind::url), "url");
  EXPECT_EQ(pelmaro::qrContentKindName(QrContentKind::wifi), "wifi");
  EXPECT_EQ(pelmaro::qrContentKindName(QrContentKind::email), "email");
  EXPECT_EQ(pelmaro::qrContentKindName(QrContentKind::phone), "phone");
  EXPECT_EQ(pelmaro::qrContentKindName(QrContentKind::text), "text");
}

}  // namespace
