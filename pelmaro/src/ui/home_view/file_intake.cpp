#include "ui/home_view/file_intake.h"

#include <QBuffer>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QtConcurrent/QtConcurrentRun>
#include <functional>

#include "app/native_services.h"
#include "di/qrs_controller.h"
#include "logic/operations/image_folders.h"
#include "logic/operations/pasted_images.h"
#include "platform/native_path.h"
#include "platform/whole_file.h"

namespace pelmaro {

FileIntake::FileIntake(QrsController& controller, const ambrel::TextSet<const AppStrings*>& texts,
                       ambrel::FileOpenDialogService* dialog,
                       ambrel::FolderDialogService* folderDialog,
                       ambrel::ScreenCaptureService* capture, QObject* parent)
    : QObject(parent),
      controller_(controller),
      texts_(texts),
      dialog_(dialog),
      folderDialog_(folderDialog),
      capture_(capture) {
  if (capture_) {
    connect(capture_, &ambrel::ScreenCaptureService::availableChanged, this,
            &FileIntake::captureAvailableChanged);
  }
}

// The worker reads nothing of this object, but the engine's end should not
// leave a thread walking a large tree behind it.
FileIntake::~FileIntake() {
  // No undo outlives the program.
  letGoOf({}, {});
  if (!listing_) return;
  stopRequested_->store(true);
  listed_.waitForFinished();
}

bool FileIntake::captureAvailable() const { return capture_ && capture_->available(); }

void FileIntake::add(const QStringList& paths) {
  const int before = controller_.fileCount();
  controller_.addFiles(paths);
  if (controller_.fileCount() > before) {
    Q_EMIT filesAdded(before);
  } else if (!paths.isEmpty()) {
    Q_EMIT alreadyListed();
  }
}

void FileIntake::addFilesFromDialog() {
  if (!dialog_) {
    Q_EMIT dialogFailed();
    return;
  }
  const AppStrings& texts = *texts_.value();
  // The same list a folder is looked through with, so that a type the
  // program reads is never hidden here; then every file, for the rest.
  const QString pdf = QStringLiteral("pdf");
  const QStringList supported = folderImageExtensions();
  QStringList images = supported;
  images.removeAll(pdf);
  const QList<ambrel::FileTypeGroup> groups{{texts.allSupportedFiles(), supported},
                                            {texts.imageFiles(), images},
                                            {texts.pdfFiles(), {pdf}},
                                            {texts.allFiles(), {}}};
  dialog_->openFiles(groups, true)
      .then(this,
            [this](const QStringList& picked) {
              if (!picked.isEmpty()) add(picked);
            })
      .onFailed(this, [this](const std::exception& e) {
        qWarning("The file-open dialog failed: %s", e.what());
        Q_EMIT dialogFailed();
      });
}

void FileIntake::addFolderFromDialog() {
  if (!folderDialog_) {
    Q_EMIT dialogFailed();
    return;
  }
  folderDialog_->chooseFolder()
      .then(this,
            [this](const QStringList& picked) {
              if (!picked.isEmpty()) addListed(picked);
            })
      .onFailed(this, [this](const std::exception& e) {
        qWarning("The folder dialog failed: %s", e.what());
        Q_EMIT dialogFailed();
      });
}

void FileIntake::addDropped(const QList<QUrl>& urls) {
  if (controller_.busy()) return;
  QStringList paths;
  bool anyFolder = false;
  for (const QUrl& url : urls) {
    const QString path = ambrel::pathFromLocalUrl(url);
    if (path.isEmpty()) continue;
    if (ambrel::isExistingFile(path)) {
      paths.append(path);
    } else if (QFileInfo(path).isDir()) {
      paths.append(path);
      anyFolder = true;
    }
  }
  if (paths.isEmpty()) return;
  if (anyFolder) {
    addListed(paths);
  } else {
    add(paths);
  }
}

void FileIntake::addListed(const QStringList& paths) {
  if (listing_) return;
  listing_ = true;
  stopRequested_ = std::make_shared<std::atomic_bool>(false);
  Q_EMIT listingChanged();
  listed_ = QtConcurrent::run([paths, stop = stopRequested_]() {
    const auto stopped = [&stop] { return stop->load(); };
    QStringList found;
    for (const QString& path : paths) {
      if (stopped()) break;
      if (QFileInfo(path).isDir()) {
        found += imageFilesIn(path, stopped);
      } else {
        found.append(path);
      }
    }
    return found;
  });
  listed_
      .then(this,
            [this](const QStringList& found) {
              listing_ = false;
              // No scan can have started meanwhile (the screen refuses one
              // while a listing runs), so the list can take the files.
              if (!found.isEmpty()) add(found);
              Q_EMIT listingChanged();
            })
      .onFailed(this, [this] {
        // The listing itself failed (out of memory on a huge tree): the
        // controls come back and the list stays as it was.
        listing_ = false;
        Q_EMIT listingChanged();
      });
}

void FileIntake::stopListing() {
  if (listing_) stopRequested_->store(true);
}

namespace {

// The local files the clipboard names: its addresses, or else its text when
// every line is an absolute path or a file:// address. Anything else in the
// text means it is not a list of files.
QList<QUrl> clipboardFiles(const QMimeData& data) {
  QList<QUrl> urls;
  if (data.hasUrls()) {
    for (const QUrl& url : data.urls()) {
      if (url.isLocalFile()) urls.append(url);
    }
    if (!urls.isEmpty()) return urls;
  }
  if (!data.hasText()) return {};
  const QStringList lines = data.text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  for (const QString& raw : lines) {
    const QString line = raw.trimmed();
    if (line.isEmpty()) continue;
    if (line.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
      const QUrl url(line);
      if (!url.isValid() || !url.isLocalFile()) return {};
      urls.append(url);
    } else if (QDir::isAbsolutePath(line)) {
      urls.append(QUrl::fromLocalFile(line));
    } else {
      return {};
    }
  }
  return urls;
}

// Runs on a worker: encoding a screenshot as PNG takes long enough to stall
// the interface. "" when it could not be written.
QString writePasted(const QImage& image, const QString& folder, const QDateTime& when) {
  const QString path = reservePastedPath(folder, when);
  if (path.isEmpty()) return {};
  // Encoded in memory first, so that a full disk shows as the failed write
  // it is and never lists an empty file.
  QByteArray png;
  QBuffer buffer(&png);
  if (buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG") &&
      !ambrel::saveWhole(path, png)) {
    return path;
  }
  deletePasted(path, folder);
  return {};
}

}  // namespace

void FileIntake::paste() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
  if (!data) return;
  const QList<QUrl> urls = clipboardFiles(*data);
  if (!urls.isEmpty()) {
    addDropped(urls);
    return;
  }
  if (!data->hasImage()) {
    Q_EMIT nothingToPaste();
    return;
  }
  const QImage image = qvariant_cast<QImage>(data->imageData());
  // An image too large to take (above Qt's allocation limit) is not dropped
  // without a word.
  if (image.isNull()) {
    Q_EMIT pasteFailed();
    return;
  }
  keepImage(image, &FileIntake::pasteFailed);
}

