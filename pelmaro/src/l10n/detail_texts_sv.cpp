// The details pane's texts in Swedish.
#include "l10n/detail_texts_languages.h"

namespace pelmaro {
namespace {

// Each text stays whole on one line, as the translators wrote it.
// clang-format off
const QHash<QString, QString> kTypeNames{
    {QStringLiteral("wifi"), QStringLiteral("Wi-Fi-nätverk")},
    {QStringLiteral("contact"), QStringLiteral("Kontakt")},
    {QStringLiteral("event"), QStringLiteral("Kalenderhändelse")},
    {QStringLiteral("geo"), QStringLiteral("Plats")},
    {QStringLiteral("sms"), QStringLiteral("Sms")},
    {QStringLiteral("email"), QStringLiteral("E-post")},
    {QStringLiteral("phone"), QStringLiteral("Telefonnummer")},
    {QStringLiteral("otp"), QStringLiteral("Engångslösenord")},
    {QStringLiteral("otp-migration"), QStringLiteral("Export från autentiseringsapp")},
    {QStringLiteral("payment-epc"), QStringLiteral("SEPA-överföring")},
    {QStringLiteral("payment-swiss"), QStringLiteral("Schweizisk QR-faktura")},
    {QStringLiteral("url"), QStringLiteral("Länk")},
    {QStringLiteral("text"), QStringLiteral("Text")},
    {QStringLiteral("product"), QStringLiteral("Produktnummer")},
    {QStringLiteral("gs1"), QStringLiteral("GS1-data")},
    {QStringLiteral("boarding-pass"), QStringLiteral("Boardingkort")},
};

// Labels need not be unique, so a label can't be turned back into its key: "location" and "seat"
// both read "Plats", and "to" and "destination" both read "Till". Take care with the batch keys.
// "Batchnummer" belongs to "batch", the production lot, while "batchNumber" reads "Del" and pairs
// with "batchCount", "Antal delar", for one part out of several. Swapping them by the look of the
// names would mislabel both. Several general keys also carry a narrow meaning: "title" is a job
// title, "date" a flight date and "text" a payment message.
const QHash<QString, QString> kFieldLabels{
    {QStringLiteral("ssid"), QStringLiteral("Nätverksnamn")},
    {QStringLiteral("security"), QStringLiteral("Säkerhet")},
    {QStringLiteral("password"), QStringLiteral("Lösenord")},
    {QStringLiteral("hidden"), QStringLiteral("Dolt nätverk")},
    {QStringLiteral("eapMethod"), QStringLiteral("EAP-metod")},
    {QStringLiteral("identity"), QStringLiteral("Identitet")},
    {QStringLiteral("anonymousIdentity"), QStringLiteral("Anonym identitet")},
    {QStringLiteral("phase2Method"), QStringLiteral("Fas 2-metod")},
    {QStringLiteral("name"), QStringLiteral("Namn")},
    {QStringLiteral("organisation"), QStringLiteral("Organisation")},
    {QStringLiteral("title"), QStringLiteral("Befattning")},
    {QStringLiteral("phone"), QStringLiteral("Telefon")},
    {QStringLiteral("email"), QStringLiteral("E-post")},
    {QStringLiteral("address"), QStringLiteral("Adress")},
    {QStringLiteral("url"), QStringLiteral("Webbadress")},
    {QStringLiteral("birthday"), QStringLiteral("Födelsedag")},
    {QStringLiteral("note"), QStringLiteral("Anteckning")},
    {QStringLiteral("summary"), QStringLiteral("Händelse")},
    {QStringLiteral("start"), QStringLiteral("Börjar")},
    {QStringLiteral("end"), QStringLiteral("Slutar")},
    {QStringLiteral("location"), QStringLiteral("Plats")},
    {QStringLiteral("description"), QStringLiteral("Beskrivning")},
    {QStringLiteral("latitude"), QStringLiteral("Latitud")},
    {QStringLiteral("longitude"), QStringLiteral("Longitud")},
    {QStringLiteral("altitude"), QStringLiteral("Höjd")},
    {QStringLiteral("query"), QStringLiteral("Sökning")},
    {QStringLiteral("number"), QStringLiteral("Nummer")},
    {QStringLiteral("body"), QStringLiteral("Meddelande")},
    {QStringLiteral("to"), QStringLiteral("Till")},
    {QStringLiteral("cc"), QStringLiteral("Kopia")},
    {QStringLiteral("bcc"), QStringLiteral("Dold kopia")},
    {QStringLiteral("subject"), QStringLiteral("Ämne")},
    {QStringLiteral("otpType"), QStringLiteral("Typ")},
    {QStringLiteral("issuer"), QStringLiteral("Utfärdare")},
    {QStringLiteral("account"), QStringLiteral("Konto")},
    {QStringLiteral("secret"), QStringLiteral("Hemlig nyckel")},
    {QStringLiteral("algorithm"), QStringLiteral("Algoritm")},
    {QStringLiteral("digits"), QStringLiteral("Siffror")},
    {QStringLiteral("period"), QStringLiteral("Period (sekunder)")},
    {QStringLiteral("counter"), QStringLiteral("Räknare")},
    {QStringLiteral("batchNumber"), QStringLiteral("Del")},
    {QStringLiteral("batchCount"), QStringLiteral("Antal delar")},
    {QStringLiteral("bic"), QStringLiteral("BIC")},
    {QStringLiteral("iban"), QStringLiteral("IBAN")},
    {QStringLiteral("amount"), QStringLiteral("Belopp")},
    {QStringLiteral("currency"), QStringLiteral("Valuta")},
    {QStringLiteral("purpose"), QStringLiteral("Ändamålskod")},
    {QStringLiteral("reference"), QStringLiteral("Referens")},
    {QStringLiteral("text"), QStringLiteral("Betalningsmeddelande")},
    {QStringLiteral("information"), QStringLiteral("Information")},
    {QStringLiteral("creditorName"), QStringLiteral("Betalningsmottagare")},
    {QStringLiteral("creditorAddress"), QStringLiteral("Mottagarens adress")},
    {QStringLiteral("debtorName"), QStringLiteral("Betalas av")},
    {QStringLiteral("debtorAddress"), QStringLiteral("Betalarens adress")},
    {QStringLiteral("referenceType"), QStringLiteral("Referenstyp")},
    {QStringLiteral("message"), QStringLiteral("Meddelande")},
    {QStringLiteral("billingInformation"), QStringLiteral("Faktureringsinformation")},
    {QStringLiteral("alternativeProcedure"), QStringLiteral("Alternativt förfarande")},
    {QStringLiteral("gtin"), QStringLiteral("GTIN")},
    {QStringLiteral("checkDigit"), QStringLiteral("Kontrollsiffra")},
    {QStringLiteral("addOn"), QStringLiteral("Tilläggskod")},
    {QStringLiteral("prefix"), QStringLiteral("GS1-prefix")},
    {QStringLiteral("isbn"), QStringLiteral("ISBN")},
    {QStringLiteral("sscc"), QStringLiteral("SSCC")},
    {QStringLiteral("content"), QStringLiteral("GTIN för innehållet")},
    {QStringLiteral("batch"), QStringLiteral("Batchnummer")},
    {QStringLiteral("productionDate"), QStringLiteral("Tillverkningsdatum")},
    {QStringLiteral("packagingDate"), QStringLiteral("Förpackningsdatum")},
    {QStringLiteral("bestBefore"), QStringLiteral("Bäst före")},
    {QStringLiteral("sellBy"), QStringLiteral("Sista försäljningsdag")},
    {QStringLiteral("expiry"), QStringLiteral("Utgångsdatum")},
    {QStringLiteral("variant"), QStringLiteral("Variant")},
    {QStringLiteral("serial"), QStringLiteral("Serienummer")},
    {QStringLiteral("quantity"), QStringLiteral("Antal")},
    {QStringLiteral("netWeightKg"), QStringLiteral("Nettovikt (kg)")},
    {QStringLiteral("netVolumeL"), QStringLiteral("Nettovolym (l)")},
    {QStringLiteral("price"), QStringLiteral("Pris")},
    {QStringLiteral("priceWithCurrency"), QStringLiteral("Pris och valuta")},
    {QStringLiteral("orderNumber"), QStringLiteral("Ordernummer")},
    {QStringLiteral("shipTo"), QStringLiteral("Leverera till (GLN)")},
    {QStringLiteral("countryOfOrigin"), QStringLiteral("Ursprungsland")},
    {QStringLiteral("ai"), QStringLiteral("Övriga uppgifter")},
    {QStringLiteral("passenger"), QStringLiteral("Passagerare")},
    {QStringLiteral("bookingReference"), QStringLiteral("Bokningsnummer")},
    {QStringLiteral("origin"), QStringLiteral("Från")},
    {QStringLiteral("destination"), QStringLiteral("Till")},
    {QStringLiteral("carrier"), QStringLiteral("Flygbolag")},
    {QStringLiteral("flight"), QStringLiteral("Flyg")},
    {QStringLiteral("date"), QStringLiteral("Flygdatum")},
    {QStringLiteral("cabin"), QStringLiteral("Klass")},
    {QStringLiteral("seat"), QStringLiteral("Plats")},
    {QStringLiteral("sequence"), QStringLiteral("Sekvensnummer")},
};

// Combines two kinds of answer: phrases that never vary are returned straight from the method, and
// wording chosen by a key is fetched from this file's tables. Because the class has no fields and
// its methods are const, one object can serve any number of callers. To add a text, declare it in
// DetailTexts and override it in each language class; if the base method is pure virtual, a class
// that lacks it can no longer be instantiated.
class DetailTextsSv final : public DetailTexts {
 public:
  // The literal's data is part of the program itself, so the returned QString is cheap to copy and
  // no buffer has to be kept alive by the caller.
  QString detailsTitle() const override { return QStringLiteral("Detaljer"); }
  QString closeDetails() const override { return QStringLiteral("Stäng detaljer"); }
  QString showSecret() const override { return QStringLiteral("Visa"); }
  // Counterpart of showSecret(). The two describe opposite actions, so the text has to change
  // whenever the visibility of the value does.
  QString hideSecret() const override { return QStringLiteral("Dölj"); }
  QString copyField() const override { return QStringLiteral("Kopiera"); }
  // Opens the question rather than the address, as the ellipsis suggests; "Öppna" without it, from
  // confirmOpen(), is the answer that goes ahead.
  QString openLink() const override { return QStringLiteral("Öppna…"); }
  QString confirmOpenTitle() const override { return QStringLiteral("Öppna den här adressen?"); }
  QString confirmOpen() const override { return QStringLiteral("Öppna"); }
  QString cancel() const override { return QStringLiteral("Avbryt"); }
  // Plain http has neither encryption nor integrity protection, which is why the sentence names
  // both risks: others on the network can read what is sent and can also change it.
  QString warnPlainHttp() const override { return QStringLiteral("Länken är inte krypterad (http): andra i nätverket kan läsa och ändra det som skickas."); }
  // Has no %1 and takes no host, unlike the three warnings with a parameter below, so the numeric
  // address itself must be visible elsewhere for the reader to judge it.
  QString warnIpHost() const override { return QStringLiteral("Adressen anger en numerisk IP-adress, inte ett webbplatsnamn."); }
  // Tells the reader to go through to the end before opening, which requires that the whole
  // address can be reached, by scrolling or wrapping, wherever this text is shown.
  QString warnLongAddress() const override { return QStringLiteral("Adressen är längre än det här fönstret: läs den till slutet innan du öppnar den."); }
  // Swedish uses the same closing mark on both sides of a quotation, so ”@” is correct as it
  // stands and should not be changed into a left and right pair. The host fills %1 after the
  // colon, and must be the real one, without the user part that the sentence warns about.
  QString warnUserInfo(const QString& host) const override { return QStringLiteral("Delen före ”@” är inte webbplatsen: den här länken öppnar %1.").arg(host); }
  // arg() returns a new string and leaves the literal untouched. It does not rescan the inserted
  // name, but a second chained arg() would, so a text that gains a %2 should pass both values in
  // one call.
  QString warnMixedScripts(const QString& asciiHost) const override { return QStringLiteral("Webbplatsens namn blandar alfabet; dess enkla form är %1.").arg(asciiHost); }
  // "Dess enkla form" refers to the site's name, so the argument should be the host alone, not the
  // full address.
  QString warnLookAlike(const QString& asciiHost) const override { return QStringLiteral("Webbplatsens namn använder bokstäver som bara liknar latinska; dess enkla form är %1.").arg(asciiHost); }
  // Reads the type table, where "sms" is "Sms" and "geo" is "Plats". The latter is also a field
  // label, which is harmless because the two tables are searched by key and never by label.
  QString typeName(const QString& type) const override { return lookedUp(kTypeNames, type); }
  // For "text" this leads to "Betalningsmeddelande", whereas typeName() has plain "Text" for the
  // same key. Pass field keys here and type keys there.
  QString fieldLabel(const QString& key) const override { return lookedUp(kFieldLabels, key); }
};
// clang-format on

}  // namespace

// Lies outside the unnamed namespace because other files have to link to it; the class stays
// hidden, and callers see only the DetailTexts interface.
const DetailTexts& detailTextsSv() {
  // A function-local static lives from the first call until the program shuts down, so the
  // returned reference may be stored. It should not be used from destructors of other static
  // objects, since the tables may already be gone by then.
  static const DetailTextsSv texts;
  return texts;
}

}  // namespace pelmaro
