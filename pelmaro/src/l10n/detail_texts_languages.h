#pragma once

#include <QHash>
#include <QString>

#include "l10n/detail_texts.h"

// The shared instance of each language's set of the details pane's texts.
namespace pelmaro {

// A language's names of types and fields, by key; what a table does not hold
// is shown by its key.
inline QString lookedUp(const QHash<QString, QString>& table, const QString& key) {
  return table.value(key, key);
}

const DetailTexts& detailTextsEn();
const DetailTexts& detailTextsRu();
const DetailTexts& detailTextsId();
const DetailTexts& detailTextsCs();
const DetailTexts& detailTextsDe();
const DetailTexts& detailTextsEs();
const DetailTexts& detailTextsFr();
const DetailTexts& detailTextsIt();
const DetailTexts& detailTextsNl();
const DetailTexts& detailTextsPl();
const DetailTexts& detailTextsPt();
const DetailTexts& detailTextsSv();
const DetailTexts& detailTextsTr();
const DetailTexts& detailTextsZh();
const DetailTexts& detailTextsJa();
const DetailTexts& detailTextsKo();

}  // namespace pelmaro
