// The details pane's texts in German.
#include "l10n/detail_texts_languages.h"

namespace pelmaro {
namespace {

// Each text stays whole on one line, as the translators wrote it.
// clang-format off
const QHash<QString, QString> kTypeNames{
    {QStringLiteral("wifi"), QStringLiteral("Wi-Fi-Netzwerk")},
    {QStringLiteral("contact"), QStringLiteral("Kontakt")},
    {QStringLiteral("event"), QStringLiteral("Kalendertermin")},
    {QStringLiteral("geo"), QStringLiteral("Standort")},
    {QStringLiteral("sms"), QStringLiteral("SMS")},
    {QStringLiteral("email"), QStringLiteral("E-Mail")},
    {QStringLiteral("phone"), QStringLiteral("Telefonnummer")},
    {QStringLiteral("otp"), QStringLiteral("Einmalpasswort")},
    {QStringLiteral("otp-migration"), QStringLiteral("Authenticator-Export")},
    {QStringLiteral("payment-epc"), QStringLiteral("SEPA-Überweisung")},
    {QStringLiteral("payment-swiss"), QStringLiteral("Schweizer QR-Rechnung")},
    {QStringLiteral("url"), QStringLiteral("Link")},
    {QStringLiteral("text"), QStringLiteral("Text")},
    {QStringLiteral("product"), QStringLiteral("Produktnummer")},
    {QStringLiteral("gs1"), QStringLiteral("GS1-Daten")},
    {QStringLiteral("boarding-pass"), QStringLiteral("Bordkarte")},
};

const QHash<QString, QString> kFieldLabels{
    {QStringLiteral("ssid"), QStringLiteral("Netzwerkname")},
    {QStringLiteral("security"), QStringLiteral("Sicherheit")},
    {QStringLiteral("password"), QStringLiteral("Passwort")},
    {QStringLiteral("hidden"), QStringLiteral("Verborgenes Netzwerk")},
    {QStringLiteral("eapMethod"), QStringLiteral("EAP-Methode")},
    {QStringLiteral("identity"), QStringLiteral("Identität")},
    {QStringLiteral("anonymousIdentity"), QStringLiteral("Anonyme Identität")},
    {QStringLiteral("phase2Method"), QStringLiteral("Phase-2-Methode")},
    {QStringLiteral("name"), QStringLiteral("Name")},
    {QStringLiteral("organisation"), QStringLiteral("Organisation")},
    {QStringLiteral("title"), QStringLiteral("Position")},
    {QStringLiteral("phone"), QStringLiteral("Telefon")},
    {QStringLiteral("email"), QStringLiteral("E-Mail")},
    {QStringLiteral("address"), QStringLiteral("Adresse")},
    {QStringLiteral("url"), QStringLiteral("Webadresse")},
    {QStringLiteral("birthday"), QStringLiteral("Geburtstag")},
    {QStringLiteral("note"), QStringLiteral("Notiz")},
    {QStringLiteral("summary"), QStringLiteral("Termin")},
    {QStringLiteral("start"), QStringLiteral("Beginn")},
    {QStringLiteral("end"), QStringLiteral("Ende")},
    {QStringLiteral("location"), QStringLiteral("Ort")},
    {QStringLiteral("description"), QStringLiteral("Beschreibung")},
    {QStringLiteral("latitude"), QStringLiteral("Breitengrad")},
    {QStringLiteral("longitude"), QStringLiteral("Längengrad")},
    {QStringLiteral("altitude"), QStringLiteral("Höhe")},
    {QStringLiteral("query"), QStringLiteral("Suche")},
    {QStringLiteral("number"), QStringLiteral("Nummer")},
    {QStringLiteral("body"), QStringLiteral("Nachricht")},
    {QStringLiteral("to"), QStringLiteral("An")},
    {QStringLiteral("cc"), QStringLiteral("Cc")},
    {QStringLiteral("bcc"), QStringLiteral("Bcc")},
    {QStringLiteral("subject"), QStringLiteral("Betreff")},
    {QStringLiteral("otpType"), QStringLiteral("Art")},
    {QStringLiteral("issuer"), QStringLiteral("Aussteller")},
    {QStringLiteral("account"), QStringLiteral("Konto")},
    {QStringLiteral("secret"), QStringLiteral("Geheimer Schlüssel")},
    {QStringLiteral("algorithm"), QStringLiteral("Algorithmus")},
    {QStringLiteral("digits"), QStringLiteral("Stellen")},
    {QStringLiteral("period"), QStringLiteral("Intervall (Sekunden)")},
    {QStringLiteral("counter"), QStringLiteral("Zähler")},
    {QStringLiteral("batchNumber"), QStringLiteral("Teil")},
    {QStringLiteral("batchCount"), QStringLiteral("Teile insgesamt")},
    {QStringLiteral("bic"), QStringLiteral("BIC")},
    {QStringLiteral("iban"), QStringLiteral("IBAN")},
    {QStringLiteral("amount"), QStringLiteral("Betrag")},
    {QStringLiteral("currency"), QStringLiteral("Währung")},
    {QStringLiteral("purpose"), QStringLiteral("Zweckcode")},
    {QStringLiteral("reference"), QStringLiteral("Referenz")},
    {QStringLiteral("text"), QStringLiteral("Verwendungszweck")},
    {QStringLiteral("information"), QStringLiteral("Hinweis")},
    {QStringLiteral("creditorName"), QStringLiteral("Zahlungsempfänger")},
    {QStringLiteral("creditorAddress"), QStringLiteral("Adresse des Zahlungsempfängers")},
    {QStringLiteral("debtorName"), QStringLiteral("Zahlbar durch")},
    {QStringLiteral("debtorAddress"), QStringLiteral("Adresse des Zahlungspflichtigen")},
    {QStringLiteral("referenceType"), QStringLiteral("Referenztyp")},
    {QStringLiteral("message"), QStringLiteral("Mitteilung")},
    {QStringLiteral("billingInformation"), QStringLiteral("Rechnungsinformationen")},
    {QStringLiteral("alternativeProcedure"), QStringLiteral("Alternatives Verfahren")},
    {QStringLiteral("gtin"), QStringLiteral("GTIN")},
    {QStringLiteral("checkDigit"), QStringLiteral("Prüfziffer")},
    {QStringLiteral("addOn"), QStringLiteral("Zusatzcode")},
    {QStringLiteral("prefix"), QStringLiteral("GS1-Präfix")},
    {QStringLiteral("isbn"), QStringLiteral("ISBN")},
    {QStringLiteral("sscc"), QStringLiteral("SSCC")},
    {QStringLiteral("content"), QStringLiteral("Enthaltene GTIN")},
    {QStringLiteral("batch"), QStringLiteral("Charge")},
    {QStringLiteral("productionDate"), QStringLiteral("Herstellungsdatum")},
    {QStringLiteral("packagingDate"), QStringLiteral("Verpackungsdatum")},
    {QStringLiteral("bestBefore"), QStringLiteral("Mindestens haltbar bis")},
    {QStringLiteral("sellBy"), QStringLiteral("Verkaufen bis")},
    {QStringLiteral("expiry"), QStringLiteral("Verfallsdatum")},
    {QStringLiteral("variant"), QStringLiteral("Variante")},
    {QStringLiteral("serial"), QStringLiteral("Seriennummer")},
    {QStringLiteral("quantity"), QStringLiteral("Menge")},
    {QStringLiteral("netWeightKg"), QStringLiteral("Nettogewicht (kg)")},
    {QStringLiteral("netVolumeL"), QStringLiteral("Nettovolumen (l)")},
    {QStringLiteral("price"), QStringLiteral("Preis")},
    {QStringLiteral("priceWithCurrency"), QStringLiteral("Preis mit Währung")},
    {QStringLiteral("orderNumber"), QStringLiteral("Bestellnummer")},
    {QStringLiteral("shipTo"), QStringLiteral("Lieferort (GLN)")},
    {QStringLiteral("countryOfOrigin"), QStringLiteral("Ursprungsland")},
    {QStringLiteral("ai"), QStringLiteral("Weitere Daten")},
    {QStringLiteral("passenger"), QStringLiteral("Passagier")},
    {QStringLiteral("bookingReference"), QStringLiteral("Buchungscode")},
    {QStringLiteral("origin"), QStringLiteral("Von")},
    {QStringLiteral("destination"), QStringLiteral("Nach")},
    {QStringLiteral("carrier"), QStringLiteral("Fluggesellschaft")},
    {QStringLiteral("flight"), QStringLiteral("Flug")},
    {QStringLiteral("date"), QStringLiteral("Flugdatum")},
    {QStringLiteral("cabin"), QStringLiteral("Klasse")},
    {QStringLiteral("seat"), QStringLiteral("Sitzplatz")},
    {QStringLiteral("sequence"), QStringLiteral("Sequenznummer")},
};

class DetailTextsDe final : public DetailTexts {
 public:
  QString detailsTitle() const override { return QStringLiteral("Details"); }
  QString closeDetails() const override { return QStringLiteral("Details schließen"); }
  QString showSecret() const override { return QStringLiteral("Anzeigen"); }
  QString hideSecret() const override { return QStringLiteral("Ausblenden"); }
  QString copyField() const override { return QStringLiteral("Kopieren"); }
  QString openLink() const override { return QStringLiteral("Öffnen…"); }
  QString confirmOpenTitle() const override { return QStringLiteral("Diese Adresse öffnen?"); }
  QString confirmOpen() const override { return QStringLiteral("Öffnen"); }
  QString cancel() const override { return QStringLiteral("Abbrechen"); }
  QString warnPlainHttp() const override { return QStringLiteral("Dieser Link ist nicht verschlüsselt (http): Andere im Netzwerk können mitlesen und verändern, was gesendet wird."); }
  QString warnIpHost() const override { return QStringLiteral("Die Adresse nennt eine numerische IP-Adresse, keinen Namen einer Website."); }
  QString warnLongAddress() const override { return QStringLiteral("Die Adresse ist länger als dieses Fenster: Lesen Sie sie bis zum Ende, bevor Sie sie öffnen."); }
  QString warnUserInfo(const QString& host) const override { return QStringLiteral("Der Teil vor „@“ ist nicht die Website: Dieser Link öffnet %1.").arg(host); }
  QString warnMixedScripts(const QString& asciiHost) const override { return QStringLiteral("Der Name der Website mischt Alphabete; seine einfache Form ist %1.").arg(asciiHost); }
  QString warnLookAlike(const QString& asciiHost) const override { return QStringLiteral("Der Name der Website verwendet Buchstaben, die nur wie lateinische aussehen; seine einfache Form ist %1.").arg(asciiHost); }
  QString typeName(const QString& type) const override { return lookedUp(kTypeNames, type); }
  QString fieldLabel(const QString& key) const override { return lookedUp(kFieldLabels, key); }
};
// clang-format on

}  // namespace

const DetailTexts& detailTextsDe() {
  static const DetailTextsDe texts;
  return texts;
}

}  // namespace pelmaro
