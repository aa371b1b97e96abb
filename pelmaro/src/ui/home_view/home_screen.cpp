#include "ui/home_view/home_screen.h"

#include <QClipboard>
#include <QFileInfo>

#include <QGuiApplication>
#include <QQmlEngine>
#include "platform/native_path.h"

#include "app/ambrel_context.h"
#include "app/native_services.h"
#include "di/qrs_controller.h"
#include "l10n/app_strings_provider.h"
#include "l10n/detail_texts_provider.h"
#include "state/provider_container.h"
#include "ui/home_view/file_list_model.h"

namespace pelmaro {

HomeScreen::HomeScreen(QrsController& controller, const ambrel::TextSet<const AppStrings*>& texts,
                       const ambrel::TextSet<const DetailTexts*>& detailTexts,
                       ambrel::FileOpenDialogService* dialog, QObject* parent)
    : QObject(parent),
      controller_(controller),
      texts_(texts),
      dialog_(dialog),
      files_(new FileListModel(controller, texts, this)),
      details_(new DetailsPane(controller, detailTexts, texts, this)),
      busy_(controller.busy()) {
  connect(&texts, &ambrel::TextSetSignals::changed, this, &HomeScreen::textsChanged);
  connect(files_, &FileListModel::countChanged, this, &HomeScreen::fileCountChanged);
  connect(&controller, &QrsController::stateChanged, this, [this] {
    if (busy_ == controller_.busy()) return;
    busy_ = controller_.busy();
    progress_ = -1;
    Q_EMIT progressChanged();
    Q_EMIT busyChanged();
  });
  connect(&controller, &QrsController::progressChanged, this, [this](int done, int total) {
    progress_ = total > 0 ? double(done) / total : -1;
    Q_EMIT progressChanged();
  });
  connect(&controller, &QrsController::scanFailed, this, &HomeScreen::scanFailed);
  connect(&controller, &QrsController::filesNotSaved, this, &HomeScreen::filesNotSaved);
}

HomeScreen::~HomeScreen() = default;

HomeScreen* HomeScreen::create(QQmlEngine* engine, QJSEngine*) {
  auto* context = ambrel::AmbrelContext::of(*engine);
  if (!context) qFatal("the home screen needs the app's context; start it through the bootstrap");
  auto& container = context->container();
  return new HomeScreen(container.read(qrsProvider), container.read(appStringsProvider),
                        container.read(detailTextsProvider),
                        ambrel::nativeService<ambrel::FileOpenDialogService>(*engine));
}

// The sets are constant and shared; QML only reads them, but its property
// system deals in non-const objects.
AppStrings* HomeScreen::texts() const { return const_cast<AppStrings*>(texts_.value()); }
bool HomeScreen::busy() const { return busy_; }
int HomeScreen::fileCount() const { return controller_.fileCount(); }

void HomeScreen::addFilesFromDialog() {
  if (!dialog_) {
    qWarning("The file-open dialog is not available");
    return;
  }
  // The group's label is the same English word in every language.
  const QList<ambrel::FileTypeGroup> groups{
      {QStringLiteral("Images"), {"png", "jpg", "jpeg", "bmp", "gif"}}};
  dialog_->openFiles(groups, true)
      .then(this,
            [this](const QStringList& picked) {
              if (!picked.isEmpty()) controller_.addFiles(picked);
            })
      .onFailed(
          this,
          [](const std::exception& e) { qWarning("The file-open dialog failed: %s", e.what()); })
      .onFailed(this, [] { qWarning("The file-open dialog failed"); });
}

void HomeScreen::addDropped(const QList<QUrl>& urls) {
  if (controller_.busy()) return;
  QStringList paths;
  for (const QUrl& url : urls) {
    const QString path = ambrel::pathFromLocalUrl(url);
    if (!path.isEmpty() && ambrel::isExistingFile(path)) paths.append(path);
  }
  if (!paths.isEmpty()) controller_.addFiles(paths);
}

void HomeScreen::removeFile(const QString& path) { controller_.removeFile(path); }
void HomeScreen::clearFiles() { controller_.clearFiles(); }
void HomeScreen::scan() { controller_.scanAll(); }

bool HomeScreen::copy(const QString& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return false;
  clipboard->setText(text);
  return clipboard->text() == text;
}

}  // namespace pelmaro