void FileIntake::capture() { captureThen({}); }

void FileIntake::captureThen(Kept kept) {
  // One capture at a time: a desktop's own screenshot tool may take its time.
  if (!captureAvailable() || capturing_) return;
  capturing_ = true;
  capture_->captureRegion()
      .then(this,
            [this, kept = std::move(kept)](const QImage& region) {
              capturing_ = false;
              if (!region.isNull()) keepImage(region, &FileIntake::captureNotSaved, kept);
            })
      .onFailed(this, [this] {
        capturing_ = false;
        Q_EMIT captureFailed();
      });
}

void FileIntake::keepImage(const QImage& image, void (FileIntake::*failed)(), Kept kept) {
  if (pastedFolder_.isEmpty()) {
    Q_EMIT std::invoke(failed, this);
    return;
  }
  QtConcurrent::run(writePasted, image, pastedFolder_, QDateTime::currentDateTime())
      .then(this,
            [this, failed, kept](const QString& path) {
              if (path.isEmpty()) {
                Q_EMIT std::invoke(failed, this);
                return;
              }
              // A running batch or listing would take the new file in its
              // middle; it is listed and waits for the next scan. Otherwise
              // only the new image is read: the other outcomes stand.
              const bool scanNow = !controller_.busy() && !listing_;
              add({path});
              if (!scanNow) {
                if (kept) kept(path, false);
                return;
              }
              QFuture<void> read = controller_.scanFiles({path});
              if (kept) read.then(this, [kept, path] { kept(path, true); });
            })
      .onFailed(this, [this, failed] { Q_EMIT std::invoke(failed, this); });
}

void FileIntake::setPastedFolder(const QString& folder) { pastedFolder_ = folder; }

void FileIntake::letGoOf(const QStringList& removed, const QStringList& held) {
  if (pastedFolder_.isEmpty()) return;
  for (const QString& path : removed) {
    if (isPasted(path, pastedFolder_)) leaving_.insert(path);
  }
  const QStringList& listed = controller_.state().files();
  for (auto it = leaving_.begin(); it != leaving_.end();) {
    if (listed.contains(*it)) {
      it = leaving_.erase(it);  // back in the list
    } else if (held.contains(*it)) {
      ++it;
    } else {
      deletePasted(*it, pastedFolder_);
      it = leaving_.erase(it);
    }
  }
}

}  // namespace pelmaro
