// The details pane's texts in every language: each type and field the payload
// readers name has its own text, the fixed texts are filled, and the two
// templates carry their host once.
#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QString>
#include <string>
#include <vector>

#include "all_texts.h"
#include "app/ambrel_locale.h"
#include "l10n/detail_texts.h"

namespace {

using namespace Qt::StringLiterals;
using ambrel::AmbrelLocale;
using pelmaro::DetailTexts;
using texts_test::codeOf;
using texts_test::NamedText;

// The keys as the payload readers name them, a row to a kind of payload.
// clang-format off
const QStringList kTypes{
    u"wifi"_s, u"contact"_s, u"event"_s, u"geo"_s, u"sms"_s, u"email"_s, u"phone"_s,
    u"otp"_s, u"otp-migration"_s, u"payment-epc"_s, u"payment-swiss"_s, u"url"_s, u"text"_s,
    u"product"_s, u"gs1"_s, u"boarding-pass"_s};

const QStringList kFields{
    u"ssid"_s, u"security"_s, u"password"_s, u"hidden"_s, u"eapMethod"_s, u"identity"_s, u"anonymousIdentity"_s, u"phase2Method"_s,
    u"name"_s, u"organisation"_s, u"title"_s, u"phone"_s, u"email"_s, u"address"_s, u"url"_s, u"birthday"_s, u"note"_s,
    u"summary"_s, u"start"_s, u"end"_s, u"location"_s, u"description"_s,
    u"latitude"_s, u"longitude"_s, u"altitude"_s, u"query"_s,
    u"number"_s, u"body"_s, u"to"_s, u"cc"_s, u"bcc"_s, u"subject"_s,
    u"otpType"_s, u"issuer"_s, u"account"_s, u"secret"_s, u"algorithm"_s, u"digits"_s, u"period"_s, u"counter"_s, u"batchNumber"_s, u"batchCount"_s,
    u"bic"_s, u"iban"_s, u"amount"_s, u"currency"_s, u"purpose"_s, u"reference"_s, u"text"_s, u"information"_s,
    u"creditorName"_s, u"creditorAddress"_s, u"debtorName"_s, u"debtorAddress"_s, u"referenceType"_s, u"message"_s, u"billingInformation"_s, u"alternativeProcedure"_s,
    u"gtin"_s, u"checkDigit"_s, u"addOn"_s, u"prefix"_s, u"isbn"_s,
    u"sscc"_s, u"content"_s, u"batch"_s, u"productionDate"_s, u"packagingDate"_s, u"bestBefore"_s, u"sellBy"_s, u"expiry"_s, u"variant"_s, u"serial"_s,
    u"quantity"_s, u"netWeightKg"_s, u"netVolumeL"_s, u"price"_s, u"priceWithCurrency"_s, u"orderNumber"_s, u"shipTo"_s, u"countryOfOrigin"_s, u"ai"_s,
    u"passenger"_s, u"bookingReference"_s, u"origin"_s, u"destination"_s, u"carrier"_s, u"flight"_s, u"date"_s, u"cabin"_s, u"seat"_s, u"sequence"_s};
// clang-format on

const QString kHost = u"example.com"_s;

// Every text of a language's set, the templates filled with kHost.
std::vector<NamedText> allTexts(const DetailTexts& texts) {
  std::vector<NamedText> all;
  const QMetaObject& meta = DetailTexts::staticMetaObject;
  for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
    all.push_back({meta.property(i).name(), meta.property(i).read(&texts).toString()});
  }
  all.push_back({"warnUserInfo", texts.warnUserInfo(kHost)});
  all.push_back({"warnMixedScripts", texts.warnMixedScripts(kHost)});
  for (const QString& type : kTypes) {
    all.push_back({"typeName(" + type.toStdString() + ")", texts.typeName(type)});
  }
  for (const QString& key : kFields) {
    all.push_back({"fieldLabel(" + key.toStdString() + ")", texts.fieldLabel(key)});
  }
  return all;
}

TEST(DetailTexts, EveryTypeAndFieldHasItsOwnText) {
  for (AmbrelLocale locale : ambrel::kAllLocales) {
    const DetailTexts& texts = pelmaro::detailTextsFor(locale);
    SCOPED_TRACE(codeOf(locale));
    for (const QString& type : kTypes) {
      EXPECT_FALSE(texts.typeName(type).isEmpty()) << type.toStdString();
      EXPECT_NE(texts.typeName(type), type) << type.toStdString();
    }
    for (const QString& key : kFields) {
      EXPECT_FALSE(texts.fieldLabel(key).isEmpty()) << key.toStdString();
      EXPECT_NE(texts.fieldLabel(key), key) << key.toStdString();
    }
    EXPECT_EQ(texts.typeName(u"unknownType"_s), u"unknownType"_s);
    EXPECT_EQ(texts.fieldLabel(u"unknownField"_s), u"unknownField"_s);
    EXPECT_TRUE(texts.typeName(u"wifi"_s).contains(u"Wi-Fi"_s));
  }
}

TEST(DetailTexts, TemplatesTakeTheHostOnce) {
  for (AmbrelLocale locale : ambrel::kAllLocales) {
    const DetailTexts& texts = pelmaro::detailTextsFor(locale);
    SCOPED_TRACE(codeOf(locale));
    for (const QString& text : {texts.warnUserInfo(kHost), texts.warnMixedScripts(kHost)}) {
      EXPECT_EQ(text.count(kHost), 1) << text.toStdString();
      EXPECT_FALSE(text.contains(u'%')) << text.toStdString();
    }
  }
}

TEST(DetailTexts, TextsAreFilledTrimmedAndUseTheEllipsisCharacter) {
  for (AmbrelLocale locale : ambrel::kAllLocales) {
    for (const NamedText& t : allTexts(pelmaro::detailTextsFor(locale))) {
      SCOPED_TRACE(codeOf(locale) + " " + t.member);
      EXPECT_FALSE(t.text.isEmpty());
      EXPECT_EQ(t.text, t.text.trimmed());
      EXPECT_FALSE(t.text.contains(u"..."_s));
    }
    EXPECT_TRUE(pelmaro::detailTextsFor(locale).openLink().endsWith(QChar(0x2026)))
        << codeOf(locale);
  }
}

TEST(DetailTexts, TranslatedSetsAreNotEnglish) {
  const QString english = pelmaro::detailTextsFor(AmbrelLocale::en).confirmOpenTitle();
  for (AmbrelLocale locale : {AmbrelLocale::de, AmbrelLocale::ja}) {
    EXPECT_NE(pelmaro::detailTextsFor(locale).confirmOpenTitle(), english) << codeOf(locale);
  }
}

}  // namespace
