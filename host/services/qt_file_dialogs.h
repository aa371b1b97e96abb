#pragma once

#include <QList>
#include <QString>
#include <QWindow>
#include <functional>

#include "app/native_services.h"
#include "services/dialog_answer.h"

namespace pelmaro_host {

// Qt's own file dialogs (QFileDialog): the system's dialog on Windows and
// where a platform theme offers one, Qt's widget dialog elsewhere. Each opens
// without blocking, over `parent`, and calls `done` once when it closes.
using DialogDone = std::function<void(const DialogAnswer&)>;

// The open and folder dialogs start in `folder` (the home folder when empty).
void openWithQt(QWindow* parent, const QList<ambrel::FileTypeGroup>& groups, bool multiple,
                const QString& folder, DialogDone done);
void saveWithQt(QWindow* parent, const QList<ambrel::FileTypeGroup>& groups,
                const QString& suggestedPath, DialogDone done);
void chooseFolderWithQt(QWindow* parent, const QString& folder, DialogDone done);

// "Images (*.png *.jpg)" for each group. Open dialogs also match the upper-case
// extensions (camera files are often IMG_0001.JPG and Linux dialogs match
// case-sensitively); a save dialog takes one pattern per group, so that the
// dialog puts that extension on the name when the user picks another type.
QStringList nameFilters(const QList<ambrel::FileTypeGroup>& groups, bool withUpperCase);

}  // namespace pelmaro_host
