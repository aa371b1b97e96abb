// The details pane's texts in Portuguese.
#include "l10n/detail_texts_languages.h"

namespace pelmaro {
namespace {

// Each text stays whole on one line, as the translators wrote it.
// clang-format off
const QHash<QString, QString> kTypeNames{
    {QStringLiteral("wifi"), QStringLiteral("Rede Wi-Fi")},
    {QStringLiteral("contact"), QStringLiteral("Contato")},
    {QStringLiteral("event"), QStringLiteral("Evento de calendário")},
    {QStringLiteral("geo"), QStringLiteral("Localização")},
    {QStringLiteral("sms"), QStringLiteral("SMS")},
    {QStringLiteral("email"), QStringLiteral("E-mail")},
    {QStringLiteral("phone"), QStringLiteral("Número de telefone")},
    {QStringLiteral("otp"), QStringLiteral("Senha de uso único")},
    {QStringLiteral("otp-migration"), QStringLiteral("Exportação do autenticador")},
    {QStringLiteral("payment-epc"), QStringLiteral("Transferência SEPA")},
    {QStringLiteral("payment-swiss"), QStringLiteral("Fatura QR suíça")},
    {QStringLiteral("url"), QStringLiteral("Link")},
    {QStringLiteral("text"), QStringLiteral("Texto")},
    {QStringLiteral("product"), QStringLiteral("Código do produto")},
    {QStringLiteral("gs1"), QStringLiteral("Dados GS1")},
    {QStringLiteral("boarding-pass"), QStringLiteral("Cartão de embarque")},
};

// The wording follows Brazilian usage, as in "Senha", "anônima" and "Informações de faturamento",
// and new rows should keep to it. Some labels carry the unit: "period" in seconds, "netWeightKg"
// in kilograms and "netVolumeL" in litres. Nothing here converts a value, so it must arrive in
// that unit; 30 under "Período (segundos)" means thirty seconds. "body" and "message" share the
// label "Mensagem", which is why code should tell fields apart by key.
const QHash<QString, QString> kFieldLabels{
    {QStringLiteral("ssid"), QStringLiteral("Nome da rede")},
    {QStringLiteral("security"), QStringLiteral("Segurança")},
    {QStringLiteral("password"), QStringLiteral("Senha")},
    {QStringLiteral("hidden"), QStringLiteral("Rede oculta")},
    {QStringLiteral("eapMethod"), QStringLiteral("Método EAP")},
    {QStringLiteral("identity"), QStringLiteral("Identidade")},
    {QStringLiteral("anonymousIdentity"), QStringLiteral("Identidade anônima")},
    {QStringLiteral("phase2Method"), QStringLiteral("Método da fase 2")},
    {QStringLiteral("name"), QStringLiteral("Nome")},
    {QStringLiteral("organisation"), QStringLiteral("Organização")},
    {QStringLiteral("title"), QStringLiteral("Cargo")},
    {QStringLiteral("phone"), QStringLiteral("Telefone")},
    {QStringLiteral("email"), QStringLiteral("E-mail")},
    {QStringLiteral("address"), QStringLiteral("Endereço")},
    {QStringLiteral("url"), QStringLiteral("Endereço da web")},
    {QStringLiteral("birthday"), QStringLiteral("Aniversário")},
    {QStringLiteral("note"), QStringLiteral("Nota")},
    {QStringLiteral("summary"), QStringLiteral("Evento")},
    {QStringLiteral("start"), QStringLiteral("Início")},
    {QStringLiteral("end"), QStringLiteral("Fim")},
    {QStringLiteral("location"), QStringLiteral("Local")},
    {QStringLiteral("description"), QStringLiteral("Descrição")},
    {QStringLiteral("latitude"), QStringLiteral("Latitude")},
    {QStringLiteral("longitude"), QStringLiteral("Longitude")},
    {QStringLiteral("altitude"), QStringLiteral("Altitude")},
    {QStringLiteral("query"), QStringLiteral("Pesquisa")},
    {QStringLiteral("number"), QStringLiteral("Número")},
    {QStringLiteral("body"), QStringLiteral("Mensagem")},
    {QStringLiteral("to"), QStringLiteral("Para")},
    {QStringLiteral("cc"), QStringLiteral("Cc")},
    {QStringLiteral("bcc"), QStringLiteral("Bcc")},
    {QStringLiteral("subject"), QStringLiteral("Assunto")},
    {QStringLiteral("otpType"), QStringLiteral("Tipo")},
    {QStringLiteral("issuer"), QStringLiteral("Emissor")},
    {QStringLiteral("account"), QStringLiteral("Conta")},
    {QStringLiteral("secret"), QStringLiteral("Chave secreta")},
    {QStringLiteral("algorithm"), QStringLiteral("Algoritmo")},
    {QStringLiteral("digits"), QStringLiteral("Dígitos")},
    {QStringLiteral("period"), QStringLiteral("Período (segundos)")},
    {QStringLiteral("counter"), QStringLiteral("Contador")},
    {QStringLiteral("batchNumber"), QStringLiteral("Parte")},
    {QStringLiteral("batchCount"), QStringLiteral("Total de partes")},
    {QStringLiteral("bic"), QStringLiteral("BIC")},
    {QStringLiteral("iban"), QStringLiteral("IBAN")},
    {QStringLiteral("amount"), QStringLiteral("Valor")},
    {QStringLiteral("currency"), QStringLiteral("Moeda")},
    {QStringLiteral("purpose"), QStringLiteral("Código de finalidade")},
    {QStringLiteral("reference"), QStringLiteral("Referência")},
    {QStringLiteral("text"), QStringLiteral("Descrição do pagamento")},
    {QStringLiteral("information"), QStringLiteral("Informação")},
    {QStringLiteral("creditorName"), QStringLiteral("Beneficiário")},
    {QStringLiteral("creditorAddress"), QStringLiteral("Endereço do beneficiário")},
    {QStringLiteral("debtorName"), QStringLiteral("A pagar por")},
    {QStringLiteral("debtorAddress"), QStringLiteral("Endereço do pagador")},
    {QStringLiteral("referenceType"), QStringLiteral("Tipo de referência")},
    {QStringLiteral("message"), QStringLiteral("Mensagem")},
    {QStringLiteral("billingInformation"), QStringLiteral("Informações de faturamento")},
    {QStringLiteral("alternativeProcedure"), QStringLiteral("Procedimento alternativo")},
    {QStringLiteral("gtin"), QStringLiteral("GTIN")},
    {QStringLiteral("checkDigit"), QStringLiteral("Dígito verificador")},
    {QStringLiteral("addOn"), QStringLiteral("Código adicional")},
    {QStringLiteral("prefix"), QStringLiteral("Prefixo GS1")},
    {QStringLiteral("isbn"), QStringLiteral("ISBN")},
    {QStringLiteral("sscc"), QStringLiteral("SSCC")},
    {QStringLiteral("content"), QStringLiteral("GTIN contido")},
    {QStringLiteral("batch"), QStringLiteral("Lote")},
    {QStringLiteral("productionDate"), QStringLiteral("Data de produção")},
    {QStringLiteral("packagingDate"), QStringLiteral("Data de embalagem")},
    {QStringLiteral("bestBefore"), QStringLiteral("Consumir de preferência antes de")},
    {QStringLiteral("sellBy"), QStringLiteral("Vender até")},
    {QStringLiteral("expiry"), QStringLiteral("Data de validade")},
    {QStringLiteral("variant"), QStringLiteral("Variante")},
    {QStringLiteral("serial"), QStringLiteral("Número de série")},
    {QStringLiteral("quantity"), QStringLiteral("Quantidade")},
    {QStringLiteral("netWeightKg"), QStringLiteral("Peso líquido (kg)")},
    {QStringLiteral("netVolumeL"), QStringLiteral("Volume líquido (l)")},
    {QStringLiteral("price"), QStringLiteral("Preço")},
    {QStringLiteral("priceWithCurrency"), QStringLiteral("Preço e moeda")},
    {QStringLiteral("orderNumber"), QStringLiteral("Número do pedido")},
    {QStringLiteral("shipTo"), QStringLiteral("Entregar a (GLN)")},
    {QStringLiteral("countryOfOrigin"), QStringLiteral("País de origem")},
    {QStringLiteral("ai"), QStringLiteral("Outros dados")},
    {QStringLiteral("passenger"), QStringLiteral("Passageiro")},
    {QStringLiteral("bookingReference"), QStringLiteral("Código da reserva")},
    {QStringLiteral("origin"), QStringLiteral("Origem")},
    {QStringLiteral("destination"), QStringLiteral("Destino")},
    {QStringLiteral("carrier"), QStringLiteral("Companhia aérea")},
    {QStringLiteral("flight"), QStringLiteral("Voo")},
    {QStringLiteral("date"), QStringLiteral("Data do voo")},
    {QStringLiteral("cabin"), QStringLiteral("Classe")},
    {QStringLiteral("seat"), QStringLiteral("Assento")},
    {QStringLiteral("sequence"), QStringLiteral("Número de sequência")},
};

// Groups two kinds of text: fixed sentences written out in the methods, and names looked up by key
// in the tables above. A new button or warning therefore needs a method declared in DetailTexts,
// while a new type or field needs just a row in a table.
class DetailTextsPt final : public DetailTexts {
 public:
  QString detailsTitle() const override { return QStringLiteral("Detalhes"); }
  QString closeDetails() const override { return QStringLiteral("Fechar os detalhes"); }
  // Together with hideSecret() this gives the two labels of one switch. Both are plain verbs that
  // do not say what is being revealed, so the same pair fits any hidden value.
  QString showSecret() const override { return QStringLiteral("Mostrar"); }
  QString hideSecret() const override { return QStringLiteral("Ocultar"); }
  QString copyField() const override { return QStringLiteral("Copiar"); }
  // Has the same verb as confirmOpen() plus an ellipsis character. The ellipsis is part of the
  // translated text, so a caller should not add one of its own.
  QString openLink() const override { return QStringLiteral("Abrir…"); }
  QString confirmOpenTitle() const override { return QStringLiteral("Abrir este endereço?"); }
  QString confirmOpen() const override { return QStringLiteral("Abrir"); }
  QString cancel() const override { return QStringLiteral("Cancelar"); }
  // States the risk of an unencrypted link in general terms: others on the network can read and
  // change what is sent. It takes no link and makes no check, so showing it for an https address
  // would be a false statement.
  QString warnPlainHttp() const override { return QStringLiteral("Este link não é criptografado (http): outras pessoas na rede podem ler e alterar o que é enviado."); }
  // Contrasts a numeric IP address with a site name. The test for such a host lies with the
  // caller, as this method receives nothing to examine.
  QString warnIpHost() const override { return QStringLiteral("O endereço indica um endereço IP numérico, não o nome de um site."); }
  // Asks the reader to go through the address to its end before opening it, so the full address
  // has to be reachable on screen, by scrolling or wrapping.
  QString warnLongAddress() const override { return QStringLiteral("O endereço é mais longo do que esta janela: leia-o até o fim antes de abrir."); }
  // arg() replaces %1 with the host, so other.example gives "este link abre other.example." There
  // is a single arg() call, so a percent sign inside the host is not taken for another
  // placeholder. The argument must be the host alone: the text has just said that the part before
  // the "@" is not the site, and passing that part along would contradict it.
  QString warnUserInfo(const QString& host) const override { return QStringLiteral("A parte antes de “@” não é o site: este link abre %1.").arg(host); }
  // The ASCII form is what makes the warning useful, since letters from different alphabets can
  // look identical on screen while the xn-- spelling gives them away. Given xn--e1afmkfd.example,
  // the text ends in "sua forma simples é xn--e1afmkfd.example."
  QString warnMixedScripts(const QString& asciiHost) const override { return QStringLiteral("O nome do site mistura alfabetos; sua forma simples é %1.").arg(asciiHost); }
  // For a name whose letters only look Latin; the ending is the same as in warnMixedScripts(), so
  // the first half of the sentence carries the difference. %1 must survive any rewording, because
  // without it arg() has nowhere to put the host and leaves the text as it was.
  QString warnLookAlike(const QString& asciiHost) const override { return QStringLiteral("O nome do site usa letras que apenas parecem latinas; sua forma simples é %1.").arg(asciiHost); }
  // "otp" becomes "Senha de uso único" and "otp-migration" becomes "Exportação do autenticador";
  // keys are compared whole, so the shorter one does not match the longer. An unlisted key comes
  // back as it was passed, and an empty key comes back empty.
  QString typeName(const QString& type) const override { return lookedUp(kTypeNames, type); }
  // Uses the same look-up as typeName() on the other table. The choice matters for shared keys:
  // "url" is "Endereço da web" here and "Link" there, "phone" is "Telefone" here and "Número de
  // telefone" there.
  QString fieldLabel(const QString& key) const override { return lookedUp(kFieldLabels, key); }
};
// clang-format on

}  // namespace

// Must keep the name and signature declared in detail_texts_languages.h, which is how the rest of
// the program finds the Portuguese set. It returns the base type, so callers work with every
// language through the same interface.
const DetailTexts& detailTextsPt() {
  // Built once, on the first call, and the same object is returned on each later one. Making it a
  // plain local would leave the returned reference dangling, and pointers kept from it would be
  // invalid.
  static const DetailTextsPt texts;
  return texts;
}

}  // namespace pelmaro
