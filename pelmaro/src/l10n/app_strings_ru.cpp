// The home screen's texts in Russian.
#include "l10n/app_strings_languages.h"
#include "l10n/plural_rules.h"

namespace pelmaro {
namespace {

// Each text stays whole on one line, as the translators wrote it.
// clang-format off
class AppStringsRu final : public AppStrings {
 public:
  QString filesHeader() const override { return QStringLiteral("Изображения"); }
  QString addFiles() const override { return QStringLiteral("Добавить изображения…"); }
  QString addFolder() const override { return QStringLiteral("Добавить папку…"); }
  QString stopListing() const override { return QStringLiteral("Остановить"); }
  QString paste() const override { return QStringLiteral("Вставить изображение или файлы"); }
  QString capture() const override { return QStringLiteral("Сделать снимок области экрана…"); }
  QString captureUnavailable() const override { return QStringLiteral("Снимки экрана недоступны в этой среде рабочего стола"); }
  QString clearList() const override { return QStringLiteral("Очистить список"); }
  QString emptyFiles() const override { return QStringLiteral("Добавьте изображения или документы PDF"); }
  QString remove() const override { return QStringLiteral("Убрать"); }
  QString infoText() const override { return QStringLiteral("Читает QR-коды и другие штрихкоды из изображений (PNG, JPEG, WebP, TIFF, BMP, GIF и других) и документов PDF прямо на этом компьютере: без камеры, без сети, ничего никуда не отправляется."); }
  QString scanButton(int n) const override {
    return QStringLiteral("Распознать (") + plural::digits(n) + QStringLiteral(")");
  }
  QString idleTitle() const override { return QStringLiteral("Читайте QR-коды из файлов"); }
  QString idleSubtitle() const override { return QStringLiteral("Скриншоты, фотографии, скачанные картинки — распознавание идёт целиком офлайн на этом ПК."); }
  QString filesLine(int n) const override {
    switch (plural::russianForm(n)) {
      case plural::SlavicForm::one:
        return plural::digits(n) + QStringLiteral(" файл");
      case plural::SlavicForm::few:
        return plural::digits(n) + QStringLiteral(" файла");
      case plural::SlavicForm::many:
        break;
    }
    return plural::digits(n) + QStringLiteral(" файлов");
  }
  QString kindUrl() const override { return QStringLiteral("Ссылка"); }
  QString kindWifi() const override { return QStringLiteral("Wi-Fi"); }
  QString kindEmail() const override { return QStringLiteral("Почта"); }
  QString kindPhone() const override { return QStringLiteral("Телефон"); }
  QString kindText() const override { return QStringLiteral("Текст"); }
  QString kindContact() const override { return QStringLiteral("Контакт"); }
  QString kindEvent() const override { return QStringLiteral("Событие"); }
  QString kindLocation() const override { return QStringLiteral("Местоположение"); }
  QString kindSms() const override { return QStringLiteral("SMS"); }
  QString kindOtp() const override { return QStringLiteral("Одноразовый пароль"); }
  QString kindPayment() const override { return QStringLiteral("Платёж"); }
  QString kindProduct() const override { return QStringLiteral("Товар"); }
  QString kindGs1() const override { return QStringLiteral("GS1"); }
  QString kindBoardingPass() const override { return QStringLiteral("Посадочный талон"); }
  QString statusNoQr() const override { return QStringLiteral("QR-код не найден"); }
  QString scanAllAgain() const override { return QStringLiteral("Shift+щелчок: распознать все заново"); }
  QString statusNotRead() const override { return QStringLiteral("Не прочитано"); }
  QString progressCount(int done, int total) const override {
    return plural::digits(done) + QStringLiteral(" из ") + plural::digits(total);
  }
  QString statusUnsupported() const override { return QStringLiteral("Неподдерживаемое изображение"); }
  QString statusFailed() const override { return QStringLiteral("Не удалось прочитать"); }
  QString copyText() const override { return QStringLiteral("Скопировать распознанный текст"); }
  QString copied() const override { return QStringLiteral("Скопировано"); }
  QString listNotSaved() const override { return QStringLiteral("Не удалось сохранить список изображений"); }
  QString copyAll() const override { return QStringLiteral("Скопировать всё"); }
  QString saveResults() const override { return QStringLiteral("Сохранить результаты…"); }
  QString csvFiles() const override { return QStringLiteral("Файлы CSV"); }
  QString jsonFiles() const override { return QStringLiteral("Файлы JSON"); }
  QString pasteFailed() const override { return QStringLiteral("Не удалось сохранить вставленное изображение"); }
  QString nothingToPaste() const override { return QStringLiteral("В буфере обмена нет изображения или файла для добавления"); }
  QString alreadyListed() const override { return QStringLiteral("Уже в списке"); }
  QString captureFailed() const override { return QStringLiteral("Не удалось сделать снимок экрана"); }
  QString captureNotSaved() const override { return QStringLiteral("Не удалось сохранить снимок экрана"); }
  QString statusLocked() const override { return QStringLiteral("PDF защищён паролем"); }
  QString statusBroken() const override { return QStringLiteral("Повреждённый PDF"); }
  QString statusPdfUnavailable() const override {
    return QStringLiteral("На этой системе нельзя читать документы PDF");
  }
  QString statusTooLong() const override { return QStringLiteral("Чтение заняло слишком много времени"); }
  QString failureMissing() const override { return QStringLiteral("Файл отсутствует или это не файл, который можно открыть."); }
  QString failureTooLarge() const override { return QStringLiteral("Файл слишком велик для чтения."); }
  QString failureOutOfMemory() const override { return QStringLiteral("Не хватило памяти, чтобы прочитать файл."); }
  QString failurePathTooLong() const override { return QStringLiteral("Путь к файлу слишком длинный, система не может его открыть."); }
  QString otherBarcodes() const override { return QStringLiteral("Читать и другие штрихкоды"); }
  QString statusNoCode() const override { return QStringLiteral("Код не найден"); }
  QString emptyFilesAnyCode() const override { return QStringLiteral("Добавьте изображения с QR-кодами или штрихкодами"); }
  QString idleTitleAnyCode() const override { return QStringLiteral("Читайте QR-коды и штрихкоды из файлов"); }
  QString allSupportedFiles() const override { return QStringLiteral("Все поддерживаемые файлы"); }
  QString allFiles() const override { return QStringLiteral("Все файлы"); }
  QString imageFiles() const override { return QStringLiteral("Изображения"); }
  QString pdfFiles() const override { return QStringLiteral("Документы PDF"); }
  QString resultsSavedTo(const QString& fileName) const override { return QStringLiteral("Результаты сохранены в файл %1").arg(fileName); }
  QString resultsNotSavedBecause(const QString& reason) const override { return QStringLiteral("Не удалось сохранить результаты: %1").arg(reason); }
  QString showInFolder() const override { return QStringLiteral("Показать в папке"); }
  QString undo() const override { return QStringLiteral("Отменить"); }
  QString fileRemoved() const override { return QStringLiteral("Изображение убрано из списка"); }
  QString listCleared() const override { return QStringLiteral("Список очищен"); }
  QString linkNotOpened() const override { return QStringLiteral("Не удалось открыть ссылку"); }
  QString dialogUnavailable() const override { return QStringLiteral("Не удалось открыть окно выбора файлов"); }
  QString replaceQuestion(const QString& fileName) const override { return QStringLiteral("Файл %1 уже существует. Заменить его?").arg(fileName); }
  QString replace() const override { return QStringLiteral("Заменить"); }
  QString cancel() const override { return QStringLiteral("Отмена"); }
  QString secretNotShown() const override { return QStringLiteral("Секрет скопирован в буфер обмена и здесь не показан"); }
  QString showWindow() const override { return QStringLiteral("Показать"); }
  QString captureShortcutTaken(const QString& keys) const override { return QStringLiteral("Не удалось назначить %1 для снимка: сочетание занято другой программой").arg(keys); }
  QString settingsItem() const override { return QStringLiteral("Настройки…"); }
  QString settingsTitle() const override { return QStringLiteral("Настройки"); }
  QString captureShortcut() const override { return QStringLiteral("Сочетание клавиш для снимка"); }
  QString captureShortcutHelp() const override { return QStringLiteral("Позволяет сделать снимок экрана откуда угодно, даже когда окно свёрнуто."); }
  QString captureShortcutUnavailable() const override { return QStringLiteral("Эта среда рабочего стола не даёт программам занимать сочетания клавиш. Назначьте команде «pelmaro --capture» сочетание клавиш в настройках клавиатуры рабочего стола."); }
  QString pressNewShortcut() const override { return QStringLiteral("Нажмите новое сочетание клавиш…"); }
  QString changeShortcut() const override { return QStringLiteral("Изменить"); }
  QString shortcutNeedsModifier() const override { return QStringLiteral("Сочетание должно включать Ctrl, Alt или клавишу Windows и ещё одну клавишу"); }
  QString copyAutomatically() const override { return QStringLiteral("Копировать в буфер обмена код, распознанный на снимке экрана"); }
  QString keepInTray() const override { return QStringLiteral("Продолжать работу в области уведомлений после закрытия окна"); }
  QString startWithSystem() const override { return QStringLiteral("Запускать вместе с системой, в области уведомлений"); }
  QString showWindowItem() const override { return QStringLiteral("Показать окно"); }
  QString quitItem() const override { return QStringLiteral("Выход"); }
  QString closeDialog() const override { return QStringLiteral("Закрыть"); }
  QString pageNumber(int page) const override {
    return QStringLiteral("Страница %1").arg(page);
  }
  QString codeCount(int n) const override {
    switch (plural::russianForm(n)) {
      case plural::SlavicForm::one:
        return plural::digits(n) + QStringLiteral(" код");
      case plural::SlavicForm::few:
        return plural::digits(n) + QStringLiteral(" кода");
      case plural::SlavicForm::many:
        break;
    }
    return plural::digits(n) + QStringLiteral(" кодов");
  }
};
// clang-format on

}  // namespace

const AppStrings& appStringsRu() {
  static const AppStringsRu strings;
  return strings;
}

}  // namespace pelmaro
