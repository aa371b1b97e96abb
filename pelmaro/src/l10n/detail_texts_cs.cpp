// The details pane's texts in Czech.
#include "l10n/detail_texts_languages.h"

namespace pelmaro {
namespace {

// Each text stays whole on one line, as the translators wrote it.
// clang-format off
const QHash<QString, QString> kTypeNames{
    {QStringLiteral("wifi"), QStringLiteral("Síť Wi-Fi")},
    {QStringLiteral("contact"), QStringLiteral("Kontakt")},
    {QStringLiteral("event"), QStringLiteral("Událost v kalendáři")},
    {QStringLiteral("geo"), QStringLiteral("Poloha")},
    {QStringLiteral("sms"), QStringLiteral("SMS")},
    {QStringLiteral("email"), QStringLiteral("E-mail")},
    {QStringLiteral("phone"), QStringLiteral("Telefonní číslo")},
    {QStringLiteral("otp"), QStringLiteral("Jednorázové heslo")},
    {QStringLiteral("otp-migration"), QStringLiteral("Export z ověřovací aplikace")},
    {QStringLiteral("payment-epc"), QStringLiteral("Převod SEPA")},
    {QStringLiteral("payment-swiss"), QStringLiteral("Švýcarská QR faktura")},
    {QStringLiteral("url"), QStringLiteral("Odkaz")},
    {QStringLiteral("text"), QStringLiteral("Text")},
    {QStringLiteral("product"), QStringLiteral("Číslo produktu")},
    {QStringLiteral("gs1"), QStringLiteral("Data GS1")},
    {QStringLiteral("boarding-pass"), QStringLiteral("Palubní vstupenka")},
};

const QHash<QString, QString> kFieldLabels{
    {QStringLiteral("ssid"), QStringLiteral("Název sítě")},
    {QStringLiteral("security"), QStringLiteral("Zabezpečení")},
    {QStringLiteral("password"), QStringLiteral("Heslo")},
    {QStringLiteral("hidden"), QStringLiteral("Skrytá síť")},
    {QStringLiteral("eapMethod"), QStringLiteral("Metoda EAP")},
    {QStringLiteral("identity"), QStringLiteral("Identita")},
    {QStringLiteral("anonymousIdentity"), QStringLiteral("Anonymní identita")},
    {QStringLiteral("phase2Method"), QStringLiteral("Metoda fáze 2")},
    {QStringLiteral("name"), QStringLiteral("Jméno")},
    {QStringLiteral("organisation"), QStringLiteral("Organizace")},
    {QStringLiteral("title"), QStringLiteral("Pracovní pozice")},
    {QStringLiteral("phone"), QStringLiteral("Telefon")},
    {QStringLiteral("email"), QStringLiteral("E-mail")},
    {QStringLiteral("address"), QStringLiteral("Adresa")},
    {QStringLiteral("url"), QStringLiteral("Webová adresa")},
    {QStringLiteral("birthday"), QStringLiteral("Narozeniny")},
    {QStringLiteral("note"), QStringLiteral("Poznámka")},
    {QStringLiteral("summary"), QStringLiteral("Událost")},
    {QStringLiteral("start"), QStringLiteral("Začátek")},
    {QStringLiteral("end"), QStringLiteral("Konec")},
    {QStringLiteral("location"), QStringLiteral("Místo")},
    {QStringLiteral("description"), QStringLiteral("Popis")},
    {QStringLiteral("latitude"), QStringLiteral("Zeměpisná šířka")},
    {QStringLiteral("longitude"), QStringLiteral("Zeměpisná délka")},
    {QStringLiteral("altitude"), QStringLiteral("Nadmořská výška")},
    {QStringLiteral("query"), QStringLiteral("Hledání")},
    {QStringLiteral("number"), QStringLiteral("Číslo")},
    {QStringLiteral("body"), QStringLiteral("Zpráva")},
    {QStringLiteral("to"), QStringLiteral("Komu")},
    {QStringLiteral("cc"), QStringLiteral("Kopie")},
    {QStringLiteral("bcc"), QStringLiteral("Skrytá kopie")},
    {QStringLiteral("subject"), QStringLiteral("Předmět")},
    {QStringLiteral("otpType"), QStringLiteral("Druh")},
    {QStringLiteral("issuer"), QStringLiteral("Vydavatel")},
    {QStringLiteral("account"), QStringLiteral("Účet")},
    {QStringLiteral("secret"), QStringLiteral("Tajný klíč")},
    {QStringLiteral("algorithm"), QStringLiteral("Algoritmus")},
    {QStringLiteral("digits"), QStringLiteral("Počet číslic")},
    {QStringLiteral("period"), QStringLiteral("Perioda (sekundy)")},
    {QStringLiteral("counter"), QStringLiteral("Čítač")},
    {QStringLiteral("batchNumber"), QStringLiteral("Část")},
    {QStringLiteral("batchCount"), QStringLiteral("Celkem částí")},
    {QStringLiteral("bic"), QStringLiteral("BIC")},
    {QStringLiteral("iban"), QStringLiteral("IBAN")},
    {QStringLiteral("amount"), QStringLiteral("Částka")},
    {QStringLiteral("currency"), QStringLiteral("Měna")},
    {QStringLiteral("purpose"), QStringLiteral("Kód účelu")},
    {QStringLiteral("reference"), QStringLiteral("Reference")},
    {QStringLiteral("text"), QStringLiteral("Zpráva pro příjemce")},
    {QStringLiteral("information"), QStringLiteral("Informace")},
    {QStringLiteral("creditorName"), QStringLiteral("Příjemce")},
    {QStringLiteral("creditorAddress"), QStringLiteral("Adresa příjemce")},
    {QStringLiteral("debtorName"), QStringLiteral("Plátce")},
    {QStringLiteral("debtorAddress"), QStringLiteral("Adresa plátce")},
    {QStringLiteral("referenceType"), QStringLiteral("Typ reference")},
    {QStringLiteral("message"), QStringLiteral("Zpráva")},
    {QStringLiteral("billingInformation"), QStringLiteral("Fakturační údaje")},
    {QStringLiteral("alternativeProcedure"), QStringLiteral("Alternativní postup")},
    {QStringLiteral("gtin"), QStringLiteral("GTIN")},
    {QStringLiteral("checkDigit"), QStringLiteral("Kontrolní číslice")},
    {QStringLiteral("addOn"), QStringLiteral("Doplňkový kód")},
    {QStringLiteral("prefix"), QStringLiteral("Prefix GS1")},
    {QStringLiteral("isbn"), QStringLiteral("ISBN")},
    {QStringLiteral("sscc"), QStringLiteral("SSCC")},
    {QStringLiteral("content"), QStringLiteral("GTIN obsahu")},
    {QStringLiteral("batch"), QStringLiteral("Šarže")},
    {QStringLiteral("productionDate"), QStringLiteral("Datum výroby")},
    {QStringLiteral("packagingDate"), QStringLiteral("Datum balení")},
    {QStringLiteral("bestBefore"), QStringLiteral("Minimální trvanlivost do")},
    {QStringLiteral("sellBy"), QStringLiteral("Prodat do")},
    {QStringLiteral("expiry"), QStringLiteral("Datum použitelnosti")},
    {QStringLiteral("variant"), QStringLiteral("Varianta")},
    {QStringLiteral("serial"), QStringLiteral("Sériové číslo")},
    {QStringLiteral("quantity"), QStringLiteral("Množství")},
    {QStringLiteral("netWeightKg"), QStringLiteral("Čistá hmotnost (kg)")},
    {QStringLiteral("netVolumeL"), QStringLiteral("Čistý objem (l)")},
    {QStringLiteral("price"), QStringLiteral("Cena")},
    {QStringLiteral("priceWithCurrency"), QStringLiteral("Cena a měna")},
    {QStringLiteral("orderNumber"), QStringLiteral("Číslo objednávky")},
    {QStringLiteral("shipTo"), QStringLiteral("Doručit na (GLN)")},
    {QStringLiteral("countryOfOrigin"), QStringLiteral("Země původu")},
    {QStringLiteral("ai"), QStringLiteral("Další údaje")},
    {QStringLiteral("passenger"), QStringLiteral("Cestující")},
    {QStringLiteral("bookingReference"), QStringLiteral("Rezervační kód")},
    {QStringLiteral("origin"), QStringLiteral("Odkud")},
    {QStringLiteral("destination"), QStringLiteral("Kam")},
    {QStringLiteral("carrier"), QStringLiteral("Letecká společnost")},
    {QStringLiteral("flight"), QStringLiteral("Let")},
    {QStringLiteral("date"), QStringLiteral("Datum letu")},
    {QStringLiteral("cabin"), QStringLiteral("Třída")},
    {QStringLiteral("seat"), QStringLiteral("Sedadlo")},
    {QStringLiteral("sequence"), QStringLiteral("Pořadové číslo")},
};

class DetailTextsCs final : public DetailTexts {
 public:
  QString detailsTitle() const override { return QStringLiteral("Podrobnosti"); }
  QString closeDetails() const override { return QStringLiteral("Zavřít podrobnosti"); }
  QString showSecret() const override { return QStringLiteral("Zobrazit"); }
  QString hideSecret() const override { return QStringLiteral("Skrýt"); }
  QString copyField() const override { return QStringLiteral("Kopírovat"); }
  QString openLink() const override { return QStringLiteral("Otevřít…"); }
  QString confirmOpenTitle() const override { return QStringLiteral("Otevřít tuto adresu?"); }
  QString confirmOpen() const override { return QStringLiteral("Otevřít"); }
  QString cancel() const override { return QStringLiteral("Zrušit"); }
  QString warnPlainHttp() const override { return QStringLiteral("Tento odkaz není šifrovaný (http): ostatní v síti mohou číst a měnit, co se odesílá."); }
  QString warnIpHost() const override { return QStringLiteral("Adresa uvádí číselnou IP adresu, ne název webu."); }
  QString warnLongAddress() const override { return QStringLiteral("Adresa je delší než toto okno: přečtěte si ji až do konce, než ji otevřete."); }
  QString warnUserInfo(const QString& host) const override { return QStringLiteral("Část před „@“ není web: tento odkaz otevře %1.").arg(host); }
  QString warnMixedScripts(const QString& asciiHost) const override { return QStringLiteral("Název webu míchá různé abecedy; jeho prostá podoba je %1.").arg(asciiHost); }
  QString warnLookAlike(const QString& asciiHost) const override { return QStringLiteral("Název webu používá písmena, která jen vypadají jako latinková; jeho prostá podoba je %1.").arg(asciiHost); }
  QString typeName(const QString& type) const override { return lookedUp(kTypeNames, type); }
  QString fieldLabel(const QString& key) const override { return lookedUp(kFieldLabels, key); }
};
// clang-format on

}  // namespace

const DetailTexts& detailTextsCs() {
  static const DetailTextsCs texts;
  return texts;
}

}  // namespace pelmaro
