#include "logic/details/look_alike_host.h"

#include <QStringList>
#include <QStringView>

namespace pelmaro {
namespace {

// Lower-case letters that a reader takes for Latin ones, as the browsers'
// whole-script confusable lists hold them.
constexpr char16_t kCyrillicTwins[] = u"аԁеԍһіјӏорԛѕԝхусҽѵѡ";
// Of those, the ones of the Russian alphabet itself.
constexpr char16_t kRussianTwins[] = u"аеорхус";
constexpr char16_t kGreekTwins[] = u"αικνορτυχϲϳ";
// Latin letters of phonetic and other special use that imitate plain ones.
constexpr char16_t kLatinImitations[] = u"ɑɡɩɪȷʏɴʀʜʟǀ";

bool holds(QStringView set, QChar c) { return set.contains(c); }

bool isSmallCapital(QChar c) { return c.unicode() >= 0x1D00 && c.unicode() <= 0x1D22; }

// Every letter of the label in `script` and one of its twins.
bool wholeScriptTwin(QStringView label, QChar::Script script, QStringView twins) {
  bool anyLetter = false;
  for (const QChar c : label) {
    if (c == QLatin1Char('-') || c.isDigit()) continue;
    if (c.script() != script || !holds(twins, c)) return false;
    anyLetter = true;
  }
  return anyLetter;
}

bool scriptOf(QStringView label, QChar::Script script) {
  for (const QChar c : label) {
    if (c.isLetter()) return c.script() == script;
  }
  return false;
}

}  // namespace

bool imitatesLatin(const QString& host) {
  const QStringList labels = host.toLower().split(QLatin1Char('.'), Qt::SkipEmptyParts);
  if (labels.size() < 2) return false;
  const QStringView top = labels.last();
  for (qsizetype i = 0; i + 1 < labels.size(); ++i) {
    const QStringView label = labels[i];
    for (const QChar c : label) {
      if (holds(kLatinImitations, c) || isSmallCapital(c)) return true;
    }
    if (wholeScriptTwin(label, QChar::Script_Cyrillic, kCyrillicTwins)) {
      const bool foreignTwin = !wholeScriptTwin(label, QChar::Script_Cyrillic, kRussianTwins);
      if (!scriptOf(top, QChar::Script_Cyrillic) || foreignTwin) return true;
    }
    if (wholeScriptTwin(label, QChar::Script_Greek, kGreekTwins) &&
        !scriptOf(top, QChar::Script_Greek)) {
      return true;
    }
  }
  return false;
}

}  // namespace pelmaro
