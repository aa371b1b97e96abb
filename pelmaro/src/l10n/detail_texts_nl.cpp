// The details pane's texts in Dutch.
#include "l10n/detail_texts_languages.h"

namespace pelmaro {
namespace {

// Each text stays whole on one line, as the translators wrote it.
// clang-format off
const QHash<QString, QString> kTypeNames{
    {QStringLiteral("wifi"), QStringLiteral("Wi-Fi-netwerk")},
    {QStringLiteral("contact"), QStringLiteral("Contactpersoon")},
    {QStringLiteral("event"), QStringLiteral("Agenda-afspraak")},
    {QStringLiteral("geo"), QStringLiteral("Locatie")},
    {QStringLiteral("sms"), QStringLiteral("Sms-bericht")},
    {QStringLiteral("email"), QStringLiteral("E-mail")},
    {QStringLiteral("phone"), QStringLiteral("Telefoonnummer")},
    {QStringLiteral("otp"), QStringLiteral("Eenmalig wachtwoord")},
    {QStringLiteral("otp-migration"), QStringLiteral("Authenticator-export")},
    {QStringLiteral("payment-epc"), QStringLiteral("SEPA-overboeking")},
    {QStringLiteral("payment-swiss"), QStringLiteral("Zwitserse QR-factuur")},
    {QStringLiteral("url"), QStringLiteral("Link")},
    {QStringLiteral("text"), QStringLiteral("Tekst")},
    {QStringLiteral("product"), QStringLiteral("Productnummer")},
    {QStringLiteral("gs1"), QStringLiteral("GS1-gegevens")},
    {QStringLiteral("boarding-pass"), QStringLiteral("Instapkaart")},
};

// One flat table serves the fields of every type, so a key has one label whatever type it appears
// under. Some labels are narrower than their key: "title" is a job title (Functie), "text" a
// payment description (Omschrijving), "date" a flight date (Vluchtdatum). A new type that reuses
// such a key also takes on this wording. Keys are program identifiers and stay untranslated;
// "batch" (Lotnummer) and "batchNumber" (Deel) are separate entries. If a key is listed twice,
// QHash keeps the later entry.
const QHash<QString, QString> kFieldLabels{
    {QStringLiteral("ssid"), QStringLiteral("Netwerknaam")},
    {QStringLiteral("security"), QStringLiteral("Beveiliging")},
    {QStringLiteral("password"), QStringLiteral("Wachtwoord")},
    {QStringLiteral("hidden"), QStringLiteral("Verborgen netwerk")},
    {QStringLiteral("eapMethod"), QStringLiteral("EAP-methode")},
    {QStringLiteral("identity"), QStringLiteral("Identiteit")},
    {QStringLiteral("anonymousIdentity"), QStringLiteral("Anonieme identiteit")},
    {QStringLiteral("phase2Method"), QStringLiteral("Fase 2-methode")},
    {QStringLiteral("name"), QStringLiteral("Naam")},
    {QStringLiteral("organisation"), QStringLiteral("Organisatie")},
    {QStringLiteral("title"), QStringLiteral("Functie")},
    {QStringLiteral("phone"), QStringLiteral("Telefoon")},
    {QStringLiteral("email"), QStringLiteral("E-mail")},
    {QStringLiteral("address"), QStringLiteral("Adres")},
    {QStringLiteral("url"), QStringLiteral("Webadres")},
    {QStringLiteral("birthday"), QStringLiteral("Verjaardag")},
    {QStringLiteral("note"), QStringLiteral("Notitie")},
    {QStringLiteral("summary"), QStringLiteral("Afspraak")},
    {QStringLiteral("start"), QStringLiteral("Begint")},
    {QStringLiteral("end"), QStringLiteral("Eindigt")},
    {QStringLiteral("location"), QStringLiteral("Plaats")},
    {QStringLiteral("description"), QStringLiteral("Beschrijving")},
    {QStringLiteral("latitude"), QStringLiteral("Breedtegraad")},
    {QStringLiteral("longitude"), QStringLiteral("Lengtegraad")},
    {QStringLiteral("altitude"), QStringLiteral("Hoogte")},
    {QStringLiteral("query"), QStringLiteral("Zoekopdracht")},
    {QStringLiteral("number"), QStringLiteral("Nummer")},
    {QStringLiteral("body"), QStringLiteral("Bericht")},
    {QStringLiteral("to"), QStringLiteral("Aan")},
    {QStringLiteral("cc"), QStringLiteral("Cc")},
    {QStringLiteral("bcc"), QStringLiteral("Bcc")},
    {QStringLiteral("subject"), QStringLiteral("Onderwerp")},
    {QStringLiteral("otpType"), QStringLiteral("Soort")},
    {QStringLiteral("issuer"), QStringLiteral("Uitgever")},
    {QStringLiteral("account"), QStringLiteral("Account")},
    {QStringLiteral("secret"), QStringLiteral("Geheime sleutel")},
    {QStringLiteral("algorithm"), QStringLiteral("Algoritme")},
    {QStringLiteral("digits"), QStringLiteral("Cijfers")},
    {QStringLiteral("period"), QStringLiteral("Periode (seconden)")},
    {QStringLiteral("counter"), QStringLiteral("Teller")},
    {QStringLiteral("batchNumber"), QStringLiteral("Deel")},
    {QStringLiteral("batchCount"), QStringLiteral("Aantal delen")},
    {QStringLiteral("bic"), QStringLiteral("BIC")},
    {QStringLiteral("iban"), QStringLiteral("IBAN")},
    {QStringLiteral("amount"), QStringLiteral("Bedrag")},
    {QStringLiteral("currency"), QStringLiteral("Valuta")},
    {QStringLiteral("purpose"), QStringLiteral("Doelcode")},
    {QStringLiteral("reference"), QStringLiteral("Betalingskenmerk")},
    {QStringLiteral("text"), QStringLiteral("Omschrijving")},
    {QStringLiteral("information"), QStringLiteral("Informatie")},
    {QStringLiteral("creditorName"), QStringLiteral("Begunstigde")},
    {QStringLiteral("creditorAddress"), QStringLiteral("Adres van de begunstigde")},
    {QStringLiteral("debtorName"), QStringLiteral("Te betalen door")},
    {QStringLiteral("debtorAddress"), QStringLiteral("Adres van de betaler")},
    {QStringLiteral("referenceType"), QStringLiteral("Soort kenmerk")},
    {QStringLiteral("message"), QStringLiteral("Bericht")},
    {QStringLiteral("billingInformation"), QStringLiteral("Factuurgegevens")},
    {QStringLiteral("alternativeProcedure"), QStringLiteral("Alternatieve procedure")},
    {QStringLiteral("gtin"), QStringLiteral("GTIN")},
    {QStringLiteral("checkDigit"), QStringLiteral("Controlecijfer")},
    {QStringLiteral("addOn"), QStringLiteral("Aanvullende code")},
    {QStringLiteral("prefix"), QStringLiteral("GS1-prefix")},
    {QStringLiteral("isbn"), QStringLiteral("ISBN")},
    {QStringLiteral("sscc"), QStringLiteral("SSCC")},
    {QStringLiteral("content"), QStringLiteral("GTIN van de inhoud")},
    {QStringLiteral("batch"), QStringLiteral("Lotnummer")},
    {QStringLiteral("productionDate"), QStringLiteral("Productiedatum")},
    {QStringLiteral("packagingDate"), QStringLiteral("Verpakkingsdatum")},
    {QStringLiteral("bestBefore"), QStringLiteral("Ten minste houdbaar tot")},
    {QStringLiteral("sellBy"), QStringLiteral("Uiterste verkoopdatum")},
    {QStringLiteral("expiry"), QStringLiteral("Vervaldatum")},
    {QStringLiteral("variant"), QStringLiteral("Variant")},
    {QStringLiteral("serial"), QStringLiteral("Serienummer")},
    {QStringLiteral("quantity"), QStringLiteral("Aantal")},
    {QStringLiteral("netWeightKg"), QStringLiteral("Nettogewicht (kg)")},
    {QStringLiteral("netVolumeL"), QStringLiteral("Nettovolume (l)")},
    {QStringLiteral("price"), QStringLiteral("Prijs")},
    {QStringLiteral("priceWithCurrency"), QStringLiteral("Prijs en valuta")},
    {QStringLiteral("orderNumber"), QStringLiteral("Bestelnummer")},
    {QStringLiteral("shipTo"), QStringLiteral("Leveren aan (GLN)")},
    {QStringLiteral("countryOfOrigin"), QStringLiteral("Land van herkomst")},
    {QStringLiteral("ai"), QStringLiteral("Overige gegevens")},
    {QStringLiteral("passenger"), QStringLiteral("Passagier")},
    {QStringLiteral("bookingReference"), QStringLiteral("Boekingscode")},
    {QStringLiteral("origin"), QStringLiteral("Van")},
    {QStringLiteral("destination"), QStringLiteral("Naar")},
    {QStringLiteral("carrier"), QStringLiteral("Luchtvaartmaatschappij")},
    {QStringLiteral("flight"), QStringLiteral("Vlucht")},
    {QStringLiteral("date"), QStringLiteral("Vluchtdatum")},
    {QStringLiteral("cabin"), QStringLiteral("Klasse")},
    {QStringLiteral("seat"), QStringLiteral("Stoel")},
    {QStringLiteral("sequence"), QStringLiteral("Volgnummer")},
};

// Holds no data of its own: the fixed texts come from literals, the names and labels from the two
// tables above. The unnamed namespace hides the class from other files, which reach it through
// detailTextsNl() as a DetailTexts. Each override has to match the base signature exactly, or the
// compiler rejects it.
class DetailTextsNl final : public DetailTexts {
 public:
  QString detailsTitle() const override { return QStringLiteral("Details"); }
  QString closeDetails() const override { return QStringLiteral("Details sluiten"); }
  // Paired with hideSecret(): this one offers to reveal a value, the other to cover it again.
  // Neither knows the current state, so the caller picks the one that fits.
  QString showSecret() const override { return QStringLiteral("Tonen"); }
  QString hideSecret() const override { return QStringLiteral("Verbergen"); }
  QString copyField() const override { return QStringLiteral("Kopiëren"); }
  // The ellipsis is part of the label and sets it apart from confirmOpen(), which has the same
  // word without it. It is the single character U+2026, not three full stops.
  QString openLink() const override { return QStringLiteral("Openen…"); }
  // Asks about "this address" without naming it, since the method takes no argument. The address
  // itself has to be shown next to the question for it to make sense.
  QString confirmOpenTitle() const override { return QStringLiteral("Dit adres openen?"); }
  QString confirmOpen() const override { return QStringLiteral("Openen"); }
  QString cancel() const override { return QStringLiteral("Annuleren"); }
  // The text names no host and checks no link; deciding that a link uses plain http is up to the
  // caller. The same holds for the two warnings that follow, which also take no argument.
  QString warnPlainHttp() const override { return QStringLiteral("Deze link is niet versleuteld (http): anderen op het netwerk kunnen lezen en wijzigen wat er wordt verstuurd."); }
  QString warnIpHost() const override { return QStringLiteral("Het adres verwijst naar een numeriek IP-adres, niet naar een sitenaam."); }
  // Speaks of the address being longer than the window, so it fits when part of the address is out
  // of view. The length is not measured here.
  QString warnLongAddress() const override { return QStringLiteral("Het adres is langer dan dit venster: lees het tot het einde voordat je het opent."); }
  QString warnUserInfo(const QString& host) const override { return QStringLiteral("Het deel vóór “@” is niet de site: deze link opent %1.").arg(host); }
  // The text promises the plain form of the name, so the argument has to be the ASCII form of the
  // host. Passing the Unicode form would show the reader the same confusing letters again. With
  // xn--e1afmkfd.example the text ends in "de gewone vorm is xn--e1afmkfd.example."; the last full
  // stop belongs to the sentence.
  QString warnMixedScripts(const QString& asciiHost) const override { return QStringLiteral("De sitenaam mengt alfabetten; de gewone vorm is %1.").arg(asciiHost); }
  // Differs from warnMixedScripts() in its claim: there the name mixes alphabets, here its letters
  // merely resemble Latin ones. Both put the ASCII host in place of %1, and a translation that
  // lost the %1 would be shown without the host.
  QString warnLookAlike(const QString& asciiHost) const override { return QStringLiteral("De sitenaam gebruikt letters die alleen op Latijnse lijken; de gewone vorm is %1.").arg(asciiHost); }
  // Turns "wifi" into "Wi-Fi-netwerk". The match is exact and case-sensitive, so "Wifi" would come
  // back unchanged as "Wifi".
  QString typeName(const QString& type) const override { return lookedUp(kTypeNames, type); }
  // Must read kFieldLabels and not kTypeNames. Both tables have the same C++ type, so the compiler
  // would not notice a swap, yet they share keys with different texts: "phone" is "Telefoon" as a
  // field and "Telefoonnummer" as a type, "url" is "Webadres" and "Link".
  QString fieldLabel(const QString& key) const override { return lookedUp(kFieldLabels, key); }
};
// clang-format on

}  // namespace

// Stands outside the unnamed namespace because it defines the function declared in the shared
// header; inside it, other files could not link to it. The caller gets a reference to a shared
// object and must not delete it.
const DetailTexts& detailTextsNl() {
  // Created on the first call and kept until the program exits, so references and pointers to it
  // stay valid after the return. Since C++11 the language guarantees a single construction even
  // when threads make the first call together. The tables are separate objects, set up with this
  // file's other globals, so look-ups belong after static initialization.
  static const DetailTextsNl texts;
  return texts;
}

}  // namespace pelmaro
