// The details pane's texts in Indonesian.
#include "l10n/detail_texts_languages.h"

namespace pelmaro {
namespace {

// Each text stays whole on one line, as the translators wrote it.
// clang-format off
const QHash<QString, QString> kTypeNames{
    {QStringLiteral("wifi"), QStringLiteral("Jaringan Wi-Fi")},
    {QStringLiteral("contact"), QStringLiteral("Kontak")},
    {QStringLiteral("event"), QStringLiteral("Acara kalender")},
    {QStringLiteral("geo"), QStringLiteral("Lokasi")},
    {QStringLiteral("sms"), QStringLiteral("SMS")},
    {QStringLiteral("email"), QStringLiteral("Email")},
    {QStringLiteral("phone"), QStringLiteral("Nomor telepon")},
    {QStringLiteral("otp"), QStringLiteral("Kata sandi sekali pakai")},
    {QStringLiteral("otp-migration"), QStringLiteral("Ekspor autentikator")},
    {QStringLiteral("payment-epc"), QStringLiteral("Transfer kredit SEPA")},
    {QStringLiteral("payment-swiss"), QStringLiteral("Tagihan QR Swiss")},
    {QStringLiteral("url"), QStringLiteral("Tautan")},
    {QStringLiteral("text"), QStringLiteral("Teks")},
    {QStringLiteral("product"), QStringLiteral("Nomor produk")},
    {QStringLiteral("gs1"), QStringLiteral("Data GS1")},
    {QStringLiteral("boarding-pass"), QStringLiteral("Pas naik pesawat")},
};

// Kept apart from kTypeNames because the two tables share keys that need different words: "url" is
// "Tautan" as a type but "Alamat web" as a field, and "text" is "Teks" there but "Berita transfer"
// here. In one merged hash the later entry would replace the earlier one, and the same happens
// without any message if a key is listed twice in this table. The left-hand strings are
// identifiers matched exactly, case included, so "eapMethod" must not be translated or respelled;
// only the right-hand strings are for the reader.
const QHash<QString, QString> kFieldLabels{
    {QStringLiteral("ssid"), QStringLiteral("Nama jaringan")},
    {QStringLiteral("security"), QStringLiteral("Keamanan")},
    {QStringLiteral("password"), QStringLiteral("Kata sandi")},
    {QStringLiteral("hidden"), QStringLiteral("Jaringan tersembunyi")},
    {QStringLiteral("eapMethod"), QStringLiteral("Metode EAP")},
    {QStringLiteral("identity"), QStringLiteral("Identitas")},
    {QStringLiteral("anonymousIdentity"), QStringLiteral("Identitas anonim")},
    {QStringLiteral("phase2Method"), QStringLiteral("Metode fase 2")},
    {QStringLiteral("name"), QStringLiteral("Nama")},
    {QStringLiteral("organisation"), QStringLiteral("Organisasi")},
    {QStringLiteral("title"), QStringLiteral("Jabatan")},
    {QStringLiteral("phone"), QStringLiteral("Telepon")},
    {QStringLiteral("email"), QStringLiteral("Email")},
    {QStringLiteral("address"), QStringLiteral("Alamat")},
    {QStringLiteral("url"), QStringLiteral("Alamat web")},
    {QStringLiteral("birthday"), QStringLiteral("Ulang tahun")},
    {QStringLiteral("note"), QStringLiteral("Catatan")},
    {QStringLiteral("summary"), QStringLiteral("Acara")},
    {QStringLiteral("start"), QStringLiteral("Mulai")},
    {QStringLiteral("end"), QStringLiteral("Selesai")},
    {QStringLiteral("location"), QStringLiteral("Tempat")},
    {QStringLiteral("description"), QStringLiteral("Deskripsi")},
    {QStringLiteral("latitude"), QStringLiteral("Lintang")},
    {QStringLiteral("longitude"), QStringLiteral("Bujur")},
    {QStringLiteral("altitude"), QStringLiteral("Ketinggian")},
    {QStringLiteral("query"), QStringLiteral("Pencarian")},
    {QStringLiteral("number"), QStringLiteral("Nomor")},
    {QStringLiteral("body"), QStringLiteral("Pesan")},
    {QStringLiteral("to"), QStringLiteral("Kepada")},
    {QStringLiteral("cc"), QStringLiteral("Cc")},
    {QStringLiteral("bcc"), QStringLiteral("Bcc")},
    {QStringLiteral("subject"), QStringLiteral("Subjek")},
    {QStringLiteral("otpType"), QStringLiteral("Jenis")},
    {QStringLiteral("issuer"), QStringLiteral("Penerbit")},
    {QStringLiteral("account"), QStringLiteral("Akun")},
    {QStringLiteral("secret"), QStringLiteral("Kunci rahasia")},
    {QStringLiteral("algorithm"), QStringLiteral("Algoritme")},
    {QStringLiteral("digits"), QStringLiteral("Digit")},
    {QStringLiteral("period"), QStringLiteral("Periode (detik)")},
    {QStringLiteral("counter"), QStringLiteral("Penghitung")},
    {QStringLiteral("batchNumber"), QStringLiteral("Bagian")},
    {QStringLiteral("batchCount"), QStringLiteral("Jumlah bagian")},
    {QStringLiteral("bic"), QStringLiteral("BIC")},
    {QStringLiteral("iban"), QStringLiteral("IBAN")},
    {QStringLiteral("amount"), QStringLiteral("Nominal")},
    {QStringLiteral("currency"), QStringLiteral("Mata uang")},
    {QStringLiteral("purpose"), QStringLiteral("Kode tujuan")},
    {QStringLiteral("reference"), QStringLiteral("Referensi")},
    {QStringLiteral("text"), QStringLiteral("Berita transfer")},
    {QStringLiteral("information"), QStringLiteral("Informasi")},
    {QStringLiteral("creditorName"), QStringLiteral("Penerima")},
    {QStringLiteral("creditorAddress"), QStringLiteral("Alamat penerima")},
    {QStringLiteral("debtorName"), QStringLiteral("Dibayar oleh")},
    {QStringLiteral("debtorAddress"), QStringLiteral("Alamat pembayar")},
    {QStringLiteral("referenceType"), QStringLiteral("Jenis referensi")},
    {QStringLiteral("message"), QStringLiteral("Pesan")},
    {QStringLiteral("billingInformation"), QStringLiteral("Informasi tagihan")},
    {QStringLiteral("alternativeProcedure"), QStringLiteral("Prosedur alternatif")},
    {QStringLiteral("gtin"), QStringLiteral("GTIN")},
    {QStringLiteral("checkDigit"), QStringLiteral("Digit periksa")},
    {QStringLiteral("addOn"), QStringLiteral("Kode tambahan")},
    {QStringLiteral("prefix"), QStringLiteral("Prefiks GS1")},
    {QStringLiteral("isbn"), QStringLiteral("ISBN")},
    {QStringLiteral("sscc"), QStringLiteral("SSCC")},
    {QStringLiteral("content"), QStringLiteral("GTIN isi")},
    {QStringLiteral("batch"), QStringLiteral("Nomor lot")},
    {QStringLiteral("productionDate"), QStringLiteral("Tanggal produksi")},
    {QStringLiteral("packagingDate"), QStringLiteral("Tanggal pengemasan")},
    {QStringLiteral("bestBefore"), QStringLiteral("Baik digunakan sebelum")},
    {QStringLiteral("sellBy"), QStringLiteral("Jual sebelum")},
    {QStringLiteral("expiry"), QStringLiteral("Tanggal kedaluwarsa")},
    {QStringLiteral("variant"), QStringLiteral("Varian")},
    {QStringLiteral("serial"), QStringLiteral("Nomor seri")},
    {QStringLiteral("quantity"), QStringLiteral("Jumlah")},
    {QStringLiteral("netWeightKg"), QStringLiteral("Berat bersih (kg)")},
    {QStringLiteral("netVolumeL"), QStringLiteral("Volume bersih (l)")},
    {QStringLiteral("price"), QStringLiteral("Harga")},
    {QStringLiteral("priceWithCurrency"), QStringLiteral("Harga dan mata uang")},
    {QStringLiteral("orderNumber"), QStringLiteral("Nomor pesanan")},
    {QStringLiteral("shipTo"), QStringLiteral("Kirim ke (GLN)")},
    {QStringLiteral("countryOfOrigin"), QStringLiteral("Negara asal")},
    {QStringLiteral("ai"), QStringLiteral("Data lain")},
    {QStringLiteral("passenger"), QStringLiteral("Penumpang")},
    {QStringLiteral("bookingReference"), QStringLiteral("Kode pemesanan")},
    {QStringLiteral("origin"), QStringLiteral("Dari")},
    {QStringLiteral("destination"), QStringLiteral("Ke")},
    {QStringLiteral("carrier"), QStringLiteral("Maskapai")},
    {QStringLiteral("flight"), QStringLiteral("Penerbangan")},
    {QStringLiteral("date"), QStringLiteral("Tanggal penerbangan")},
    {QStringLiteral("cabin"), QStringLiteral("Kelas")},
    {QStringLiteral("seat"), QStringLiteral("Kursi")},
    {QStringLiteral("sequence"), QStringLiteral("Nomor urut")},
};

// Holds no data of its own: fixed phrases are built into the methods, and the two lookups read the
// tables above. That is why every method can be const and one shared object can serve all callers.
// Each override ties its method to a virtual one in DetailTexts, so a changed name or signature
// there stops this file from compiling instead of leaving a text that is never called.
class DetailTextsId final : public DetailTexts {
 public:
  QString detailsTitle() const override { return QStringLiteral("Detail"); }
  QString closeDetails() const override { return QStringLiteral("Tutup detail"); }
  // "Tampilkan" and "Sembunyikan" are the two faces of one choice, but nothing here remembers
  // whether the value is currently visible. The caller has to track that and ask for the matching
  // word.
  QString showSecret() const override { return QStringLiteral("Tampilkan"); }
  QString hideSecret() const override { return QStringLiteral("Sembunyikan"); }
  QString copyField() const override { return QStringLiteral("Salin"); }
  // The ellipsis sets this label apart from the plain "Buka" of confirmOpen. By the usual
  // interface convention it tells the user that another step follows, here the question in
  // confirmOpenTitle, so the two strings should not be made equal.
  QString openLink() const override { return QStringLiteral("Buka…"); }
  QString confirmOpenTitle() const override { return QStringLiteral("Buka alamat ini?"); }
  QString confirmOpen() const override { return QStringLiteral("Buka"); }
  QString cancel() const override { return QStringLiteral("Batal"); }
  // Like the other warnings, it only supplies the wording. No address is inspected here, so
  // deciding whether the warning applies is up to the caller.
  QString warnPlainHttp() const override { return QStringLiteral("Tautan ini tidak terenkripsi (http): orang lain di jaringan dapat membaca dan mengubah apa yang dikirim."); }
  QString warnIpHost() const override { return QStringLiteral("Alamat ini menunjuk ke alamat IP numerik, bukan nama situs."); }
  QString warnLongAddress() const override { return QStringLiteral("Alamat ini lebih panjang dari jendela ini: baca sampai akhir sebelum Anda membukanya."); }
  // arg puts the host where %1 stands, so for a host of "toko.example" the sentence ends "tautan
  // ini membuka toko.example." A translation must keep %1: without it arg has nothing to replace,
  // logs a warning at run time and returns the sentence without the host, which is the very thing
  // the user needs to see. The curly quotes around @ can stand in the literal unescaped, whereas
  // straight ones would end it.
  QString warnUserInfo(const QString& host) const override { return QStringLiteral("Bagian sebelum “@” bukan situsnya: tautan ini membuka %1.").arg(host); }
  // The host is inserted exactly as passed; nothing here converts it. The caller must therefore
  // hand over the plain ASCII spelling, since showing the original letters again would tell the
  // user nothing new.
  QString warnMixedScripts(const QString& asciiHost) const override { return QStringLiteral("Nama situs ini mencampur beberapa alfabet; bentuk sederhananya adalah %1.").arg(asciiHost); }
  // Worded separately from warnMixedScripts because a name can mislead without mixing anything,
  // for instance one written wholly in Cyrillic letters that are shaped like Latin ones.
  QString warnLookAlike(const QString& asciiHost) const override { return QStringLiteral("Nama situs ini memakai huruf yang hanya mirip huruf Latin; bentuk sederhananya adalah %1.").arg(asciiHost); }
  // Must be paired with kTypeNames, not kFieldLabels. Swapping the tables would still compile, and
  // "phone" would then give "Telepon" instead of "Nomor telepon". Unknown types are not checked
  // for here; the answer is whatever lookedUp returns.
  QString typeName(const QString& type) const override { return lookedUp(kTypeNames, type); }
  QString fieldLabel(const QString& key) const override { return lookedUp(kFieldLabels, key); }
};
// clang-format on

}  // namespace

// Stands outside the unnamed namespace so that other files can link to it, while the class and
// both tables stay private to this one. That privacy lets the other language files reuse the names
// kTypeNames and kFieldLabels without a clash. Callers get a reference to the base type and must
// not delete it.
const DetailTexts& detailTextsId() {
  // Built on the first call and then reused, with the language guaranteeing a single construction
  // even if several threads arrive together. The tables, by contrast, are filled during static
  // initialization, so lookups belong in code that runs after it; another file's static
  // initializer might find them still empty.
  static const DetailTextsId texts;
  return texts;
}

}  // namespace pelmaro
