// The details pane's texts in Japanese.
#include "l10n/detail_texts_languages.h"

namespace pelmaro {
namespace {

// Each text stays whole on one line, as the translators wrote it.
// clang-format off
const QHash<QString, QString> kTypeNames{
    {QStringLiteral("wifi"), QStringLiteral("Wi-Fi ネットワーク")},
    {QStringLiteral("contact"), QStringLiteral("連絡先")},
    {QStringLiteral("event"), QStringLiteral("カレンダーの予定")},
    {QStringLiteral("geo"), QStringLiteral("位置情報")},
    {QStringLiteral("sms"), QStringLiteral("SMS")},
    {QStringLiteral("email"), QStringLiteral("メール")},
    {QStringLiteral("phone"), QStringLiteral("電話番号")},
    {QStringLiteral("otp"), QStringLiteral("ワンタイムパスワード")},
    {QStringLiteral("otp-migration"), QStringLiteral("認証アプリのエクスポート")},
    {QStringLiteral("payment-epc"), QStringLiteral("SEPA 送金")},
    {QStringLiteral("payment-swiss"), QStringLiteral("スイス QR 請求書")},
    {QStringLiteral("url"), QStringLiteral("リンク")},
    {QStringLiteral("text"), QStringLiteral("テキスト")},
    {QStringLiteral("product"), QStringLiteral("商品コード")},
    {QStringLiteral("gs1"), QStringLiteral("GS1 データ")},
    {QStringLiteral("boarding-pass"), QStringLiteral("搭乗券")},
};

// Some labels carry the unit, so the value shown beside them must be a bare number in that unit:
// "period" is in seconds (秒), "netWeightKg" in kilograms and "netVolumeL" in litres. A value of 30
// under "period" reads as thirty seconds, and one given in milliseconds would be wrong by a factor
// of a thousand. Entry order has no effect on the display, because QHash keeps none; the grouping
// only helps people find a key. A key added here needs its counterpart in the other language
// tables too.
const QHash<QString, QString> kFieldLabels{
    {QStringLiteral("ssid"), QStringLiteral("ネットワーク名")},
    {QStringLiteral("security"), QStringLiteral("セキュリティ")},
    {QStringLiteral("password"), QStringLiteral("パスワード")},
    {QStringLiteral("hidden"), QStringLiteral("非公開ネットワーク")},
    {QStringLiteral("eapMethod"), QStringLiteral("EAP 方式")},
    {QStringLiteral("identity"), QStringLiteral("ID")},
    {QStringLiteral("anonymousIdentity"), QStringLiteral("匿名 ID")},
    {QStringLiteral("phase2Method"), QStringLiteral("フェーズ 2 の方式")},
    {QStringLiteral("name"), QStringLiteral("名前")},
    {QStringLiteral("organisation"), QStringLiteral("組織")},
    {QStringLiteral("title"), QStringLiteral("役職")},
    {QStringLiteral("phone"), QStringLiteral("電話")},
    {QStringLiteral("email"), QStringLiteral("メール")},
    {QStringLiteral("address"), QStringLiteral("住所")},
    {QStringLiteral("url"), QStringLiteral("ウェブアドレス")},
    {QStringLiteral("birthday"), QStringLiteral("誕生日")},
    {QStringLiteral("note"), QStringLiteral("メモ")},
    {QStringLiteral("summary"), QStringLiteral("予定")},
    {QStringLiteral("start"), QStringLiteral("開始")},
    {QStringLiteral("end"), QStringLiteral("終了")},
    {QStringLiteral("location"), QStringLiteral("場所")},
    {QStringLiteral("description"), QStringLiteral("説明")},
    {QStringLiteral("latitude"), QStringLiteral("緯度")},
    {QStringLiteral("longitude"), QStringLiteral("経度")},
    {QStringLiteral("altitude"), QStringLiteral("高度")},
    {QStringLiteral("query"), QStringLiteral("検索")},
    {QStringLiteral("number"), QStringLiteral("番号")},
    {QStringLiteral("body"), QStringLiteral("メッセージ")},
    {QStringLiteral("to"), QStringLiteral("宛先")},
    {QStringLiteral("cc"), QStringLiteral("CC")},
    {QStringLiteral("bcc"), QStringLiteral("BCC")},
    {QStringLiteral("subject"), QStringLiteral("件名")},
    {QStringLiteral("otpType"), QStringLiteral("種類")},
    {QStringLiteral("issuer"), QStringLiteral("発行元")},
    {QStringLiteral("account"), QStringLiteral("アカウント")},
    {QStringLiteral("secret"), QStringLiteral("秘密鍵")},
    {QStringLiteral("algorithm"), QStringLiteral("アルゴリズム")},
    {QStringLiteral("digits"), QStringLiteral("桁数")},
    {QStringLiteral("period"), QStringLiteral("周期（秒）")},
    {QStringLiteral("counter"), QStringLiteral("カウンター")},
    {QStringLiteral("batchNumber"), QStringLiteral("パート")},
    {QStringLiteral("batchCount"), QStringLiteral("パート数")},
    {QStringLiteral("bic"), QStringLiteral("BIC")},
    {QStringLiteral("iban"), QStringLiteral("IBAN")},
    {QStringLiteral("amount"), QStringLiteral("金額")},
    {QStringLiteral("currency"), QStringLiteral("通貨")},
    {QStringLiteral("purpose"), QStringLiteral("目的コード")},
    {QStringLiteral("reference"), QStringLiteral("参照番号")},
    {QStringLiteral("text"), QStringLiteral("摘要")},
    {QStringLiteral("information"), QStringLiteral("情報")},
    {QStringLiteral("creditorName"), QStringLiteral("受取人")},
    {QStringLiteral("creditorAddress"), QStringLiteral("受取人の住所")},
    {QStringLiteral("debtorName"), QStringLiteral("支払人")},
    {QStringLiteral("debtorAddress"), QStringLiteral("支払人の住所")},
    {QStringLiteral("referenceType"), QStringLiteral("参照番号の種類")},
    {QStringLiteral("message"), QStringLiteral("メッセージ")},
    {QStringLiteral("billingInformation"), QStringLiteral("請求情報")},
    {QStringLiteral("alternativeProcedure"), QStringLiteral("代替手続き")},
    {QStringLiteral("gtin"), QStringLiteral("GTIN")},
    {QStringLiteral("checkDigit"), QStringLiteral("チェックデジット")},
    {QStringLiteral("addOn"), QStringLiteral("アドオン")},
    {QStringLiteral("prefix"), QStringLiteral("GS1 プレフィックス")},
    {QStringLiteral("isbn"), QStringLiteral("ISBN")},
    {QStringLiteral("sscc"), QStringLiteral("SSCC")},
    {QStringLiteral("content"), QStringLiteral("内容物の GTIN")},
    {QStringLiteral("batch"), QStringLiteral("ロット番号")},
    {QStringLiteral("productionDate"), QStringLiteral("製造日")},
    {QStringLiteral("packagingDate"), QStringLiteral("包装日")},
    {QStringLiteral("bestBefore"), QStringLiteral("賞味期限")},
    {QStringLiteral("sellBy"), QStringLiteral("販売期限")},
    {QStringLiteral("expiry"), QStringLiteral("有効期限")},
    {QStringLiteral("variant"), QStringLiteral("バリエーション")},
    {QStringLiteral("serial"), QStringLiteral("シリアル番号")},
    {QStringLiteral("quantity"), QStringLiteral("数量")},
    {QStringLiteral("netWeightKg"), QStringLiteral("正味重量（kg）")},
    {QStringLiteral("netVolumeL"), QStringLiteral("正味容量（L）")},
    {QStringLiteral("price"), QStringLiteral("価格")},
    {QStringLiteral("priceWithCurrency"), QStringLiteral("価格と通貨")},
    {QStringLiteral("orderNumber"), QStringLiteral("注文番号")},
    {QStringLiteral("shipTo"), QStringLiteral("配送先（GLN）")},
    {QStringLiteral("countryOfOrigin"), QStringLiteral("原産国")},
    {QStringLiteral("ai"), QStringLiteral("その他のデータ")},
    {QStringLiteral("passenger"), QStringLiteral("搭乗者")},
    {QStringLiteral("bookingReference"), QStringLiteral("予約番号")},
    {QStringLiteral("origin"), QStringLiteral("出発地")},
    {QStringLiteral("destination"), QStringLiteral("到着地")},
    {QStringLiteral("carrier"), QStringLiteral("航空会社")},
    {QStringLiteral("flight"), QStringLiteral("便名")},
    {QStringLiteral("date"), QStringLiteral("搭乗日")},
    {QStringLiteral("cabin"), QStringLiteral("クラス")},
    {QStringLiteral("seat"), QStringLiteral("座席")},
    {QStringLiteral("sequence"), QStringLiteral("シーケンス番号")},
};

// Sentences end in the polite です・ます style, while buttons are bare nouns or dictionary forms such
// as 開く; new texts should follow the same split. With no members to change, the const methods only
// read literals and the finished tables, so using the single instance from several places needs no
// locking here.
class DetailTextsJa final : public DetailTexts {
 public:
  QString detailsTitle() const override { return QStringLiteral("詳細"); }
  QString closeDetails() const override { return QStringLiteral("詳細を閉じる"); }
  // 表示 and 非表示 name the action the button will perform, not the present state of the field. The
  // caller should thus ask for this one while the value is hidden and for hideSecret while it is
  // visible.
  QString showSecret() const override { return QStringLiteral("表示"); }
  QString hideSecret() const override { return QStringLiteral("非表示"); }
  QString copyField() const override { return QStringLiteral("コピー"); }
  // Shares the verb 開く with confirmOpen, and the trailing ellipsis is the sole difference between
  // the button that leads to the question and the one that answers it.
  QString openLink() const override { return QStringLiteral("開く…"); }
  QString confirmOpenTitle() const override { return QStringLiteral("このアドレスを開きますか？"); }
  QString confirmOpen() const override { return QStringLiteral("開く"); }
  QString cancel() const override { return QStringLiteral("キャンセル"); }
  QString warnPlainHttp() const override { return QStringLiteral("このリンクは暗号化されていません（http）。ネットワーク上の第三者が送信内容を読み取ったり改ざんしたりできます。"); }
  QString warnIpHost() const override { return QStringLiteral("このアドレスはサイト名ではなく、数値の IP アドレスを指しています。"); }
  // Takes no length and measures nothing: whether an address outgrows the window depends on the
  // window, which only the caller knows.
  QString warnLongAddress() const override { return QStringLiteral("このアドレスはウィンドウより長いため、開く前に最後まで確認してください。"); }
  // Japanese word order puts the host in the middle, before です, and arg handles that because it
  // replaces the marker wherever it stands. For "mise.example" the second sentence becomes
  // "このリンクが開くのは mise.example です。" The spaces around %1 are part of the text and keep the Latin
  // letters of the host apart from the Japanese ones.
  QString warnUserInfo(const QString& host) const override { return QStringLiteral("「@」より前の部分はサイトではありません。このリンクが開くのは %1 です。").arg(host); }
  // Only one arg call is made, so percent signs within the inserted name are left as they are.
  // Chaining a second call would scan the already inserted name for markers as well; a text with
  // two values should pass both to a single arg call.
  QString warnMixedScripts(const QString& asciiHost) const override { return QStringLiteral("サイト名に複数の文字体系が混在しています。単純な形式は %1 です。").arg(asciiHost); }
  // Says that other letters were made to resemble Latin ones, which can be true of a name in a
  // single script. Keep it distinct from warnMixedScripts, whose sentence speaks of several
  // scripts in one name.
  QString warnLookAlike(const QString& asciiHost) const override { return QStringLiteral("サイト名にラテン文字に似せた別の文字が使われています。単純な形式は %1 です。").arg(asciiHost); }
  // Types and fields have separate tables since a shared key may need another word: "url" is リンク
  // here but ウェブアドレス through fieldLabel, and "phone" is 電話番号 here but 電話 there.
  QString typeName(const QString& type) const override { return lookedUp(kTypeNames, type); }
  // Adds no fallback of its own, so a key spelled differently from the table, such as "checkdigit"
  // for "checkDigit", gets whatever lookedUp gives for a missing entry.
  QString fieldLabel(const QString& key) const override { return lookedUp(kFieldLabels, key); }
};
// clang-format on

}  // namespace

// The only name in this file that other files can link to. Code choosing a language works with the
// DetailTexts reference it returns and needs no knowledge of the class behind it.
const DetailTexts& detailTextsJa() {
  // A function-local static lives until the program ends, which is what makes returning a
  // reference to it valid. As an ordinary local it would be gone by the time the caller used the
  // reference.
  static const DetailTextsJa texts;
  return texts;
}

}  // namespace pelmaro
