// The details pane's texts in Spanish.
#include "l10n/detail_texts_languages.h"

namespace pelmaro {
namespace {

// Each text stays whole on one line, as the translators wrote it.
// clang-format off
const QHash<QString, QString> kTypeNames{
    {QStringLiteral("wifi"), QStringLiteral("Red Wi-Fi")},
    {QStringLiteral("contact"), QStringLiteral("Contacto")},
    {QStringLiteral("event"), QStringLiteral("Evento de calendario")},
    {QStringLiteral("geo"), QStringLiteral("Ubicación")},
    {QStringLiteral("sms"), QStringLiteral("SMS")},
    {QStringLiteral("email"), QStringLiteral("Correo")},
    {QStringLiteral("phone"), QStringLiteral("Número de teléfono")},
    {QStringLiteral("otp"), QStringLiteral("Contraseña de un solo uso")},
    {QStringLiteral("otp-migration"), QStringLiteral("Exportación de autenticador")},
    {QStringLiteral("payment-epc"), QStringLiteral("Transferencia SEPA")},
    {QStringLiteral("payment-swiss"), QStringLiteral("Factura QR suiza")},
    {QStringLiteral("url"), QStringLiteral("Enlace")},
    {QStringLiteral("text"), QStringLiteral("Texto")},
    {QStringLiteral("product"), QStringLiteral("Código de producto")},
    {QStringLiteral("gs1"), QStringLiteral("Datos GS1")},
    {QStringLiteral("boarding-pass"), QStringLiteral("Tarjeta de embarque")},
};

// Some labels carry the unit, and so fix what the value beside them must be in: "period" is read
// as seconds, "netWeightKg" as kilograms and "netVolumeL" as litres. A value in another unit would
// need a key of its own. The left column is program data and stays untranslated, down to the
// spelling of "organisation"; only the right column is Spanish. The accented letters are compiled
// straight into UTF-16 literals, so the compiler has to read this file in the encoding it is saved
// in, or the labels come out garbled.
const QHash<QString, QString> kFieldLabels{
    {QStringLiteral("ssid"), QStringLiteral("Nombre de la red")},
    {QStringLiteral("security"), QStringLiteral("Seguridad")},
    {QStringLiteral("password"), QStringLiteral("Contraseña")},
    {QStringLiteral("hidden"), QStringLiteral("Red oculta")},
    {QStringLiteral("eapMethod"), QStringLiteral("Método EAP")},
    {QStringLiteral("identity"), QStringLiteral("Identidad")},
    {QStringLiteral("anonymousIdentity"), QStringLiteral("Identidad anónima")},
    {QStringLiteral("phase2Method"), QStringLiteral("Método de fase 2")},
    {QStringLiteral("name"), QStringLiteral("Nombre")},
    {QStringLiteral("organisation"), QStringLiteral("Organización")},
    {QStringLiteral("title"), QStringLiteral("Cargo")},
    {QStringLiteral("phone"), QStringLiteral("Teléfono")},
    {QStringLiteral("email"), QStringLiteral("Correo")},
    {QStringLiteral("address"), QStringLiteral("Dirección")},
    {QStringLiteral("url"), QStringLiteral("Dirección web")},
    {QStringLiteral("birthday"), QStringLiteral("Cumpleaños")},
    {QStringLiteral("note"), QStringLiteral("Nota")},
    {QStringLiteral("summary"), QStringLiteral("Evento")},
    {QStringLiteral("start"), QStringLiteral("Inicio")},
    {QStringLiteral("end"), QStringLiteral("Fin")},
    {QStringLiteral("location"), QStringLiteral("Lugar")},
    {QStringLiteral("description"), QStringLiteral("Descripción")},
    {QStringLiteral("latitude"), QStringLiteral("Latitud")},
    {QStringLiteral("longitude"), QStringLiteral("Longitud")},
    {QStringLiteral("altitude"), QStringLiteral("Altitud")},
    {QStringLiteral("query"), QStringLiteral("Búsqueda")},
    {QStringLiteral("number"), QStringLiteral("Número")},
    {QStringLiteral("body"), QStringLiteral("Mensaje")},
    {QStringLiteral("to"), QStringLiteral("Para")},
    {QStringLiteral("cc"), QStringLiteral("Cc")},
    {QStringLiteral("bcc"), QStringLiteral("Cco")},
    {QStringLiteral("subject"), QStringLiteral("Asunto")},
    {QStringLiteral("otpType"), QStringLiteral("Tipo")},
    {QStringLiteral("issuer"), QStringLiteral("Emisor")},
    {QStringLiteral("account"), QStringLiteral("Cuenta")},
    {QStringLiteral("secret"), QStringLiteral("Clave secreta")},
    {QStringLiteral("algorithm"), QStringLiteral("Algoritmo")},
    {QStringLiteral("digits"), QStringLiteral("Dígitos")},
    {QStringLiteral("period"), QStringLiteral("Periodo (segundos)")},
    {QStringLiteral("counter"), QStringLiteral("Contador")},
    {QStringLiteral("batchNumber"), QStringLiteral("Parte")},
    {QStringLiteral("batchCount"), QStringLiteral("Total de partes")},
    {QStringLiteral("bic"), QStringLiteral("BIC")},
    {QStringLiteral("iban"), QStringLiteral("IBAN")},
    {QStringLiteral("amount"), QStringLiteral("Importe")},
    {QStringLiteral("currency"), QStringLiteral("Divisa")},
    {QStringLiteral("purpose"), QStringLiteral("Código de propósito")},
    {QStringLiteral("reference"), QStringLiteral("Referencia")},
    {QStringLiteral("text"), QStringLiteral("Concepto")},
    {QStringLiteral("information"), QStringLiteral("Información")},
    {QStringLiteral("creditorName"), QStringLiteral("Beneficiario")},
    {QStringLiteral("creditorAddress"), QStringLiteral("Dirección del beneficiario")},
    {QStringLiteral("debtorName"), QStringLiteral("Pagadero por")},
    {QStringLiteral("debtorAddress"), QStringLiteral("Dirección del pagador")},
    {QStringLiteral("referenceType"), QStringLiteral("Tipo de referencia")},
    {QStringLiteral("message"), QStringLiteral("Mensaje")},
    {QStringLiteral("billingInformation"), QStringLiteral("Información de facturación")},
    {QStringLiteral("alternativeProcedure"), QStringLiteral("Procedimiento alternativo")},
    {QStringLiteral("gtin"), QStringLiteral("GTIN")},
    {QStringLiteral("checkDigit"), QStringLiteral("Dígito de control")},
    {QStringLiteral("addOn"), QStringLiteral("Código adicional")},
    {QStringLiteral("prefix"), QStringLiteral("Prefijo GS1")},
    {QStringLiteral("isbn"), QStringLiteral("ISBN")},
    {QStringLiteral("sscc"), QStringLiteral("SSCC")},
    {QStringLiteral("content"), QStringLiteral("GTIN contenido")},
    {QStringLiteral("batch"), QStringLiteral("Lote")},
    {QStringLiteral("productionDate"), QStringLiteral("Fecha de fabricación")},
    {QStringLiteral("packagingDate"), QStringLiteral("Fecha de envasado")},
    {QStringLiteral("bestBefore"), QStringLiteral("Consumir preferentemente antes de")},
    {QStringLiteral("sellBy"), QStringLiteral("Vender antes de")},
    {QStringLiteral("expiry"), QStringLiteral("Fecha de caducidad")},
    {QStringLiteral("variant"), QStringLiteral("Variante")},
    {QStringLiteral("serial"), QStringLiteral("Número de serie")},
    {QStringLiteral("quantity"), QStringLiteral("Cantidad")},
    {QStringLiteral("netWeightKg"), QStringLiteral("Peso neto (kg)")},
    {QStringLiteral("netVolumeL"), QStringLiteral("Volumen neto (l)")},
    {QStringLiteral("price"), QStringLiteral("Precio")},
    {QStringLiteral("priceWithCurrency"), QStringLiteral("Precio y moneda")},
    {QStringLiteral("orderNumber"), QStringLiteral("Número de pedido")},
    {QStringLiteral("shipTo"), QStringLiteral("Enviar a (GLN)")},
    {QStringLiteral("countryOfOrigin"), QStringLiteral("País de origen")},
    {QStringLiteral("ai"), QStringLiteral("Otros datos")},
    {QStringLiteral("passenger"), QStringLiteral("Pasajero")},
    {QStringLiteral("bookingReference"), QStringLiteral("Código de reserva")},
    {QStringLiteral("origin"), QStringLiteral("Origen")},
    {QStringLiteral("destination"), QStringLiteral("Destino")},
    {QStringLiteral("carrier"), QStringLiteral("Aerolínea")},
    {QStringLiteral("flight"), QStringLiteral("Vuelo")},
    {QStringLiteral("date"), QStringLiteral("Fecha del vuelo")},
    {QStringLiteral("cabin"), QStringLiteral("Clase")},
    {QStringLiteral("seat"), QStringLiteral("Asiento")},
    {QStringLiteral("sequence"), QStringLiteral("Número de secuencia")},
};

// Mirrors the English class method for method, with the same parameters and the same %1 markers,
// so a caller can switch language without changing how it calls. It has no member variables; its
// methods read literals and this file's own two tables. Those tables have the same names as the
// ones for English and French, which causes no clash because each set is in its file's unnamed
// namespace.
class DetailTextsEs final : public DetailTexts {
 public:
  QString detailsTitle() const override { return QStringLiteral("Detalles"); }
  QString closeDetails() const override { return QStringLiteral("Cerrar los detalles"); }
  QString showSecret() const override { return QStringLiteral("Mostrar"); }
  QString hideSecret() const override { return QStringLiteral("Ocultar"); }
  QString copyField() const override { return QStringLiteral("Copiar"); }
  // "Abrir…" starts the process and "Abrir" in confirmOpen() completes it. The ellipsis is the
  // only difference between the two labels, so dropping it would make the first button look as if
  // it opened the link at once.
  QString openLink() const override { return QStringLiteral("Abrir…"); }
  QString confirmOpenTitle() const override { return QStringLiteral("¿Abrir esta dirección?"); }
  QString confirmOpen() const override { return QStringLiteral("Abrir"); }
  QString cancel() const override { return QStringLiteral("Cancelar"); }
  // Speaks of plain http by name, so it suits that scheme and no other. The method takes no
  // argument and cannot check this; the caller has to look at the scheme before showing the text.
  QString warnPlainHttp() const override { return QStringLiteral("Este enlace no está cifrado (http): otras personas de la red pueden leer y modificar lo que se envía."); }
  QString warnIpHost() const override { return QStringLiteral("La dirección indica una dirección IP numérica, no el nombre de un sitio."); }
  // "Léela" and "abrirla" agree with the feminine "dirección". If the noun is changed, for example
  // to "enlace", both pronouns have to change with it. The verb also sets an informal tone of
  // address, which new Spanish texts should match.
  QString warnLongAddress() const override { return QStringLiteral("La dirección es más larga que esta ventana: léela hasta el final antes de abrirla."); }
  // The guillemets around "@" are part of the sentence, while %1 is the one place that arg()
  // fills. With "other.example" as the host the text ends "este enlace abre other.example." The
  // inserted host is not scanned again, because arg() is called once, so a percent sign in it
  // stays as it is.
  QString warnUserInfo(const QString& host) const override { return QStringLiteral("La parte anterior a «@» no es el sitio: este enlace abre %1.").arg(host); }
  // Expects a host already turned into ASCII. For "xn--bcher-kva.example" the sentence ends "su
  // forma simple es xn--bcher-kva.example." Nothing here checks the argument, so a host with its
  // original letters would be shown just as readily and would tell the reader nothing new.
  QString warnMixedScripts(const QString& asciiHost) const override { return QStringLiteral("El nombre del sitio mezcla alfabetos; su forma simple es %1.").arg(asciiHost); }
  // Says that the letters only seem Latin, which is a different claim from the mixed alphabets of
  // warnMixedScripts(). The two texts share their closing words, so a change to "su forma simple
  // es %1" should be made in both to keep them alike when shown together.
  QString warnLookAlike(const QString& asciiHost) const override { return QStringLiteral("El nombre del sitio usa letras que solo parecen latinas; su forma simple es %1.").arg(asciiHost); }
  // Looks up the kind of code as a whole, as in "payment-epc" to "Transferencia SEPA". Keys of
  // several words are hyphenated in this table but in camel case in kFieldLabels, so a type key
  // must be written with its hyphen to be found.
  QString typeName(const QString& type) const override { return lookedUp(kTypeNames, type); }
  // Takes the field's key, not its type, so "text" gives "Concepto" here while typeName() gives
  // "Texto" for the same word. What a key without a row yields is settled in lookedUp(), which
  // both methods share, so the two treat unknown keys alike.
  QString fieldLabel(const QString& key) const override { return lookedUp(kFieldLabels, key); }
};
// clang-format on

}  // namespace

// The way in to the Spanish texts from outside this file, as the class itself cannot be named
// elsewhere. Each call returns the same object, so a caller may keep the reference instead of
// asking again, and nothing needs to be freed.
const DetailTexts& detailTextsEs() {
  // A const object without an initialiser compiles here because the class has no members left
  // unset. Adding a plain member such as an int without a default value would make this line an
  // error. Creation waits for the first call, so a language that is never asked for gets no
  // object, although its tables are filled at start-up regardless.
  static const DetailTextsEs texts;
  return texts;
}

}  // namespace pelmaro
