// The home screen's texts in Portuguese.
#include "l10n/app_strings_languages.h"
#include "l10n/plural_rules.h"

namespace pelmaro {
namespace {

// Each text stays whole on one line, as the translators wrote it.
// clang-format off
class AppStringsPt final : public AppStrings {
 public:
  QString filesHeader() const override { return QStringLiteral("Imagens"); }
  QString addFiles() const override { return QStringLiteral("Adicionar imagens…"); }
  QString addFolder() const override { return QStringLiteral("Adicionar pasta…"); }
  QString stopListing() const override { return QStringLiteral("Parar"); }
  QString paste() const override { return QStringLiteral("Colar imagem ou arquivos"); }
  QString capture() const override { return QStringLiteral("Capturar uma área da tela…"); }
  QString captureUnavailable() const override { return QStringLiteral("A captura de tela não está disponível nesta área de trabalho"); }
  QString clearList() const override { return QStringLiteral("Limpar lista"); }
  QString emptyFiles() const override { return QStringLiteral("Adicione imagens ou documentos PDF para decodificar"); }
  QString remove() const override { return QStringLiteral("Remover"); }
  QString infoText() const override { return QStringLiteral("Lê códigos QR e outros códigos de barras de imagens (PNG, JPEG, WebP, TIFF, BMP, GIF e outros) e documentos PDF, tudo neste computador: sem câmera, sem rede, nada é enviado a lugar nenhum."); }
  QString scanButton(int n) const override {
    if (plural::isOne(n)) return QStringLiteral("Decodificar 1 arquivo");
    return QStringLiteral("Decodificar ") + plural::digits(n) + QStringLiteral(" arquivos");
  }
  QString idleTitle() const override { return QStringLiteral("Leia códigos QR de arquivos de imagem"); }
  QString idleSubtitle() const override { return QStringLiteral("Capturas de tela, fotos, imagens baixadas — a decodificação roda totalmente offline neste PC."); }
  QString filesLine(int n) const override {
    if (plural::isOne(n)) return QStringLiteral("1 arquivo");
    return plural::digits(n) + QStringLiteral(" arquivos");
  }
  QString kindUrl() const override { return QStringLiteral("Link"); }
  QString kindWifi() const override { return QStringLiteral("Wi-Fi"); }
  QString kindEmail() const override { return QStringLiteral("E-mail"); }
  QString kindPhone() const override { return QStringLiteral("Telefone"); }
  QString kindText() const override { return QStringLiteral("Texto"); }
  QString kindContact() const override { return QStringLiteral("Contato"); }
  QString kindEvent() const override { return QStringLiteral("Evento"); }
  QString kindLocation() const override { return QStringLiteral("Localização"); }
  QString kindSms() const override { return QStringLiteral("SMS"); }
  QString kindOtp() const override { return QStringLiteral("Senha única"); }
  QString kindPayment() const override { return QStringLiteral("Pagamento"); }
  QString kindProduct() const override { return QStringLiteral("Produto"); }
  QString kindGs1() const override { return QStringLiteral("GS1"); }
  QString kindBoardingPass() const override { return QStringLiteral("Cartão de embarque"); }
  QString statusNoQr() const override { return QStringLiteral("Nenhum código QR encontrado"); }
  QString scanAllAgain() const override { return QStringLiteral("Shift+clique: decodificar tudo novamente"); }
  QString statusNotRead() const override { return QStringLiteral("Não lido"); }
  QString progressCount(int done, int total) const override {
    return plural::digits(done) + QStringLiteral(" de ") + plural::digits(total);
  }
  QString statusUnsupported() const override { return QStringLiteral("Imagem não compatível"); }
  QString statusFailed() const override { return QStringLiteral("Não foi possível ler"); }
  QString copyText() const override { return QStringLiteral("Copiar o texto decodificado"); }
  QString copied() const override { return QStringLiteral("Copiado"); }
  QString listNotSaved() const override { return QStringLiteral("Não foi possível salvar a lista de imagens"); }
  QString copyAll() const override { return QStringLiteral("Copiar tudo"); }
  QString saveResults() const override { return QStringLiteral("Salvar resultados…"); }
  QString csvFiles() const override { return QStringLiteral("Arquivos CSV"); }
  QString jsonFiles() const override { return QStringLiteral("Arquivos JSON"); }
  QString pasteFailed() const override { return QStringLiteral("Não foi possível salvar a imagem colada"); }
  QString nothingToPaste() const override { return QStringLiteral("A área de transferência não contém imagem nem arquivo para adicionar"); }
  QString alreadyListed() const override { return QStringLiteral("Já está na lista"); }
  QString captureFailed() const override { return QStringLiteral("Não foi possível capturar a tela"); }
  QString captureNotSaved() const override { return QStringLiteral("Não foi possível salvar a imagem capturada"); }
  QString statusLocked() const override { return QStringLiteral("PDF protegido por senha"); }
  QString statusBroken() const override { return QStringLiteral("PDF danificado"); }
  QString statusPdfUnavailable() const override {
    return QStringLiteral("Os documentos PDF não podem ser lidos neste sistema");
  }
  QString statusTooLong() const override { return QStringLiteral("A leitura demorou muito"); }
  QString failureMissing() const override { return QStringLiteral("O arquivo não existe, ou não é um arquivo que possa ser aberto."); }
  QString failureTooLarge() const override { return QStringLiteral("O arquivo é grande demais para ser lido."); }
  QString failureOutOfMemory() const override { return QStringLiteral("Não havia memória suficiente para ler o arquivo."); }
  QString failurePathTooLong() const override { return QStringLiteral("O caminho do arquivo é longo demais para o sistema abri-lo."); }
  QString otherBarcodes() const override { return QStringLiteral("Ler também outros códigos de barras"); }
  QString statusNoCode() const override { return QStringLiteral("Nenhum código encontrado"); }
  QString emptyFilesAnyCode() const override { return QStringLiteral("Adicione imagens com códigos QR ou de barras para decodificar"); }
  QString idleTitleAnyCode() const override { return QStringLiteral("Leia códigos QR e de barras de arquivos de imagem"); }
  QString allSupportedFiles() const override { return QStringLiteral("Todos os arquivos compatíveis"); }
  QString allFiles() const override { return QStringLiteral("Todos os arquivos"); }
  QString imageFiles() const override { return QStringLiteral("Imagens"); }
  QString pdfFiles() const override { return QStringLiteral("Documentos PDF"); }
  QString resultsSavedTo(const QString& fileName) const override { return QStringLiteral("Resultados salvos em %1").arg(fileName); }
  QString resultsNotSavedBecause(const QString& reason) const override { return QStringLiteral("Não foi possível salvar os resultados: %1").arg(reason); }
  QString showInFolder() const override { return QStringLiteral("Mostrar na pasta"); }
  QString undo() const override { return QStringLiteral("Desfazer"); }
  QString fileRemoved() const override { return QStringLiteral("Imagem removida da lista"); }
  QString listCleared() const override { return QStringLiteral("Lista limpa"); }
  QString linkNotOpened() const override { return QStringLiteral("Não foi possível abrir o link"); }
  QString dialogUnavailable() const override { return QStringLiteral("Não foi possível abrir a caixa de diálogo de arquivos"); }
  QString replaceQuestion(const QString& fileName) const override { return QStringLiteral("%1 já existe. Deseja substituí-lo?").arg(fileName); }
  QString replace() const override { return QStringLiteral("Substituir"); }
  QString cancel() const override { return QStringLiteral("Cancelar"); }
  QString secretNotShown() const override { return QStringLiteral("O segredo está na área de transferência e não é mostrado aqui"); }
  QString showWindow() const override { return QStringLiteral("Mostrar"); }
  QString captureShortcutTaken(const QString& keys) const override { return QStringLiteral("Não foi possível usar %1 para capturar: outro programa o utiliza").arg(keys); }
  QString settingsItem() const override { return QStringLiteral("Configurações…"); }
  QString settingsTitle() const override { return QStringLiteral("Configurações"); }
  QString captureShortcut() const override { return QStringLiteral("Atalho de captura"); }
  QString captureShortcutHelp() const override { return QStringLiteral("Inicia uma captura de tela de qualquer lugar, mesmo com a janela minimizada."); }
  QString captureShortcutUnavailable() const override { return QStringLiteral("Esta área de trabalho não permite que programas definam atalhos. Associe o comando “pelmaro --capture” a teclas nas configurações de teclado da área de trabalho."); }
  QString pressNewShortcut() const override { return QStringLiteral("Pressione as novas teclas…"); }
  QString changeShortcut() const override { return QStringLiteral("Alterar"); }
  QString shortcutNeedsModifier() const override { return QStringLiteral("Um atalho precisa de Ctrl, Alt ou da tecla Windows e mais uma tecla"); }
  QString copyAutomatically() const override { return QStringLiteral("Copiar para a área de transferência o código lido de uma captura"); }
  QString keepInTray() const override { return QStringLiteral("Continuar em execução na área de notificação ao fechar a janela"); }
  QString startWithSystem() const override { return QStringLiteral("Iniciar com o sistema, na área de notificação"); }
  QString showWindowItem() const override { return QStringLiteral("Mostrar janela"); }
  QString quitItem() const override { return QStringLiteral("Sair"); }
  QString closeDialog() const override { return QStringLiteral("Fechar"); }
  QString pageNumber(int page) const override {
    return QStringLiteral("Página %1").arg(page);
  }
  QString codeCount(int n) const override {
    if (plural::isOne(n)) return QStringLiteral("1 código");
    return plural::digits(n) + QStringLiteral(" códigos");
  }
};
// clang-format on

}  // namespace

const AppStrings& appStringsPt() {
  static const AppStringsPt strings;
  return strings;
}

}  // namespace pelmaro
