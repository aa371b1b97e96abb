// The details pane's texts in Korean.
#include "l10n/detail_texts_languages.h"

namespace pelmaro {
namespace {

// Each text stays whole on one line, as the translators wrote it.
// clang-format off
const QHash<QString, QString> kTypeNames{
    {QStringLiteral("wifi"), QStringLiteral("Wi-Fi 네트워크")},
    {QStringLiteral("contact"), QStringLiteral("연락처")},
    {QStringLiteral("event"), QStringLiteral("캘린더 일정")},
    {QStringLiteral("geo"), QStringLiteral("위치")},
    {QStringLiteral("sms"), QStringLiteral("문자 메시지")},
    {QStringLiteral("email"), QStringLiteral("이메일")},
    {QStringLiteral("phone"), QStringLiteral("전화번호")},
    {QStringLiteral("otp"), QStringLiteral("일회용 비밀번호")},
    {QStringLiteral("otp-migration"), QStringLiteral("인증 앱 내보내기")},
    {QStringLiteral("payment-epc"), QStringLiteral("SEPA 계좌 이체")},
    {QStringLiteral("payment-swiss"), QStringLiteral("스위스 QR 청구서")},
    {QStringLiteral("url"), QStringLiteral("링크")},
    {QStringLiteral("text"), QStringLiteral("텍스트")},
    {QStringLiteral("product"), QStringLiteral("상품 코드")},
    {QStringLiteral("gs1"), QStringLiteral("GS1 데이터")},
    {QStringLiteral("boarding-pass"), QStringLiteral("탑승권")},
};

// Labels are fitted to the context a key comes from, and some are narrower than the key suggests.
// "sequence" reads 체크인 순번, the check-in order of a passenger, and "date" reads 탑승일, the boarding
// day, so neither suits a general sequence or date. "cc" is 참조 and "reference" is 참조 번호, which
// differ only by the added word for number; shortening the latter would make a payment reference
// look like a copy recipient. Listing a key twice compiles, but the later label wins.
const QHash<QString, QString> kFieldLabels{
    {QStringLiteral("ssid"), QStringLiteral("네트워크 이름")},
    {QStringLiteral("security"), QStringLiteral("보안")},
    {QStringLiteral("password"), QStringLiteral("비밀번호")},
    {QStringLiteral("hidden"), QStringLiteral("숨겨진 네트워크")},
    {QStringLiteral("eapMethod"), QStringLiteral("EAP 방식")},
    {QStringLiteral("identity"), QStringLiteral("ID")},
    {QStringLiteral("anonymousIdentity"), QStringLiteral("익명 ID")},
    {QStringLiteral("phase2Method"), QStringLiteral("2단계 방식")},
    {QStringLiteral("name"), QStringLiteral("이름")},
    {QStringLiteral("organisation"), QStringLiteral("조직")},
    {QStringLiteral("title"), QStringLiteral("직함")},
    {QStringLiteral("phone"), QStringLiteral("전화")},
    {QStringLiteral("email"), QStringLiteral("이메일")},
    {QStringLiteral("address"), QStringLiteral("주소")},
    {QStringLiteral("url"), QStringLiteral("웹 주소")},
    {QStringLiteral("birthday"), QStringLiteral("생일")},
    {QStringLiteral("note"), QStringLiteral("메모")},
    {QStringLiteral("summary"), QStringLiteral("일정")},
    {QStringLiteral("start"), QStringLiteral("시작")},
    {QStringLiteral("end"), QStringLiteral("종료")},
    {QStringLiteral("location"), QStringLiteral("장소")},
    {QStringLiteral("description"), QStringLiteral("설명")},
    {QStringLiteral("latitude"), QStringLiteral("위도")},
    {QStringLiteral("longitude"), QStringLiteral("경도")},
    {QStringLiteral("altitude"), QStringLiteral("고도")},
    {QStringLiteral("query"), QStringLiteral("검색")},
    {QStringLiteral("number"), QStringLiteral("번호")},
    {QStringLiteral("body"), QStringLiteral("메시지")},
    {QStringLiteral("to"), QStringLiteral("받는 사람")},
    {QStringLiteral("cc"), QStringLiteral("참조")},
    {QStringLiteral("bcc"), QStringLiteral("숨은 참조")},
    {QStringLiteral("subject"), QStringLiteral("제목")},
    {QStringLiteral("otpType"), QStringLiteral("종류")},
    {QStringLiteral("issuer"), QStringLiteral("발급자")},
    {QStringLiteral("account"), QStringLiteral("계정")},
    {QStringLiteral("secret"), QStringLiteral("비밀 키")},
    {QStringLiteral("algorithm"), QStringLiteral("알고리즘")},
    {QStringLiteral("digits"), QStringLiteral("자릿수")},
    {QStringLiteral("period"), QStringLiteral("주기(초)")},
    {QStringLiteral("counter"), QStringLiteral("카운터")},
    {QStringLiteral("batchNumber"), QStringLiteral("부분")},
    {QStringLiteral("batchCount"), QStringLiteral("전체 부분 수")},
    {QStringLiteral("bic"), QStringLiteral("BIC")},
    {QStringLiteral("iban"), QStringLiteral("IBAN")},
    {QStringLiteral("amount"), QStringLiteral("금액")},
    {QStringLiteral("currency"), QStringLiteral("통화")},
    {QStringLiteral("purpose"), QStringLiteral("목적 코드")},
    {QStringLiteral("reference"), QStringLiteral("참조 번호")},
    {QStringLiteral("text"), QStringLiteral("송금 메모")},
    {QStringLiteral("information"), QStringLiteral("정보")},
    {QStringLiteral("creditorName"), QStringLiteral("수취인")},
    {QStringLiteral("creditorAddress"), QStringLiteral("수취인 주소")},
    {QStringLiteral("debtorName"), QStringLiteral("지급인")},
    {QStringLiteral("debtorAddress"), QStringLiteral("지급인 주소")},
    {QStringLiteral("referenceType"), QStringLiteral("참조 번호 유형")},
    {QStringLiteral("message"), QStringLiteral("메시지")},
    {QStringLiteral("billingInformation"), QStringLiteral("청구 정보")},
    {QStringLiteral("alternativeProcedure"), QStringLiteral("대체 절차")},
    {QStringLiteral("gtin"), QStringLiteral("GTIN")},
    {QStringLiteral("checkDigit"), QStringLiteral("체크 디지트")},
    {QStringLiteral("addOn"), QStringLiteral("부가 코드")},
    {QStringLiteral("prefix"), QStringLiteral("GS1 접두어")},
    {QStringLiteral("isbn"), QStringLiteral("ISBN")},
    {QStringLiteral("sscc"), QStringLiteral("SSCC")},
    {QStringLiteral("content"), QStringLiteral("내용물 GTIN")},
    {QStringLiteral("batch"), QStringLiteral("로트 번호")},
    {QStringLiteral("productionDate"), QStringLiteral("제조일")},
    {QStringLiteral("packagingDate"), QStringLiteral("포장일")},
    {QStringLiteral("bestBefore"), QStringLiteral("품질 유지 기한")},
    {QStringLiteral("sellBy"), QStringLiteral("판매 기한")},
    {QStringLiteral("expiry"), QStringLiteral("유효 기한")},
    {QStringLiteral("variant"), QStringLiteral("변형")},
    {QStringLiteral("serial"), QStringLiteral("일련번호")},
    {QStringLiteral("quantity"), QStringLiteral("수량")},
    {QStringLiteral("netWeightKg"), QStringLiteral("순중량(kg)")},
    {QStringLiteral("netVolumeL"), QStringLiteral("순용량(L)")},
    {QStringLiteral("price"), QStringLiteral("가격")},
    {QStringLiteral("priceWithCurrency"), QStringLiteral("가격 및 통화")},
    {QStringLiteral("orderNumber"), QStringLiteral("주문 번호")},
    {QStringLiteral("shipTo"), QStringLiteral("배송지(GLN)")},
    {QStringLiteral("countryOfOrigin"), QStringLiteral("원산지")},
    {QStringLiteral("ai"), QStringLiteral("기타 데이터")},
    {QStringLiteral("passenger"), QStringLiteral("승객")},
    {QStringLiteral("bookingReference"), QStringLiteral("예약 번호")},
    {QStringLiteral("origin"), QStringLiteral("출발지")},
    {QStringLiteral("destination"), QStringLiteral("도착지")},
    {QStringLiteral("carrier"), QStringLiteral("항공사")},
    {QStringLiteral("flight"), QStringLiteral("항공편")},
    {QStringLiteral("date"), QStringLiteral("탑승일")},
    {QStringLiteral("cabin"), QStringLiteral("좌석 등급")},
    {QStringLiteral("seat"), QStringLiteral("좌석")},
    {QStringLiteral("sequence"), QStringLiteral("체크인 순번")},
};

// A stateless implementation of DetailTexts: nothing is stored per object, and the only shared
// data are the two constant tables. If a data member is ever added, it needs an initializer,
// because the accessor below creates a const object without arguments and the language rejects
// that for a member left uninitialized.
class DetailTextsKo final : public DetailTexts {
 public:
  QString detailsTitle() const override { return QStringLiteral("세부 정보"); }
  QString closeDetails() const override { return QStringLiteral("세부 정보 닫기"); }
  QString showSecret() const override { return QStringLiteral("표시"); }
  QString hideSecret() const override { return QStringLiteral("숨기기"); }
  QString copyField() const override { return QStringLiteral("복사"); }
  // The ellipsis marks the button that asks first; 열기 without it, in confirmOpen, is the one that
  // consents. Together with cancel and the question in confirmOpenTitle they make up one exchange,
  // so their wording should be changed together.
  QString openLink() const override { return QStringLiteral("열기…"); }
  QString confirmOpenTitle() const override { return QStringLiteral("이 주소를 여시겠습니까?"); }
  QString confirmOpen() const override { return QStringLiteral("열기"); }
  QString cancel() const override { return QStringLiteral("취소"); }
  // The sentence states what plain http allows, reading and altering by others on the same
  // network, but the method itself never sees the address. The caller must have established that
  // the link uses http.
  QString warnPlainHttp() const override { return QStringLiteral("이 링크는 암호화되지 않았습니다(http). 같은 네트워크의 다른 사람이 전송 내용을 읽고 변경할 수 있습니다."); }
  QString warnIpHost() const override { return QStringLiteral("이 주소는 사이트 이름이 아닌 숫자 IP 주소를 가리킵니다."); }
  QString warnLongAddress() const override { return QStringLiteral("주소가 이 창보다 깁니다. 열기 전에 끝까지 읽어 보세요."); }
  // The object particle follows the fixed word 사이트, not the host. Korean chooses between 을 and 를
  // by the final sound of the word before it, which is unknown for an inserted name, so writing
  // "%1를" would be wrong for some hosts. With "gage.example" the text ends in "이 링크는 gage.example
  // 사이트를 엽니다."
  QString warnUserInfo(const QString& host) const override { return QStringLiteral("“@” 앞부분은 사이트가 아닙니다. 이 링크는 %1 사이트를 엽니다.").arg(host); }
  // Here the ending 입니다 can follow %1 directly, since it keeps its form after vowels and
  // consonants alike. The marker is still recognized without a space, because arg takes only
  // digits after the percent sign as its number and stops at the first Korean letter.
  QString warnMixedScripts(const QString& asciiHost) const override { return QStringLiteral("사이트 이름에 여러 문자 체계가 섞여 있습니다. 일반 형식은 %1입니다.").arg(asciiHost); }
  // Receives the name in its ASCII form, as warnMixedScripts does. Passing the displayed form
  // would defeat the message, since its letters look Latin to the reader already.
  QString warnLookAlike(const QString& asciiHost) const override { return QStringLiteral("사이트 이름에 라틴 문자처럼 보이기만 하는 글자가 쓰였습니다. 일반 형식은 %1입니다.").arg(asciiHost); }
  // Answers for the kind of item as a whole, so "text" gives 텍스트. The same key passed to
  // fieldLabel gives 송금 메모, the note on a transfer, which is why callers must not mix up the two
  // methods.
  QString typeName(const QString& type) const override { return lookedUp(kTypeNames, type); }
  // Returns the label alone, without a colon or other separator, so any punctuation between it and
  // the value is left to the caller.
  QString fieldLabel(const QString& key) const override { return lookedUp(kFieldLabels, key); }
};
// clang-format on

}  // namespace

// Hands out the one shared instance as const, so no caller can alter what another sees. The object
// belongs to this function and must not be deleted through the reference.
const DetailTexts& detailTextsKo() {
  // Later calls skip the construction and cost little more than returning the reference, so
  // callers may ask again each time and need not cache the result.
  static const DetailTextsKo texts;
  return texts;
}

}  // namespace pelmaro
