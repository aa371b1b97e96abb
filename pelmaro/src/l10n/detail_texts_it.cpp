// The details pane's texts in Italian.
#include "l10n/detail_texts_languages.h"

namespace pelmaro {
namespace {

// Each text stays whole on one line, as the translators wrote it.
// clang-format off
const QHash<QString, QString> kTypeNames{
    {QStringLiteral("wifi"), QStringLiteral("Rete Wi-Fi")},
    {QStringLiteral("contact"), QStringLiteral("Contatto")},
    {QStringLiteral("event"), QStringLiteral("Evento del calendario")},
    {QStringLiteral("geo"), QStringLiteral("Posizione")},
    {QStringLiteral("sms"), QStringLiteral("SMS")},
    {QStringLiteral("email"), QStringLiteral("E-mail")},
    {QStringLiteral("phone"), QStringLiteral("Numero di telefono")},
    {QStringLiteral("otp"), QStringLiteral("Password monouso")},
    {QStringLiteral("otp-migration"), QStringLiteral("Esportazione dell’autenticatore")},
    {QStringLiteral("payment-epc"), QStringLiteral("Bonifico SEPA")},
    {QStringLiteral("payment-swiss"), QStringLiteral("QR-fattura svizzera")},
    {QStringLiteral("url"), QStringLiteral("Link")},
    {QStringLiteral("text"), QStringLiteral("Testo")},
    {QStringLiteral("product"), QStringLiteral("Codice prodotto")},
    {QStringLiteral("gs1"), QStringLiteral("Dati GS1")},
    {QStringLiteral("boarding-pass"), QStringLiteral("Carta d’imbarco")},
};

// Several keys look alike or sound general but carry a narrow label. "batch" is the production lot
// ("Lotto"), while "batchNumber" and "batchCount" are a part and the total of parts ("Parte",
// "Parti totali"). "date" reads "Data del volo" and "title" reads "Qualifica", a person's job
// title, so reusing either for another kind of date or heading would mislabel it. Labels may
// repeat, as "Messaggio" does for both "body" and "message", so a key cannot be recovered from its
// label.
const QHash<QString, QString> kFieldLabels{
    {QStringLiteral("ssid"), QStringLiteral("Nome della rete")},
    {QStringLiteral("security"), QStringLiteral("Sicurezza")},
    {QStringLiteral("password"), QStringLiteral("Password")},
    {QStringLiteral("hidden"), QStringLiteral("Rete nascosta")},
    {QStringLiteral("eapMethod"), QStringLiteral("Metodo EAP")},
    {QStringLiteral("identity"), QStringLiteral("Identità")},
    {QStringLiteral("anonymousIdentity"), QStringLiteral("Identità anonima")},
    {QStringLiteral("phase2Method"), QStringLiteral("Metodo di fase 2")},
    {QStringLiteral("name"), QStringLiteral("Nome")},
    {QStringLiteral("organisation"), QStringLiteral("Organizzazione")},
    {QStringLiteral("title"), QStringLiteral("Qualifica")},
    {QStringLiteral("phone"), QStringLiteral("Telefono")},
    {QStringLiteral("email"), QStringLiteral("E-mail")},
    {QStringLiteral("address"), QStringLiteral("Indirizzo")},
    {QStringLiteral("url"), QStringLiteral("Indirizzo web")},
    {QStringLiteral("birthday"), QStringLiteral("Compleanno")},
    {QStringLiteral("note"), QStringLiteral("Nota")},
    {QStringLiteral("summary"), QStringLiteral("Evento")},
    {QStringLiteral("start"), QStringLiteral("Inizio")},
    {QStringLiteral("end"), QStringLiteral("Fine")},
    {QStringLiteral("location"), QStringLiteral("Luogo")},
    {QStringLiteral("description"), QStringLiteral("Descrizione")},
    {QStringLiteral("latitude"), QStringLiteral("Latitudine")},
    {QStringLiteral("longitude"), QStringLiteral("Longitudine")},
    {QStringLiteral("altitude"), QStringLiteral("Altitudine")},
    {QStringLiteral("query"), QStringLiteral("Ricerca")},
    {QStringLiteral("number"), QStringLiteral("Numero")},
    {QStringLiteral("body"), QStringLiteral("Messaggio")},
    {QStringLiteral("to"), QStringLiteral("A")},
    {QStringLiteral("cc"), QStringLiteral("Cc")},
    {QStringLiteral("bcc"), QStringLiteral("Ccn")},
    {QStringLiteral("subject"), QStringLiteral("Oggetto")},
    {QStringLiteral("otpType"), QStringLiteral("Tipo")},
    {QStringLiteral("issuer"), QStringLiteral("Emittente")},
    {QStringLiteral("account"), QStringLiteral("Account")},
    {QStringLiteral("secret"), QStringLiteral("Chiave segreta")},
    {QStringLiteral("algorithm"), QStringLiteral("Algoritmo")},
    {QStringLiteral("digits"), QStringLiteral("Cifre")},
    {QStringLiteral("period"), QStringLiteral("Periodo (secondi)")},
    {QStringLiteral("counter"), QStringLiteral("Contatore")},
    {QStringLiteral("batchNumber"), QStringLiteral("Parte")},
    {QStringLiteral("batchCount"), QStringLiteral("Parti totali")},
    {QStringLiteral("bic"), QStringLiteral("BIC")},
    {QStringLiteral("iban"), QStringLiteral("IBAN")},
    {QStringLiteral("amount"), QStringLiteral("Importo")},
    {QStringLiteral("currency"), QStringLiteral("Valuta")},
    {QStringLiteral("purpose"), QStringLiteral("Codice finalità")},
    {QStringLiteral("reference"), QStringLiteral("Riferimento")},
    {QStringLiteral("text"), QStringLiteral("Causale")},
    {QStringLiteral("information"), QStringLiteral("Informazioni")},
    {QStringLiteral("creditorName"), QStringLiteral("Beneficiario")},
    {QStringLiteral("creditorAddress"), QStringLiteral("Indirizzo del beneficiario")},
    {QStringLiteral("debtorName"), QStringLiteral("Pagabile da")},
    {QStringLiteral("debtorAddress"), QStringLiteral("Indirizzo del pagatore")},
    {QStringLiteral("referenceType"), QStringLiteral("Tipo di riferimento")},
    {QStringLiteral("message"), QStringLiteral("Messaggio")},
    {QStringLiteral("billingInformation"), QStringLiteral("Informazioni di fatturazione")},
    {QStringLiteral("alternativeProcedure"), QStringLiteral("Procedura alternativa")},
    {QStringLiteral("gtin"), QStringLiteral("GTIN")},
    {QStringLiteral("checkDigit"), QStringLiteral("Cifra di controllo")},
    {QStringLiteral("addOn"), QStringLiteral("Codice aggiuntivo")},
    {QStringLiteral("prefix"), QStringLiteral("Prefisso GS1")},
    {QStringLiteral("isbn"), QStringLiteral("ISBN")},
    {QStringLiteral("sscc"), QStringLiteral("SSCC")},
    {QStringLiteral("content"), QStringLiteral("GTIN contenuto")},
    {QStringLiteral("batch"), QStringLiteral("Lotto")},
    {QStringLiteral("productionDate"), QStringLiteral("Data di produzione")},
    {QStringLiteral("packagingDate"), QStringLiteral("Data di confezionamento")},
    {QStringLiteral("bestBefore"), QStringLiteral("Da consumarsi preferibilmente entro")},
    {QStringLiteral("sellBy"), QStringLiteral("Vendere entro")},
    {QStringLiteral("expiry"), QStringLiteral("Data di scadenza")},
    {QStringLiteral("variant"), QStringLiteral("Variante")},
    {QStringLiteral("serial"), QStringLiteral("Numero di serie")},
    {QStringLiteral("quantity"), QStringLiteral("Quantità")},
    {QStringLiteral("netWeightKg"), QStringLiteral("Peso netto (kg)")},
    {QStringLiteral("netVolumeL"), QStringLiteral("Volume netto (l)")},
    {QStringLiteral("price"), QStringLiteral("Prezzo")},
    {QStringLiteral("priceWithCurrency"), QStringLiteral("Prezzo e valuta")},
    {QStringLiteral("orderNumber"), QStringLiteral("Numero d’ordine")},
    {QStringLiteral("shipTo"), QStringLiteral("Spedire a (GLN)")},
    {QStringLiteral("countryOfOrigin"), QStringLiteral("Paese di origine")},
    {QStringLiteral("ai"), QStringLiteral("Altri dati")},
    {QStringLiteral("passenger"), QStringLiteral("Passeggero")},
    {QStringLiteral("bookingReference"), QStringLiteral("Codice di prenotazione")},
    {QStringLiteral("origin"), QStringLiteral("Origine")},
    {QStringLiteral("destination"), QStringLiteral("Destinazione")},
    {QStringLiteral("carrier"), QStringLiteral("Compagnia aerea")},
    {QStringLiteral("flight"), QStringLiteral("Volo")},
    {QStringLiteral("date"), QStringLiteral("Data del volo")},
    {QStringLiteral("cabin"), QStringLiteral("Classe")},
    {QStringLiteral("seat"), QStringLiteral("Posto")},
    {QStringLiteral("sequence"), QStringLiteral("Numero di sequenza")},
};

// Being final and having no data members, it is just a set of answers: each call builds or looks
// up a QString and returns it by value, so a caller may keep or change the result without
// affecting later calls. The accented letters and typographic apostrophes sit directly in the
// literals, which QStringLiteral turns into UTF-16 at compile time, so the compiler has to read
// this source as UTF-8.
class DetailTextsIt final : public DetailTexts {
 public:
  QString detailsTitle() const override { return QStringLiteral("Dettagli"); }
  QString closeDetails() const override { return QStringLiteral("Chiudi i dettagli"); }
  // This and hideSecret are separate texts rather than one that switches, because the object has
  // no notion of what is on screen. Whoever shows the button picks the word that fits its current
  // state.
  QString showSecret() const override { return QStringLiteral("Mostra"); }
  QString hideSecret() const override { return QStringLiteral("Nascondi"); }
  QString copyField() const override { return QStringLiteral("Copia"); }
  // Differs from confirmOpen only by the ellipsis: "Apri…" leads on to the question "Aprire questo
  // indirizzo?", and "Apri" is the answer that goes ahead. Dropping the ellipsis would make the
  // first button look as if it opened the link at once.
  QString openLink() const override { return QStringLiteral("Apri…"); }
  QString confirmOpenTitle() const override { return QStringLiteral("Aprire questo indirizzo?"); }
  QString confirmOpen() const override { return QStringLiteral("Apri"); }
  QString cancel() const override { return QStringLiteral("Annulla"); }
  QString warnPlainHttp() const override { return QStringLiteral("Questo link non è cifrato (http): altri sulla rete possono leggere e modificare ciò che viene inviato."); }
  QString warnIpHost() const override { return QStringLiteral("L’indirizzo indica un indirizzo IP numerico, non il nome di un sito."); }
  // Speaks to the reader informally ("leggilo"), in line with button words such as "Apri" and
  // "Copia". New sentences should keep that form, or the pane would switch between informal and
  // formal address. The text mentions "questa finestra", so it makes sense only inside the window
  // that shows the address.
  QString warnLongAddress() const override { return QStringLiteral("L’indirizzo è più lungo di questa finestra: leggilo fino alla fine prima di aprirlo."); }
  // In a web address, whatever precedes the @ in the host part is user information and has no say
  // in which site is reached. The caller therefore has to pass the real host, the part after the
  // @, and not the whole address. With "negozio.example" the message closes with "questo link apre
  // negozio.example." Passing the misleading front part instead would turn the warning into a
  // false assurance.
  QString warnUserInfo(const QString& host) const override { return QStringLiteral("La parte prima di «@» non è il sito: questo link apre %1.").arg(host); }
  // %1 may be moved anywhere in the sentence if the grammar asks for it, since arg searches for
  // the marker and not for a position. It must not be followed directly by a digit, because arg
  // reads up to two digits and would take "%10" as marker ten.
  QString warnMixedScripts(const QString& asciiHost) const override { return QStringLiteral("Il nome del sito mescola alfabeti diversi; la sua forma semplice è %1.").arg(asciiHost); }
  // For letters that merely resemble Latin ones, where warnMixedScripts would be wrong if the
  // whole name uses one alphabet. As there, the caller supplies the ASCII form ready made, and it
  // is what lets the reader tell the two names apart.
  QString warnLookAlike(const QString& asciiHost) const override { return QStringLiteral("Il nome del sito usa lettere che sembrano solo latine; la sua forma semplice è %1.").arg(asciiHost); }
  // The argument is one of the identifiers on the left of kTypeNames, so "payment-epc" gives
  // "Bonifico SEPA". The hyphenated spelling matters: "paymentEpc" would not match any entry.
  QString typeName(const QString& type) const override { return lookedUp(kTypeNames, type); }
  // Reads the other table, where the same key can mean something else: "text" gives "Causale", the
  // reason for a payment, whereas typeName gives "Testo" for it.
  QString fieldLabel(const QString& key) const override { return lookedUp(kFieldLabels, key); }
};
// clang-format on

}  // namespace

// Returning the base type by const reference means callers depend only on DetailTexts and never
// see DetailTextsIt. Every call yields the same object, so the reference may be stored and used
// for the rest of the run, with no ownership passing to the caller.
const DetailTexts& detailTextsIt() {
  // Created on the first call rather than at startup. When that call comes after static
  // initialization, the tables are already complete, and since statics are destroyed in reverse
  // order, they also outlive this object at exit.
  static const DetailTextsIt texts;
  return texts;
}

}  // namespace pelmaro
