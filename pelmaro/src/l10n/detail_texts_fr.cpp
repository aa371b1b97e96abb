// The details pane's texts in French.
#include "l10n/detail_texts_languages.h"

namespace pelmaro {
namespace {

// Each text stays whole on one line, as the translators wrote it.
// clang-format off
const QHash<QString, QString> kTypeNames{
    {QStringLiteral("wifi"), QStringLiteral("Réseau Wi-Fi")},
    {QStringLiteral("contact"), QStringLiteral("Contact")},
    {QStringLiteral("event"), QStringLiteral("Événement d’agenda")},
    {QStringLiteral("geo"), QStringLiteral("Emplacement")},
    {QStringLiteral("sms"), QStringLiteral("SMS")},
    {QStringLiteral("email"), QStringLiteral("E-mail")},
    {QStringLiteral("phone"), QStringLiteral("Numéro de téléphone")},
    {QStringLiteral("otp"), QStringLiteral("Mot de passe à usage unique")},
    {QStringLiteral("otp-migration"), QStringLiteral("Export d’authentificateur")},
    {QStringLiteral("payment-epc"), QStringLiteral("Virement SEPA")},
    {QStringLiteral("payment-swiss"), QStringLiteral("QR-facture suisse")},
    {QStringLiteral("url"), QStringLiteral("Lien")},
    {QStringLiteral("text"), QStringLiteral("Texte")},
    {QStringLiteral("product"), QStringLiteral("Code produit")},
    {QStringLiteral("gs1"), QStringLiteral("Données GS1")},
    {QStringLiteral("boarding-pass"), QStringLiteral("Carte d’embarquement")},
};

// Neighbouring dates have their own keys because their meanings differ: "bestBefore", "sellBy" and
// "expiry" give three separate labels and must not be merged into one. The plain key "date" is
// already taken for "Date du vol", so another kind of date needs a more specific key. The table is
// a hash and keeps no order, so the sequence of rows cannot be used to arrange the fields on
// screen. To add a field, give it a row here and in the English and Spanish tables, with exactly
// the same key.
const QHash<QString, QString> kFieldLabels{
    {QStringLiteral("ssid"), QStringLiteral("Nom du réseau")},
    {QStringLiteral("security"), QStringLiteral("Sécurité")},
    {QStringLiteral("password"), QStringLiteral("Mot de passe")},
    {QStringLiteral("hidden"), QStringLiteral("Réseau masqué")},
    {QStringLiteral("eapMethod"), QStringLiteral("Méthode EAP")},
    {QStringLiteral("identity"), QStringLiteral("Identité")},
    {QStringLiteral("anonymousIdentity"), QStringLiteral("Identité anonyme")},
    {QStringLiteral("phase2Method"), QStringLiteral("Méthode de phase 2")},
    {QStringLiteral("name"), QStringLiteral("Nom")},
    {QStringLiteral("organisation"), QStringLiteral("Organisation")},
    {QStringLiteral("title"), QStringLiteral("Fonction")},
    {QStringLiteral("phone"), QStringLiteral("Téléphone")},
    {QStringLiteral("email"), QStringLiteral("E-mail")},
    {QStringLiteral("address"), QStringLiteral("Adresse")},
    {QStringLiteral("url"), QStringLiteral("Adresse web")},
    {QStringLiteral("birthday"), QStringLiteral("Anniversaire")},
    {QStringLiteral("note"), QStringLiteral("Note")},
    {QStringLiteral("summary"), QStringLiteral("Événement")},
    {QStringLiteral("start"), QStringLiteral("Début")},
    {QStringLiteral("end"), QStringLiteral("Fin")},
    {QStringLiteral("location"), QStringLiteral("Lieu")},
    {QStringLiteral("description"), QStringLiteral("Description")},
    {QStringLiteral("latitude"), QStringLiteral("Latitude")},
    {QStringLiteral("longitude"), QStringLiteral("Longitude")},
    {QStringLiteral("altitude"), QStringLiteral("Altitude")},
    {QStringLiteral("query"), QStringLiteral("Recherche")},
    {QStringLiteral("number"), QStringLiteral("Numéro")},
    {QStringLiteral("body"), QStringLiteral("Message")},
    {QStringLiteral("to"), QStringLiteral("À")},
    {QStringLiteral("cc"), QStringLiteral("Cc")},
    {QStringLiteral("bcc"), QStringLiteral("Cci")},
    {QStringLiteral("subject"), QStringLiteral("Objet")},
    {QStringLiteral("otpType"), QStringLiteral("Type")},
    {QStringLiteral("issuer"), QStringLiteral("Émetteur")},
    {QStringLiteral("account"), QStringLiteral("Compte")},
    {QStringLiteral("secret"), QStringLiteral("Clé secrète")},
    {QStringLiteral("algorithm"), QStringLiteral("Algorithme")},
    {QStringLiteral("digits"), QStringLiteral("Chiffres")},
    {QStringLiteral("period"), QStringLiteral("Période (secondes)")},
    {QStringLiteral("counter"), QStringLiteral("Compteur")},
    {QStringLiteral("batchNumber"), QStringLiteral("Partie")},
    {QStringLiteral("batchCount"), QStringLiteral("Nombre de parties")},
    {QStringLiteral("bic"), QStringLiteral("BIC")},
    {QStringLiteral("iban"), QStringLiteral("IBAN")},
    {QStringLiteral("amount"), QStringLiteral("Montant")},
    {QStringLiteral("currency"), QStringLiteral("Devise")},
    {QStringLiteral("purpose"), QStringLiteral("Code de finalité")},
    {QStringLiteral("reference"), QStringLiteral("Référence")},
    {QStringLiteral("text"), QStringLiteral("Motif du virement")},
    {QStringLiteral("information"), QStringLiteral("Informations")},
    {QStringLiteral("creditorName"), QStringLiteral("Bénéficiaire")},
    {QStringLiteral("creditorAddress"), QStringLiteral("Adresse du bénéficiaire")},
    {QStringLiteral("debtorName"), QStringLiteral("Payable par")},
    {QStringLiteral("debtorAddress"), QStringLiteral("Adresse du payeur")},
    {QStringLiteral("referenceType"), QStringLiteral("Type de référence")},
    {QStringLiteral("message"), QStringLiteral("Message")},
    {QStringLiteral("billingInformation"), QStringLiteral("Informations de facturation")},
    {QStringLiteral("alternativeProcedure"), QStringLiteral("Procédure alternative")},
    {QStringLiteral("gtin"), QStringLiteral("GTIN")},
    {QStringLiteral("checkDigit"), QStringLiteral("Chiffre de contrôle")},
    {QStringLiteral("addOn"), QStringLiteral("Code complémentaire")},
    {QStringLiteral("prefix"), QStringLiteral("Préfixe GS1")},
    {QStringLiteral("isbn"), QStringLiteral("ISBN")},
    {QStringLiteral("sscc"), QStringLiteral("SSCC")},
    {QStringLiteral("content"), QStringLiteral("GTIN contenu")},
    {QStringLiteral("batch"), QStringLiteral("Lot")},
    {QStringLiteral("productionDate"), QStringLiteral("Date de production")},
    {QStringLiteral("packagingDate"), QStringLiteral("Date d’emballage")},
    {QStringLiteral("bestBefore"), QStringLiteral("À consommer de préférence avant")},
    {QStringLiteral("sellBy"), QStringLiteral("Date limite de vente")},
    {QStringLiteral("expiry"), QStringLiteral("Date d’expiration")},
    {QStringLiteral("variant"), QStringLiteral("Variante")},
    {QStringLiteral("serial"), QStringLiteral("Numéro de série")},
    {QStringLiteral("quantity"), QStringLiteral("Quantité")},
    {QStringLiteral("netWeightKg"), QStringLiteral("Poids net (kg)")},
    {QStringLiteral("netVolumeL"), QStringLiteral("Volume net (l)")},
    {QStringLiteral("price"), QStringLiteral("Prix")},
    {QStringLiteral("priceWithCurrency"), QStringLiteral("Prix et devise")},
    {QStringLiteral("orderNumber"), QStringLiteral("Numéro de commande")},
    {QStringLiteral("shipTo"), QStringLiteral("Livrer à (GLN)")},
    {QStringLiteral("countryOfOrigin"), QStringLiteral("Pays d’origine")},
    {QStringLiteral("ai"), QStringLiteral("Autres données")},
    {QStringLiteral("passenger"), QStringLiteral("Passager")},
    {QStringLiteral("bookingReference"), QStringLiteral("Référence de réservation")},
    {QStringLiteral("origin"), QStringLiteral("Origine")},
    {QStringLiteral("destination"), QStringLiteral("Destination")},
    {QStringLiteral("carrier"), QStringLiteral("Compagnie aérienne")},
    {QStringLiteral("flight"), QStringLiteral("Vol")},
    {QStringLiteral("date"), QStringLiteral("Date du vol")},
    {QStringLiteral("cabin"), QStringLiteral("Classe")},
    {QStringLiteral("seat"), QStringLiteral("Siège")},
    {QStringLiteral("sequence"), QStringLiteral("Numéro de séquence")},
};

// Gives the French wording behind the DetailTexts interface. Button texts are infinitives, such as
// "Afficher" and "Copier", while the warnings are full sentences, three of them with a %1 that
// must survive any rewording. The methods are const and change nothing, so the single object can
// be read from several threads. As the class is final and local to this file, a regional variant
// would need its own class and its own access function rather than a subclass of this one.
class DetailTextsFr final : public DetailTexts {
 public:
  QString detailsTitle() const override { return QStringLiteral("Détails"); }
  QString closeDetails() const override { return QStringLiteral("Fermer les détails"); }
  QString showSecret() const override { return QStringLiteral("Afficher"); }
  QString hideSecret() const override { return QStringLiteral("Masquer"); }
  QString copyField() const override { return QStringLiteral("Copier"); }
  // Keeps the ellipsis of the other languages to show that a question follows, namely
  // confirmOpenTitle(). The character is a single "…" and not three full stops, so code or tests
  // that compare this label need the same character.
  QString openLink() const override { return QStringLiteral("Ouvrir…"); }
  // French sets a space before the question mark, as it does before the colons and semicolons in
  // the warnings below. These spaces belong to the text and should not be tidied away to match the
  // English punctuation.
  QString confirmOpenTitle() const override { return QStringLiteral("Ouvrir cette adresse ?"); }
  QString confirmOpen() const override { return QStringLiteral("Ouvrir"); }
  QString cancel() const override { return QStringLiteral("Annuler"); }
  // States a fact about the connection rather than about the site, so it can apply together with
  // the warnings on the host name. It names http outright and would be false for an encrypted
  // link, which is for the caller to rule out.
  QString warnPlainHttp() const override { return QStringLiteral("Ce lien n’est pas chiffré (http) : d’autres personnes sur le réseau peuvent lire et modifier ce qui est envoyé."); }
  QString warnIpHost() const override { return QStringLiteral("L’adresse désigne une adresse IP numérique, pas un nom de site."); }
  // Uses the polite form "lisez", so later French texts that speak to the reader should do the
  // same. "La" and the "l’" in "l’ouvrir" refer back to "adresse", so the sentence depends on that
  // noun being kept.
  QString warnLongAddress() const override { return QStringLiteral("L’adresse est plus longue que cette fenêtre : lisez-la jusqu’au bout avant de l’ouvrir."); }
  QString warnUserInfo(const QString& host) const override { return QStringLiteral("La partie avant « @ » n’est pas le site : ce lien ouvre %1.").arg(host); }
  // The "forme simple" promised to the reader is whatever the caller passes, so it has to be the
  // ASCII host, for instance "xn--bcher-kva.example". An empty argument removes the marker and
  // leaves the sentence ending in "est ." with no name in it.
  QString warnMixedScripts(const QString& asciiHost) const override { return QStringLiteral("Le nom du site mélange plusieurs alphabets ; sa forme simple est %1.").arg(asciiHost); }
  // Takes the same ASCII host as warnMixedScripts() but explains another case, letters that merely
  // resemble Latin ones. It is the longest of the host warnings in French, longer than its English
  // and Spanish counterparts, so check the layout with this text when the space for warnings
  // changes.
  QString warnLookAlike(const QString& asciiHost) const override { return QStringLiteral("Le nom du site utilise des lettres qui ne font que ressembler à des lettres latines ; sa forme simple est %1.").arg(asciiHost); }
  // Reads this file's kTypeNames, so the same call on another language's object gives that
  // language's name: "url" is "Lien" here and "Enlace" in Spanish. The key stays the same
  // throughout, which makes it the value to store or compare, not the name.
  QString typeName(const QString& type) const override { return lookedUp(kTypeNames, type); }
  // The result is a label for display and cannot be turned back into a key, since "body" and
  // "message" both give "Message". Keep the key at hand if the field is needed again later, for
  // example for copying or hiding its value.
  QString fieldLabel(const QString& key) const override { return lookedUp(kFieldLabels, key); }
};
// clang-format on

}  // namespace

// Follows the same pattern as detailTextsEn() and detailTextsEs(): a const reference to the base
// type, with no argument and nothing to release. A further language needs its own two tables, its
// own class and a function of this shape.
const DetailTexts& detailTextsFr() {
  // Being static, the object outlives the call, which is what makes it valid to return a reference
  // to it; an ordinary local would be gone by the time the caller used it. Later calls skip the
  // construction and return the same object.
  static const DetailTextsFr texts;
  return texts;
}

}  // namespace pelmaro
