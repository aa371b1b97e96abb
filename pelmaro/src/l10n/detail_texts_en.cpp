// The details pane's texts in English.
#include "l10n/detail_texts_languages.h"

namespace pelmaro {
namespace {

// Each text stays whole on one line, as the translators wrote it.
// clang-format off
const QHash<QString, QString> kTypeNames{
    {QStringLiteral("wifi"), QStringLiteral("Wi-Fi network")},
    {QStringLiteral("contact"), QStringLiteral("Contact")},
    {QStringLiteral("event"), QStringLiteral("Calendar event")},
    {QStringLiteral("geo"), QStringLiteral("Location")},
    {QStringLiteral("sms"), QStringLiteral("Text message")},
    {QStringLiteral("email"), QStringLiteral("E-mail")},
    {QStringLiteral("phone"), QStringLiteral("Phone number")},
    {QStringLiteral("otp"), QStringLiteral("One-time password")},
    {QStringLiteral("otp-migration"), QStringLiteral("Authenticator export")},
    {QStringLiteral("payment-epc"), QStringLiteral("SEPA credit transfer")},
    {QStringLiteral("payment-swiss"), QStringLiteral("Swiss QR-bill")},
    {QStringLiteral("url"), QStringLiteral("Link")},
    {QStringLiteral("text"), QStringLiteral("Text")},
    {QStringLiteral("product"), QStringLiteral("Product number")},
    {QStringLiteral("gs1"), QStringLiteral("GS1 data")},
    {QStringLiteral("boarding-pass"), QStringLiteral("Boarding pass")},
};

// The key alone picks the label, whatever kind of code the field came from, so a key reads the
// same wherever it occurs: "date" is "Flight date" and "text" is "Remittance text", and a new kind
// of code that reuses either key gets that wording too. QHash compares keys character by
// character, case included, so "eapMethod" and "eapmethod" are different keys. Row order has no
// effect, and if a key is entered twice the later row wins. The Spanish and French tables hold the
// same keys, so a key added or renamed here needs the same change there.
const QHash<QString, QString> kFieldLabels{
    {QStringLiteral("ssid"), QStringLiteral("Network name")},
    {QStringLiteral("security"), QStringLiteral("Security")},
    {QStringLiteral("password"), QStringLiteral("Password")},
    {QStringLiteral("hidden"), QStringLiteral("Hidden network")},
    {QStringLiteral("eapMethod"), QStringLiteral("EAP method")},
    {QStringLiteral("identity"), QStringLiteral("Identity")},
    {QStringLiteral("anonymousIdentity"), QStringLiteral("Anonymous identity")},
    {QStringLiteral("phase2Method"), QStringLiteral("Phase 2 method")},
    {QStringLiteral("name"), QStringLiteral("Name")},
    {QStringLiteral("organisation"), QStringLiteral("Organisation")},
    {QStringLiteral("title"), QStringLiteral("Job title")},
    {QStringLiteral("phone"), QStringLiteral("Phone")},
    {QStringLiteral("email"), QStringLiteral("E-mail")},
    {QStringLiteral("address"), QStringLiteral("Address")},
    {QStringLiteral("url"), QStringLiteral("Web address")},
    {QStringLiteral("birthday"), QStringLiteral("Birthday")},
    {QStringLiteral("note"), QStringLiteral("Note")},
    {QStringLiteral("summary"), QStringLiteral("Event")},
    {QStringLiteral("start"), QStringLiteral("Starts")},
    {QStringLiteral("end"), QStringLiteral("Ends")},
    {QStringLiteral("location"), QStringLiteral("Place")},
    {QStringLiteral("description"), QStringLiteral("Description")},
    {QStringLiteral("latitude"), QStringLiteral("Latitude")},
    {QStringLiteral("longitude"), QStringLiteral("Longitude")},
    {QStringLiteral("altitude"), QStringLiteral("Altitude")},
    {QStringLiteral("query"), QStringLiteral("Search")},
    {QStringLiteral("number"), QStringLiteral("Number")},
    {QStringLiteral("body"), QStringLiteral("Message")},
    {QStringLiteral("to"), QStringLiteral("To")},
    {QStringLiteral("cc"), QStringLiteral("Cc")},
    {QStringLiteral("bcc"), QStringLiteral("Bcc")},
    {QStringLiteral("subject"), QStringLiteral("Subject")},
    {QStringLiteral("otpType"), QStringLiteral("Kind")},
    {QStringLiteral("issuer"), QStringLiteral("Issuer")},
    {QStringLiteral("account"), QStringLiteral("Account")},
    {QStringLiteral("secret"), QStringLiteral("Secret key")},
    {QStringLiteral("algorithm"), QStringLiteral("Algorithm")},
    {QStringLiteral("digits"), QStringLiteral("Digits")},
    {QStringLiteral("period"), QStringLiteral("Period (seconds)")},
    {QStringLiteral("counter"), QStringLiteral("Counter")},
    {QStringLiteral("batchNumber"), QStringLiteral("Part")},
    {QStringLiteral("batchCount"), QStringLiteral("Parts in all")},
    {QStringLiteral("bic"), QStringLiteral("BIC")},
    {QStringLiteral("iban"), QStringLiteral("IBAN")},
    {QStringLiteral("amount"), QStringLiteral("Amount")},
    {QStringLiteral("currency"), QStringLiteral("Currency")},
    {QStringLiteral("purpose"), QStringLiteral("Purpose code")},
    {QStringLiteral("reference"), QStringLiteral("Reference")},
    {QStringLiteral("text"), QStringLiteral("Remittance text")},
    {QStringLiteral("information"), QStringLiteral("Information")},
    {QStringLiteral("creditorName"), QStringLiteral("Pay to")},
    {QStringLiteral("creditorAddress"), QStringLiteral("Payee's address")},
    {QStringLiteral("debtorName"), QStringLiteral("Payable by")},
    {QStringLiteral("debtorAddress"), QStringLiteral("Payer's address")},
    {QStringLiteral("referenceType"), QStringLiteral("Reference type")},
    {QStringLiteral("message"), QStringLiteral("Message")},
    {QStringLiteral("billingInformation"), QStringLiteral("Billing information")},
    {QStringLiteral("alternativeProcedure"), QStringLiteral("Alternative procedure")},
    {QStringLiteral("gtin"), QStringLiteral("GTIN")},
    {QStringLiteral("checkDigit"), QStringLiteral("Check digit")},
    {QStringLiteral("addOn"), QStringLiteral("Add-on")},
    {QStringLiteral("prefix"), QStringLiteral("GS1 prefix")},
    {QStringLiteral("isbn"), QStringLiteral("ISBN")},
    {QStringLiteral("sscc"), QStringLiteral("SSCC")},
    {QStringLiteral("content"), QStringLiteral("Contained GTIN")},
    {QStringLiteral("batch"), QStringLiteral("Batch/lot")},
    {QStringLiteral("productionDate"), QStringLiteral("Production date")},
    {QStringLiteral("packagingDate"), QStringLiteral("Packaging date")},
    {QStringLiteral("bestBefore"), QStringLiteral("Best before")},
    {QStringLiteral("sellBy"), QStringLiteral("Sell by")},
    {QStringLiteral("expiry"), QStringLiteral("Expiry date")},
    {QStringLiteral("variant"), QStringLiteral("Variant")},
    {QStringLiteral("serial"), QStringLiteral("Serial number")},
    {QStringLiteral("quantity"), QStringLiteral("Quantity")},
    {QStringLiteral("netWeightKg"), QStringLiteral("Net weight (kg)")},
    {QStringLiteral("netVolumeL"), QStringLiteral("Net volume (L)")},
    {QStringLiteral("price"), QStringLiteral("Price")},
    {QStringLiteral("priceWithCurrency"), QStringLiteral("Price and currency")},
    {QStringLiteral("orderNumber"), QStringLiteral("Order number")},
    {QStringLiteral("shipTo"), QStringLiteral("Ship to (GLN)")},
    {QStringLiteral("countryOfOrigin"), QStringLiteral("Country of origin")},
    {QStringLiteral("ai"), QStringLiteral("Other data")},
    {QStringLiteral("passenger"), QStringLiteral("Passenger")},
    {QStringLiteral("bookingReference"), QStringLiteral("Booking reference")},
    {QStringLiteral("origin"), QStringLiteral("From")},
    {QStringLiteral("destination"), QStringLiteral("To")},
    {QStringLiteral("carrier"), QStringLiteral("Airline")},
    {QStringLiteral("flight"), QStringLiteral("Flight")},
    {QStringLiteral("date"), QStringLiteral("Flight date")},
    {QStringLiteral("cabin"), QStringLiteral("Cabin")},
    {QStringLiteral("seat"), QStringLiteral("Seat")},
    {QStringLiteral("sequence"), QStringLiteral("Sequence number")},
};

// Holds no data of its own: fixed texts come from literals in the methods, and type names and
// field labels from the two tables above. That is why one const object can serve every caller. The
// class sits in an unnamed namespace, so other files reach it only through detailTextsEn() and the
// DetailTexts interface. No method tests a condition; whether a warning applies is for the caller
// to settle first. The override marks stop the build if a signature in DetailTexts changes without
// this class following.
class DetailTextsEn final : public DetailTexts {
 public:
  QString detailsTitle() const override { return QStringLiteral("Details"); }
  QString closeDetails() const override { return QStringLiteral("Close details"); }
  QString showSecret() const override { return QStringLiteral("Show"); }
  QString hideSecret() const override { return QStringLiteral("Hide"); }
  QString copyField() const override { return QStringLiteral("Copy"); }
  // The ellipsis is the usual sign that another step comes before the action, here the question in
  // confirmOpenTitle(). The button that really opens the address, confirmOpen(), therefore has
  // none. Keep the two texts distinct if either is reworded.
  QString openLink() const override { return QStringLiteral("Open…"); }
  QString confirmOpenTitle() const override { return QStringLiteral("Open this address?"); }
  QString confirmOpen() const override { return QStringLiteral("Open"); }
  QString cancel() const override { return QStringLiteral("Cancel"); }
  QString warnPlainHttp() const override { return QStringLiteral("This link is not encrypted (http): others on the network can read and change what is sent."); }
  QString warnIpHost() const override { return QStringLiteral("The address names a numeric IP address, not a site name."); }
  // "This window" and "read it to its end" make sense only where the address itself is on show, so
  // the text belongs beside the address and not in a separate message.
  QString warnLongAddress() const override { return QStringLiteral("The address is longer than this window: read it to its end before you open it."); }
  QString warnUserInfo(const QString& host) const override { return QStringLiteral("The part before “@” is not the site: this link opens %1.").arg(host); }
  // Puts the argument in as it is and converts nothing, so the caller has to pass the ASCII form
  // of the host, such as "xn--bcher-kva.example". Passing the name as displayed would repeat the
  // very letters that the warning is about.
  QString warnMixedScripts(const QString& asciiHost) const override { return QStringLiteral("The site name mixes alphabets; its plain form is %1.").arg(asciiHost); }
  // Differs from warnMixedScripts() in what it tells the reader: a name can be written wholly in
  // one non-Latin alphabet, and so mix nothing, yet still look Latin. It needs the ASCII form of
  // the host for the same reason.
  QString warnLookAlike(const QString& asciiHost) const override { return QStringLiteral("The site name uses letters that only look like Latin ones; its plain form is %1.").arg(asciiHost); }
  // Type keys and field keys are separate sets, though some spellings occur in both. "url" gives
  // "Link" here but "Web address" from fieldLabel(), so calling the wrong method returns a
  // believable but different text instead of failing visibly.
  QString typeName(const QString& type) const override { return lookedUp(kTypeNames, type); }
  // Different keys can share a label: "body" and "message" both give "Message", and "to" and
  // "destination" both give "To". Code must therefore identify a field by its key and never by the
  // label returned here.
  QString fieldLabel(const QString& key) const override { return lookedUp(kFieldLabels, key); }
};
// clang-format on

}  // namespace

// Returns the base type, so callers work with any language through the same virtual methods. The
// reference is to one object that lives until the program's static objects are destroyed; callers
// do not own it and must not delete it.
const DetailTexts& detailTextsEn() {
  // Built on the first call, and C++ guarantees that this happens once even if several threads
  // arrive together. The lookup tables are ordinary namespace-scope objects, filled during static
  // initialisation, so typeName() and fieldLabel() should not be called from another file's static
  // initialisers, where the tables may still be unbuilt.
  static const DetailTextsEn texts;
  return texts;
}

}  // namespace pelmaro
