// The details pane's texts in Polish.
#include "l10n/detail_texts_languages.h"

namespace pelmaro {
namespace {

// Each text stays whole on one line, as the translators wrote it.
// clang-format off
const QHash<QString, QString> kTypeNames{
    {QStringLiteral("wifi"), QStringLiteral("Sieć Wi-Fi")},
    {QStringLiteral("contact"), QStringLiteral("Kontakt")},
    {QStringLiteral("event"), QStringLiteral("Wydarzenie w kalendarzu")},
    {QStringLiteral("geo"), QStringLiteral("Lokalizacja")},
    {QStringLiteral("sms"), QStringLiteral("SMS")},
    {QStringLiteral("email"), QStringLiteral("E-mail")},
    {QStringLiteral("phone"), QStringLiteral("Numer telefonu")},
    {QStringLiteral("otp"), QStringLiteral("Hasło jednorazowe")},
    {QStringLiteral("otp-migration"), QStringLiteral("Eksport z aplikacji uwierzytelniającej")},
    {QStringLiteral("payment-epc"), QStringLiteral("Przelew SEPA")},
    {QStringLiteral("payment-swiss"), QStringLiteral("Szwajcarski rachunek QR")},
    {QStringLiteral("url"), QStringLiteral("Link")},
    {QStringLiteral("text"), QStringLiteral("Tekst")},
    {QStringLiteral("product"), QStringLiteral("Numer produktu")},
    {QStringLiteral("gs1"), QStringLiteral("Dane GS1")},
    {QStringLiteral("boarding-pass"), QStringLiteral("Karta pokładowa")},
};

// Labels are not unique: "location" and "seat" are both "Miejsce", "body" and "message" both
// "Wiadomość". A label therefore cannot be traced back to its key, and code has to compare keys
// instead. Several labels follow Polish custom rather than the English key: "cc" and "bcc" are
// "DW" and "UDW", "name" asks for first name and surname, and "text" is the title of a bank
// transfer. Keys must match those of the other languages letter for letter.
const QHash<QString, QString> kFieldLabels{
    {QStringLiteral("ssid"), QStringLiteral("Nazwa sieci")},
    {QStringLiteral("security"), QStringLiteral("Zabezpieczenia")},
    {QStringLiteral("password"), QStringLiteral("Hasło")},
    {QStringLiteral("hidden"), QStringLiteral("Sieć ukryta")},
    {QStringLiteral("eapMethod"), QStringLiteral("Metoda EAP")},
    {QStringLiteral("identity"), QStringLiteral("Tożsamość")},
    {QStringLiteral("anonymousIdentity"), QStringLiteral("Tożsamość anonimowa")},
    {QStringLiteral("phase2Method"), QStringLiteral("Metoda fazy 2")},
    {QStringLiteral("name"), QStringLiteral("Imię i nazwisko")},
    {QStringLiteral("organisation"), QStringLiteral("Organizacja")},
    {QStringLiteral("title"), QStringLiteral("Stanowisko")},
    {QStringLiteral("phone"), QStringLiteral("Telefon")},
    {QStringLiteral("email"), QStringLiteral("E-mail")},
    {QStringLiteral("address"), QStringLiteral("Adres")},
    {QStringLiteral("url"), QStringLiteral("Adres internetowy")},
    {QStringLiteral("birthday"), QStringLiteral("Urodziny")},
    {QStringLiteral("note"), QStringLiteral("Notatka")},
    {QStringLiteral("summary"), QStringLiteral("Wydarzenie")},
    {QStringLiteral("start"), QStringLiteral("Początek")},
    {QStringLiteral("end"), QStringLiteral("Koniec")},
    {QStringLiteral("location"), QStringLiteral("Miejsce")},
    {QStringLiteral("description"), QStringLiteral("Opis")},
    {QStringLiteral("latitude"), QStringLiteral("Szerokość geograficzna")},
    {QStringLiteral("longitude"), QStringLiteral("Długość geograficzna")},
    {QStringLiteral("altitude"), QStringLiteral("Wysokość")},
    {QStringLiteral("query"), QStringLiteral("Wyszukiwanie")},
    {QStringLiteral("number"), QStringLiteral("Numer")},
    {QStringLiteral("body"), QStringLiteral("Wiadomość")},
    {QStringLiteral("to"), QStringLiteral("Do")},
    {QStringLiteral("cc"), QStringLiteral("DW")},
    {QStringLiteral("bcc"), QStringLiteral("UDW")},
    {QStringLiteral("subject"), QStringLiteral("Temat")},
    {QStringLiteral("otpType"), QStringLiteral("Rodzaj")},
    {QStringLiteral("issuer"), QStringLiteral("Wystawca")},
    {QStringLiteral("account"), QStringLiteral("Konto")},
    {QStringLiteral("secret"), QStringLiteral("Klucz tajny")},
    {QStringLiteral("algorithm"), QStringLiteral("Algorytm")},
    {QStringLiteral("digits"), QStringLiteral("Cyfry")},
    {QStringLiteral("period"), QStringLiteral("Okres (sekundy)")},
    {QStringLiteral("counter"), QStringLiteral("Licznik")},
    {QStringLiteral("batchNumber"), QStringLiteral("Część")},
    {QStringLiteral("batchCount"), QStringLiteral("Liczba części")},
    {QStringLiteral("bic"), QStringLiteral("BIC")},
    {QStringLiteral("iban"), QStringLiteral("IBAN")},
    {QStringLiteral("amount"), QStringLiteral("Kwota")},
    {QStringLiteral("currency"), QStringLiteral("Waluta")},
    {QStringLiteral("purpose"), QStringLiteral("Kod celu płatności")},
    {QStringLiteral("reference"), QStringLiteral("Referencja")},
    {QStringLiteral("text"), QStringLiteral("Tytuł przelewu")},
    {QStringLiteral("information"), QStringLiteral("Informacja")},
    {QStringLiteral("creditorName"), QStringLiteral("Odbiorca")},
    {QStringLiteral("creditorAddress"), QStringLiteral("Adres odbiorcy")},
    {QStringLiteral("debtorName"), QStringLiteral("Płatne przez")},
    {QStringLiteral("debtorAddress"), QStringLiteral("Adres płatnika")},
    {QStringLiteral("referenceType"), QStringLiteral("Rodzaj referencji")},
    {QStringLiteral("message"), QStringLiteral("Wiadomość")},
    {QStringLiteral("billingInformation"), QStringLiteral("Informacje rozliczeniowe")},
    {QStringLiteral("alternativeProcedure"), QStringLiteral("Procedura alternatywna")},
    {QStringLiteral("gtin"), QStringLiteral("GTIN")},
    {QStringLiteral("checkDigit"), QStringLiteral("Cyfra kontrolna")},
    {QStringLiteral("addOn"), QStringLiteral("Kod dodatkowy")},
    {QStringLiteral("prefix"), QStringLiteral("Prefiks GS1")},
    {QStringLiteral("isbn"), QStringLiteral("ISBN")},
    {QStringLiteral("sscc"), QStringLiteral("SSCC")},
    {QStringLiteral("content"), QStringLiteral("GTIN zawartości")},
    {QStringLiteral("batch"), QStringLiteral("Numer serii")},
    {QStringLiteral("productionDate"), QStringLiteral("Data produkcji")},
    {QStringLiteral("packagingDate"), QStringLiteral("Data pakowania")},
    {QStringLiteral("bestBefore"), QStringLiteral("Najlepiej spożyć przed")},
    {QStringLiteral("sellBy"), QStringLiteral("Sprzedać do")},
    {QStringLiteral("expiry"), QStringLiteral("Data ważności")},
    {QStringLiteral("variant"), QStringLiteral("Wariant")},
    {QStringLiteral("serial"), QStringLiteral("Numer seryjny")},
    {QStringLiteral("quantity"), QStringLiteral("Ilość")},
    {QStringLiteral("netWeightKg"), QStringLiteral("Masa netto (kg)")},
    {QStringLiteral("netVolumeL"), QStringLiteral("Objętość netto (l)")},
    {QStringLiteral("price"), QStringLiteral("Cena")},
    {QStringLiteral("priceWithCurrency"), QStringLiteral("Cena i waluta")},
    {QStringLiteral("orderNumber"), QStringLiteral("Numer zamówienia")},
    {QStringLiteral("shipTo"), QStringLiteral("Dostawa do (GLN)")},
    {QStringLiteral("countryOfOrigin"), QStringLiteral("Kraj pochodzenia")},
    {QStringLiteral("ai"), QStringLiteral("Inne dane")},
    {QStringLiteral("passenger"), QStringLiteral("Pasażer")},
    {QStringLiteral("bookingReference"), QStringLiteral("Kod rezerwacji")},
    {QStringLiteral("origin"), QStringLiteral("Skąd")},
    {QStringLiteral("destination"), QStringLiteral("Dokąd")},
    {QStringLiteral("carrier"), QStringLiteral("Linia lotnicza")},
    {QStringLiteral("flight"), QStringLiteral("Lot")},
    {QStringLiteral("date"), QStringLiteral("Data lotu")},
    {QStringLiteral("cabin"), QStringLiteral("Klasa")},
    {QStringLiteral("seat"), QStringLiteral("Miejsce")},
    {QStringLiteral("sequence"), QStringLiteral("Numer kolejny")},
};

// Each method builds its result afresh and returns it by value, and the class has no fields, so
// one const instance can serve all callers. Being final, it cannot be derived from; another
// variant of Polish would need its own class on DetailTexts.
class DetailTextsPl final : public DetailTexts {
 public:
  // QStringLiteral lays the text out at compile time, so returning it needs no conversion from
  // UTF-8 at run time. The Polish letters do rely on the source file being read in its own
  // encoding, UTF-8.
  QString detailsTitle() const override { return QStringLiteral("Szczegóły"); }
  QString closeDetails() const override { return QStringLiteral("Zamknij szczegóły"); }
  QString showSecret() const override { return QStringLiteral("Pokaż"); }
  QString hideSecret() const override { return QStringLiteral("Ukryj"); }
  QString copyField() const override { return QStringLiteral("Kopiuj"); }
  // Ends in the one-character ellipsis, which tells it apart from confirmOpen(), "Otwórz". Keep
  // the two in step when either wording changes, since they name the same action.
  QString openLink() const override { return QStringLiteral("Otwórz…"); }
  QString confirmOpenTitle() const override { return QStringLiteral("Otworzyć ten adres?"); }
  QString confirmOpen() const override { return QStringLiteral("Otwórz"); }
  QString cancel() const override { return QStringLiteral("Anuluj"); }
  // Fixed wording with no placeholder, so nothing from the link gets into the message. Whether the
  // link really uses http has to be settled before this is called.
  QString warnPlainHttp() const override { return QStringLiteral("Ten link nie jest szyfrowany (http): inne osoby w sieci mogą odczytać i zmienić przesyłane dane."); }
  // Says that the address points to a numeric IP address rather than a site name. It does not
  // repeat the address, so it reads properly only beside it.
  QString warnIpHost() const override { return QStringLiteral("Adres wskazuje numeryczny adres IP, a nie nazwę witryny."); }
  QString warnLongAddress() const override { return QStringLiteral("Adres jest dłuższy niż to okno: przeczytaj go do końca, zanim go otworzysz."); }
  // Polish quotation marks open low and close high, and neither is the straight quote that would
  // end the literal. The host stands last in the sentence and goes in uninflected: other.example
  // gives "ten link otwiera other.example." The method does not parse anything, so it needs the
  // host that follows the "@", without the part in front of it.
  QString warnUserInfo(const QString& host) const override { return QStringLiteral("Część przed „@” nie jest witryną: ten link otwiera %1.").arg(host); }
  // Shows the ASCII spelling of a host whose name joins several alphabets. The argument is
  // inserted as it is, with no conversion, so the caller must already have turned the name into
  // ASCII, for example xn--e1afmkfd.example.
  QString warnMixedScripts(const QString& asciiHost) const override { return QStringLiteral("Nazwa witryny łączy różne alfabety; jej zwykła postać to %1.").arg(asciiHost); }
  // Covers letters that look Latin but are not, where warnMixedScripts() covers a mixture of
  // alphabets. Both take the same kind of argument, so a mix-up between them would compile and
  // show the wrong explanation. An empty argument would leave the sentence ending in "to ." with
  // no name in it.
  QString warnLookAlike(const QString& asciiHost) const override { return QStringLiteral("Nazwa witryny używa liter, które tylko wyglądają jak łacińskie; jej zwykła postać to %1.").arg(asciiHost); }
  // "geo" gives "Lokalizacja", while a type without an entry, say "foo", gives "foo". A new type
  // thus shows its raw key in Polish until a row is added to kTypeNames, with no error to point it
  // out.
  QString typeName(const QString& type) const override { return lookedUp(kTypeNames, type); }
  // Goes to the table of labels, which shares "phone", "email", "url" and "text" with the table of
  // types. "text" is "Tytuł przelewu" here but "Tekst" from typeName(), so the two methods cannot
  // stand in for each other. The unit is part of some labels: "period" reads "Okres (sekundy)", so
  // its value has to be in seconds.
  QString fieldLabel(const QString& key) const override { return lookedUp(kFieldLabels, key); }
};
// clang-format on

}  // namespace

// The one way for other files to reach the Polish texts, as the class itself is hidden in the
// unnamed namespace. The reference is const and the object has no state, so callers can share it
// freely.
const DetailTexts& detailTextsPl() {
  // A const object without an initializer compiles here because the class has no fields that would
  // stay uninitialized. Adding a plain number or pointer to the class without a default value
  // would break this line. The instance lives until program exit, so its address may be kept.
  static const DetailTextsPl texts;
  return texts;
}

}  // namespace pelmaro
