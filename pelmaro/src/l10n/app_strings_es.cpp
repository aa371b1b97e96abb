// The home screen's texts in Spanish.
#include "l10n/app_strings_languages.h"
#include "l10n/plural_rules.h"

namespace pelmaro {
namespace {

// Each text stays whole on one line, as the translators wrote it.
// clang-format off
class AppStringsEs final : public AppStrings {
 public:
  QString filesHeader() const override { return QStringLiteral("Imágenes"); }
  QString addFiles() const override { return QStringLiteral("Añadir imágenes…"); }
  QString addFolder() const override { return QStringLiteral("Añadir carpeta…"); }
  QString stopListing() const override { return QStringLiteral("Detener"); }
  QString paste() const override { return QStringLiteral("Pegar imagen o archivos"); }
  QString capture() const override { return QStringLiteral("Capturar una zona de la pantalla…"); }
  QString captureUnavailable() const override { return QStringLiteral("La captura de pantalla no está disponible en este escritorio"); }
  QString clearList() const override { return QStringLiteral("Vaciar la lista"); }
  QString emptyFiles() const override { return QStringLiteral("Añade imágenes o documentos PDF para decodificar"); }
  QString remove() const override { return QStringLiteral("Quitar"); }
  QString infoText() const override { return QStringLiteral("Lee códigos QR y otros códigos de barras de imágenes (PNG, JPEG, WebP, TIFF, BMP, GIF y más) y documentos PDF, todo en este equipo: sin cámara, sin red y nada se envía a ningún sitio."); }
  QString scanButton(int n) const override {
    if (plural::isOne(n)) return QStringLiteral("Decodificar 1 archivo");
    return QStringLiteral("Decodificar ") + plural::digits(n) + QStringLiteral(" archivos");
  }
  QString idleTitle() const override { return QStringLiteral("Lee códigos QR desde archivos de imagen"); }
  QString idleSubtitle() const override { return QStringLiteral("Capturas de pantalla, fotos, imágenes descargadas — la decodificación se ejecuta por completo sin conexión en este PC."); }
  QString filesLine(int n) const override {
    if (plural::isOne(n)) return QStringLiteral("1 archivo");
    return plural::digits(n) + QStringLiteral(" archivos");
  }
  QString kindUrl() const override { return QStringLiteral("Enlace"); }
  QString kindWifi() const override { return QStringLiteral("Wi-Fi"); }
  QString kindEmail() const override { return QStringLiteral("Correo"); }
  QString kindPhone() const override { return QStringLiteral("Teléfono"); }
  QString kindText() const override { return QStringLiteral("Texto"); }
  QString kindContact() const override { return QStringLiteral("Contacto"); }
  QString kindEvent() const override { return QStringLiteral("Evento"); }
  QString kindLocation() const override { return QStringLiteral("Ubicación"); }
  QString kindSms() const override { return QStringLiteral("SMS"); }
  QString kindOtp() const override { return QStringLiteral("Contraseña única"); }
  QString kindPayment() const override { return QStringLiteral("Pago"); }
  QString kindProduct() const override { return QStringLiteral("Producto"); }
  QString kindGs1() const override { return QStringLiteral("GS1"); }
  QString kindBoardingPass() const override { return QStringLiteral("Tarjeta de embarque"); }
  QString statusNoQr() const override { return QStringLiteral("No se ha encontrado ningún código QR"); }
  QString scanAllAgain() const override { return QStringLiteral("Mayús+clic: decodificar todo de nuevo"); }
  QString statusNotRead() const override { return QStringLiteral("No leído"); }
  QString progressCount(int done, int total) const override {
    return plural::digits(done) + QStringLiteral(" de ") + plural::digits(total);
  }
  QString statusUnsupported() const override { return QStringLiteral("Imagen no compatible"); }
  QString statusFailed() const override { return QStringLiteral("No se ha podido leer"); }
  QString copyText() const override { return QStringLiteral("Copiar el texto decodificado"); }
  QString copied() const override { return QStringLiteral("Copiado"); }
  QString listNotSaved() const override { return QStringLiteral("No se pudo guardar la lista de imágenes"); }
  QString copyAll() const override { return QStringLiteral("Copiar todo"); }
  QString saveResults() const override { return QStringLiteral("Guardar resultados…"); }
  QString csvFiles() const override { return QStringLiteral("Archivos CSV"); }
  QString jsonFiles() const override { return QStringLiteral("Archivos JSON"); }
  QString pasteFailed() const override { return QStringLiteral("No se pudo guardar la imagen pegada"); }
  QString nothingToPaste() const override { return QStringLiteral("El portapapeles no contiene ninguna imagen ni archivo para añadir"); }
  QString alreadyListed() const override { return QStringLiteral("Ya está en la lista"); }
  QString captureFailed() const override { return QStringLiteral("No se pudo capturar la pantalla"); }
  QString captureNotSaved() const override { return QStringLiteral("No se pudo guardar la imagen capturada"); }
  QString statusLocked() const override { return QStringLiteral("PDF protegido con contraseña"); }
  QString statusBroken() const override { return QStringLiteral("PDF dañado"); }
  QString statusPdfUnavailable() const override {
    return QStringLiteral("Los documentos PDF no se pueden leer en este sistema");
  }
  QString statusTooLong() const override { return QStringLiteral("La lectura tardó demasiado"); }
  QString failureMissing() const override { return QStringLiteral("El archivo no está, o no es un archivo que se pueda abrir."); }
  QString failureTooLarge() const override { return QStringLiteral("El archivo es demasiado grande para leerlo."); }
  QString failureOutOfMemory() const override { return QStringLiteral("No había memoria suficiente para leer el archivo."); }
  QString failurePathTooLong() const override { return QStringLiteral("La ruta del archivo es demasiado larga para que el sistema lo abra."); }
  QString otherBarcodes() const override { return QStringLiteral("Leer también otros códigos de barras"); }
  QString statusNoCode() const override { return QStringLiteral("No se ha encontrado ningún código"); }
  QString emptyFilesAnyCode() const override { return QStringLiteral("Añade imágenes con códigos QR o de barras para decodificar"); }
  QString idleTitleAnyCode() const override { return QStringLiteral("Lee códigos QR y de barras desde archivos de imagen"); }
  QString allSupportedFiles() const override { return QStringLiteral("Todos los archivos compatibles"); }
  QString allFiles() const override { return QStringLiteral("Todos los archivos"); }
  QString imageFiles() const override { return QStringLiteral("Imágenes"); }
  QString pdfFiles() const override { return QStringLiteral("Documentos PDF"); }
  QString resultsSavedTo(const QString& fileName) const override { return QStringLiteral("Resultados guardados en %1").arg(fileName); }
  QString resultsNotSavedBecause(const QString& reason) const override { return QStringLiteral("No se pudieron guardar los resultados: %1").arg(reason); }
  QString showInFolder() const override { return QStringLiteral("Mostrar en la carpeta"); }
  QString undo() const override { return QStringLiteral("Deshacer"); }
  QString fileRemoved() const override { return QStringLiteral("Imagen quitada de la lista"); }
  QString listCleared() const override { return QStringLiteral("Lista vaciada"); }
  QString linkNotOpened() const override { return QStringLiteral("No se pudo abrir el enlace"); }
  QString dialogUnavailable() const override { return QStringLiteral("No se pudo abrir el cuadro de diálogo de archivos"); }
  QString replaceQuestion(const QString& fileName) const override { return QStringLiteral("%1 ya existe. ¿Quieres reemplazarlo?").arg(fileName); }
  QString replace() const override { return QStringLiteral("Reemplazar"); }
  QString cancel() const override { return QStringLiteral("Cancelar"); }
  QString secretNotShown() const override { return QStringLiteral("El secreto está en el portapapeles y no se muestra aquí"); }
  QString showWindow() const override { return QStringLiteral("Mostrar"); }
  QString captureShortcutTaken(const QString& keys) const override { return QStringLiteral("No se pudo usar %1 para capturar: otro programa la usa").arg(keys); }
  QString settingsItem() const override { return QStringLiteral("Configuración…"); }
  QString settingsTitle() const override { return QStringLiteral("Configuración"); }
  QString captureShortcut() const override { return QStringLiteral("Combinación de teclas para capturar"); }
  QString captureShortcutHelp() const override { return QStringLiteral("Inicia una captura de pantalla desde cualquier lugar, incluso con la ventana minimizada."); }
  QString captureShortcutUnavailable() const override { return QStringLiteral("Este escritorio no permite que los programas reserven combinaciones de teclas. Asigna el comando «pelmaro --capture» a unas teclas en la configuración de teclado del escritorio."); }
  QString pressNewShortcut() const override { return QStringLiteral("Pulsa las nuevas teclas…"); }
  QString changeShortcut() const override { return QStringLiteral("Cambiar"); }
  QString shortcutNeedsModifier() const override { return QStringLiteral("La combinación necesita Ctrl, Alt o la tecla Windows y otra tecla más"); }
  QString copyAutomatically() const override { return QStringLiteral("Copiar al portapapeles el código leído en una captura"); }
  QString keepInTray() const override { return QStringLiteral("Seguir ejecutándose en el área de notificación al cerrar la ventana"); }
  QString startWithSystem() const override { return QStringLiteral("Iniciar con el sistema, en el área de notificación"); }
  QString showWindowItem() const override { return QStringLiteral("Mostrar ventana"); }
  QString quitItem() const override { return QStringLiteral("Salir"); }
  QString closeDialog() const override { return QStringLiteral("Cerrar"); }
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

const AppStrings& appStringsEs() {
  static const AppStringsEs strings;
  return strings;
}

}  // namespace pelmaro
