#include "scan_ops.h"

#include <QFile>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>

#include "classify_qr.h"
#include "decode_qr.h"

namespace pelmaro {
namespace {

QByteArray readWholeFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error(file.errorString().toStdString());
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    throw std::runtime_error(file.errorString().toStdString());
  }
  return bytes;
}

ScanOutcome scanChecked(const QString& path) {
  if (!QFileInfo(path).isFile()) return ScanOutcome::failure(path, ScanOutcome::kMissing);
  const QrDecodeResult result = decodeQrBytes(readWholeFile(path));
  if (!result.decodable()) return ScanOutcome::failure(path, ScanOutcome::kUnsupported);
  if (result.found()) {
    const QString& text = *result.text();
    return ScanOutcome::success(path, text, classifyQr(text));
  }
  return ScanOutcome::failure(path, ScanOutcome::kNoQr);
}

}  // namespace

ScanOutcome ScanOps::scanOne(const QString& path) {
  try {
    return scanChecked(path);
  } catch (const std::bad_alloc&) {
    return ScanOutcome::failure(path, QStringLiteral("Not enough memory to decode the image"));
  } catch (const std::exception& e) {
    return ScanOutcome::failure(path, QString::fromUtf8(e.what()));
  } catch (...) {
    return ScanOutcome::failure(path, QStringLiteral("Unknown error"));
  }
}

QFuture<QList<ScanOutcome>> ScanOps::scan(QStringList paths) {
  return QtConcurrent::run([paths = std::move(paths)] {
    QList<ScanOutcome> outcomes;
    outcomes.reserve(paths.size());
    for (const QString& path : paths) outcomes.append(scanOne(path));
    return outcomes;
  });
}

}  // namespace pelmaro
