// The details pane's texts in Turkish.
#include "l10n/detail_texts_languages.h"

namespace pelmaro {
namespace {

// Each text stays whole on one line, as the translators wrote it.
// clang-format off
const QHash<QString, QString> kTypeNames{
    {QStringLiteral("wifi"), QStringLiteral("Wi-Fi ağı")},
    {QStringLiteral("contact"), QStringLiteral("Kişi")},
    {QStringLiteral("event"), QStringLiteral("Takvim etkinliği")},
    {QStringLiteral("geo"), QStringLiteral("Konum")},
    {QStringLiteral("sms"), QStringLiteral("SMS")},
    {QStringLiteral("email"), QStringLiteral("E-posta")},
    {QStringLiteral("phone"), QStringLiteral("Telefon numarası")},
    {QStringLiteral("otp"), QStringLiteral("Tek kullanımlık şifre")},
    {QStringLiteral("otp-migration"), QStringLiteral("Kimlik doğrulayıcı dışa aktarımı")},
    {QStringLiteral("payment-epc"), QStringLiteral("SEPA havalesi")},
    {QStringLiteral("payment-swiss"), QStringLiteral("İsviçre QR faturası")},
    {QStringLiteral("url"), QStringLiteral("Bağlantı")},
    {QStringLiteral("text"), QStringLiteral("Metin")},
    {QStringLiteral("product"), QStringLiteral("Ürün numarası")},
    {QStringLiteral("gs1"), QStringLiteral("GS1 verisi")},
    {QStringLiteral("boarding-pass"), QStringLiteral("Biniş kartı")},
};

// Similar keys need their own wording here. "bestBefore" is the recommended date for consumption,
// "sellBy" the last day of sale and "expiry" the last day of use, and mixing them up would tell
// the reader something wrong about a product. "period" carries its unit as "(saniye)",
// "netWeightKg" as "(kg)" and "netVolumeL" as "(l)", so the label and the value have to change
// together if a unit ever does. The order of the entries has no effect on display, because QHash
// keeps no insertion order.
const QHash<QString, QString> kFieldLabels{
    {QStringLiteral("ssid"), QStringLiteral("Ağ adı")},
    {QStringLiteral("security"), QStringLiteral("Güvenlik")},
    {QStringLiteral("password"), QStringLiteral("Şifre")},
    {QStringLiteral("hidden"), QStringLiteral("Gizli ağ")},
    {QStringLiteral("eapMethod"), QStringLiteral("EAP yöntemi")},
    {QStringLiteral("identity"), QStringLiteral("Kimlik")},
    {QStringLiteral("anonymousIdentity"), QStringLiteral("Anonim kimlik")},
    {QStringLiteral("phase2Method"), QStringLiteral("2. aşama yöntemi")},
    {QStringLiteral("name"), QStringLiteral("Ad")},
    {QStringLiteral("organisation"), QStringLiteral("Kuruluş")},
    {QStringLiteral("title"), QStringLiteral("Unvan")},
    {QStringLiteral("phone"), QStringLiteral("Telefon")},
    {QStringLiteral("email"), QStringLiteral("E-posta")},
    {QStringLiteral("address"), QStringLiteral("Adres")},
    {QStringLiteral("url"), QStringLiteral("Web adresi")},
    {QStringLiteral("birthday"), QStringLiteral("Doğum günü")},
    {QStringLiteral("note"), QStringLiteral("Not")},
    {QStringLiteral("summary"), QStringLiteral("Etkinlik")},
    {QStringLiteral("start"), QStringLiteral("Başlangıç")},
    {QStringLiteral("end"), QStringLiteral("Bitiş")},
    {QStringLiteral("location"), QStringLiteral("Yer")},
    {QStringLiteral("description"), QStringLiteral("Açıklama")},
    {QStringLiteral("latitude"), QStringLiteral("Enlem")},
    {QStringLiteral("longitude"), QStringLiteral("Boylam")},
    {QStringLiteral("altitude"), QStringLiteral("Rakım")},
    {QStringLiteral("query"), QStringLiteral("Arama")},
    {QStringLiteral("number"), QStringLiteral("Numara")},
    {QStringLiteral("body"), QStringLiteral("Mesaj")},
    {QStringLiteral("to"), QStringLiteral("Kime")},
    {QStringLiteral("cc"), QStringLiteral("Cc")},
    {QStringLiteral("bcc"), QStringLiteral("Bcc")},
    {QStringLiteral("subject"), QStringLiteral("Konu")},
    {QStringLiteral("otpType"), QStringLiteral("Tür")},
    {QStringLiteral("issuer"), QStringLiteral("Sağlayıcı")},
    {QStringLiteral("account"), QStringLiteral("Hesap")},
    {QStringLiteral("secret"), QStringLiteral("Gizli anahtar")},
    {QStringLiteral("algorithm"), QStringLiteral("Algoritma")},
    {QStringLiteral("digits"), QStringLiteral("Basamak sayısı")},
    {QStringLiteral("period"), QStringLiteral("Süre (saniye)")},
    {QStringLiteral("counter"), QStringLiteral("Sayaç")},
    {QStringLiteral("batchNumber"), QStringLiteral("Parça")},
    {QStringLiteral("batchCount"), QStringLiteral("Toplam parça")},
    {QStringLiteral("bic"), QStringLiteral("BIC")},
    {QStringLiteral("iban"), QStringLiteral("IBAN")},
    {QStringLiteral("amount"), QStringLiteral("Tutar")},
    {QStringLiteral("currency"), QStringLiteral("Para birimi")},
    {QStringLiteral("purpose"), QStringLiteral("Amaç kodu")},
    {QStringLiteral("reference"), QStringLiteral("Referans")},
    {QStringLiteral("text"), QStringLiteral("Ödeme açıklaması")},
    {QStringLiteral("information"), QStringLiteral("Bilgi")},
    {QStringLiteral("creditorName"), QStringLiteral("Alıcı")},
    {QStringLiteral("creditorAddress"), QStringLiteral("Alıcının adresi")},
    {QStringLiteral("debtorName"), QStringLiteral("Ödeyen")},
    {QStringLiteral("debtorAddress"), QStringLiteral("Ödeyenin adresi")},
    {QStringLiteral("referenceType"), QStringLiteral("Referans türü")},
    {QStringLiteral("message"), QStringLiteral("Mesaj")},
    {QStringLiteral("billingInformation"), QStringLiteral("Fatura bilgileri")},
    {QStringLiteral("alternativeProcedure"), QStringLiteral("Alternatif prosedür")},
    {QStringLiteral("gtin"), QStringLiteral("GTIN")},
    {QStringLiteral("checkDigit"), QStringLiteral("Kontrol basamağı")},
    {QStringLiteral("addOn"), QStringLiteral("Ek kod")},
    {QStringLiteral("prefix"), QStringLiteral("GS1 öneki")},
    {QStringLiteral("isbn"), QStringLiteral("ISBN")},
    {QStringLiteral("sscc"), QStringLiteral("SSCC")},
    {QStringLiteral("content"), QStringLiteral("İçerikteki GTIN")},
    {QStringLiteral("batch"), QStringLiteral("Lot numarası")},
    {QStringLiteral("productionDate"), QStringLiteral("Üretim tarihi")},
    {QStringLiteral("packagingDate"), QStringLiteral("Ambalajlama tarihi")},
    {QStringLiteral("bestBefore"), QStringLiteral("Tavsiye edilen tüketim tarihi")},
    {QStringLiteral("sellBy"), QStringLiteral("Son satış tarihi")},
    {QStringLiteral("expiry"), QStringLiteral("Son kullanma tarihi")},
    {QStringLiteral("variant"), QStringLiteral("Varyant")},
    {QStringLiteral("serial"), QStringLiteral("Seri numarası")},
    {QStringLiteral("quantity"), QStringLiteral("Miktar")},
    {QStringLiteral("netWeightKg"), QStringLiteral("Net ağırlık (kg)")},
    {QStringLiteral("netVolumeL"), QStringLiteral("Net hacim (l)")},
    {QStringLiteral("price"), QStringLiteral("Fiyat")},
    {QStringLiteral("priceWithCurrency"), QStringLiteral("Fiyat ve para birimi")},
    {QStringLiteral("orderNumber"), QStringLiteral("Sipariş numarası")},
    {QStringLiteral("shipTo"), QStringLiteral("Teslimat yeri (GLN)")},
    {QStringLiteral("countryOfOrigin"), QStringLiteral("Menşe ülkesi")},
    {QStringLiteral("ai"), QStringLiteral("Diğer veriler")},
    {QStringLiteral("passenger"), QStringLiteral("Yolcu")},
    {QStringLiteral("bookingReference"), QStringLiteral("Rezervasyon kodu")},
    {QStringLiteral("origin"), QStringLiteral("Nereden")},
    {QStringLiteral("destination"), QStringLiteral("Nereye")},
    {QStringLiteral("carrier"), QStringLiteral("Havayolu")},
    {QStringLiteral("flight"), QStringLiteral("Uçuş")},
    {QStringLiteral("date"), QStringLiteral("Uçuş tarihi")},
    {QStringLiteral("cabin"), QStringLiteral("Sınıf")},
    {QStringLiteral("seat"), QStringLiteral("Koltuk")},
    {QStringLiteral("sequence"), QStringLiteral("Sıra numarası")},
};

// Each method stands alone and none depends on an earlier call, so callers may ask for texts in
// any order. Only typeName() and fieldLabel() touch the tables; the rest work from literals. Being
// final, the class cannot serve as a base for a regional variant, which would have to derive from
// DetailTexts itself.
class DetailTextsTr final : public DetailTexts {
 public:
  // Turkish has dotted and dotless i as separate letters, so these texts should not be upper-cased
  // with QString::toUpper(), which ignores the locale: it turns "Gizle" into "GIZLE" instead of
  // "GİZLE". QLocale's toUpper() follows the language.
  QString detailsTitle() const override { return QStringLiteral("Ayrıntılar"); }
  QString closeDetails() const override { return QStringLiteral("Ayrıntıları kapat"); }
  // "Göster" and "Gizle" are short commands that don't say what is shown or hidden, so the control
  // has to sit beside the value it acts on.
  QString showSecret() const override { return QStringLiteral("Göster"); }
  QString hideSecret() const override { return QStringLiteral("Gizle"); }
  QString copyField() const override { return QStringLiteral("Kopyala"); }
  // Kept apart from confirmOpen(), although both use the verb "Aç", because this one announces a
  // further step and the other completes it.
  QString openLink() const override { return QStringLiteral("Aç…"); }
  // Worded as a yes or no question, which confirmOpen() and cancel() answer with "Aç" and "İptal".
  // Rewording the question means checking that both answers still fit it.
  QString confirmOpenTitle() const override { return QStringLiteral("Bu adres açılsın mı?"); }
  QString confirmOpen() const override { return QStringLiteral("Aç"); }
  QString cancel() const override { return QStringLiteral("İptal"); }
  // The "(http)" in the text is the scheme as it appears in the link, so it stays untranslated and
  // lets the reader find the cause in the address.
  QString warnPlainHttp() const override { return QStringLiteral("Bu bağlantı şifrelenmemiş (http): ağdaki başkaları gönderilenleri okuyabilir ve değiştirebilir."); }
  QString warnIpHost() const override { return QStringLiteral("Adres, bir site adı değil sayısal bir IP adresi belirtiyor."); }
  // Takes no length or width: the comparison with the window belongs to the caller, and the text
  // is wrong if shown for an address that fits.
  QString warnLongAddress() const override { return QStringLiteral("Adres bu pencereden uzun: açmadan önce sonuna kadar okuyun."); }
  // The word "adresini" after %1 takes the case ending that the verb demands. Turkish endings
  // follow the vowels of the word they join, so attaching one to the host itself could not work
  // for arbitrary names. With "localhost" the sentence ends in "localhost adresini açar."
  QString warnUserInfo(const QString& host) const override { return QStringLiteral("“@” işaretinden önceki kısım site değildir: bu bağlantı %1 adresini açar.").arg(host); }
  // The colon before %1 lets the name stand without an ending, for the same reason that
  // warnUserInfo() adds a noun. Keep the placeholder free of suffixes when rewording.
  QString warnMixedScripts(const QString& asciiHost) const override { return QStringLiteral("Site adı farklı alfabeleri karıştırıyor; yalın biçimi: %1.").arg(asciiHost); }
  // "Yalnızca" limits the claim to likeness: the letters only look Latin. The plain form at the
  // end is what exposes the difference, so leaving out %1 would leave the warning without its
  // evidence.
  QString warnLookAlike(const QString& asciiHost) const override { return QStringLiteral("Site adı yalnızca Latin harflerine benzeyen harfler kullanıyor; yalın biçimi: %1.").arg(asciiHost); }
  // Passes the key on unchanged, with no trimming or case folding, so "wifi" matches an entry and
  // "WiFi" would not.
  QString typeName(const QString& type) const override { return lookedUp(kTypeNames, type); }
  // Shares its lookup helper with typeName() and differs only in the table. "phone" shows the
  // effect: "Telefon" as a field, "Telefon numarası" as a type.
  QString fieldLabel(const QString& key) const override { return lookedUp(kFieldLabels, key); }
};
// clang-format on

}  // namespace

// Returns the interface type, so changes to the class above don't reach the callers as long as
// DetailTexts stays the same.
const DetailTexts& detailTextsTr() {
  // The object is const and default-initialized, which C++ accepts here because the class adds no
  // data members. A new member without an initializer would stop this line from compiling, unless
  // the class also gained a default constructor of its own.
  static const DetailTextsTr texts;
  // Returning a reference to a local is valid only because the local is static; without that
  // keyword it would dangle as soon as the function ended.
  return texts;
}

}  // namespace pelmaro
