#pragma once

#include <QMetaProperty>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "app/ambrel_locale.h"
#include "app/shell_strings.h"
#include "l10n/app_strings.h"

// Every text of a language as (member, text) pairs, so checks can run over all
// of them and name the offending member when one fails.
namespace texts_test {

struct NamedText {
  std::string member;
  QString text;
};

// Read through the meta-object, as QML reads them, so a new text is checked
// without being named here.
inline std::vector<NamedText> scannerFixedTexts(const pelmaro::AppStrings& s) {
  std::vector<NamedText> texts;
  const QMetaObject& meta = pelmaro::AppStrings::staticMetaObject;
  for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
    texts.push_back({meta.property(i).name(), meta.property(i).read(&s).toString()});
  }
  return texts;
}

// The count texts for a spread of counts that reaches every form.
inline std::vector<NamedText> scannerCountTexts(const pelmaro::AppStrings& s) {
  std::vector<NamedText> texts;
  for (int n : {0, 1, 2, 5, 21, 1000}) {
    texts.push_back({"filesLine(" + std::to_string(n) + ")", s.filesLine(n)});
    texts.push_back({"scanButton(" + std::to_string(n) + ")", s.scanButton(n)});
    if (n > 0) texts.push_back({"codeCount(" + std::to_string(n) + ")", s.codeCount(n)});
    if (n > 0) texts.push_back({"pageNumber(" + std::to_string(n) + ")", s.pageNumber(n)});
  }
  return texts;
}

// A text built around an argument, with the argument it was given.
struct ArgumentText {
  std::string member;
  QString text;
  QString argument;
};

// A file name and a reason as the system might give them. The file name holds
// a placeholder of its own, which has to come out as it went in; neither has
// punctuation, so checks of the texts around them see only what the
// translators wrote.
inline std::vector<ArgumentText> scannerArgumentTexts(const pelmaro::AppStrings& s) {
  const QString fileName = QStringLiteral("scan %1 results");
  const QString reason = QStringLiteral("Permission denied");
  return {
      {"resultsSavedTo", s.resultsSavedTo(fileName), fileName},
      {"resultsNotSavedBecause", s.resultsNotSavedBecause(reason), reason},
      {"replaceQuestion", s.replaceQuestion(fileName), fileName},
  };
}

// The shell's texts apart from the feedback label, which carries a host name.
inline std::vector<NamedText> shellFixedTexts(const ambrel::AmbrelShellStrings& s) {
  std::vector<NamedText> texts;
  const QMetaObject& meta = ambrel::AmbrelShellStrings::staticMetaObject;
  for (int i = 0; i < meta.propertyCount(); ++i) {
    const QMetaProperty property = meta.property(i);
    if (std::string_view(property.name()) == "feedbackLabel") continue;
    texts.push_back({property.name(), property.readOnGadget(&s).toString()});
  }
  return texts;
}

inline std::string codeOf(ambrel::AmbrelLocale locale) {
  return std::string(ambrel::localeName(locale));
}

}  // namespace texts_test
