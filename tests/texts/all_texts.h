#pragma once

#include <QString>
#include <string>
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

inline std::vector<NamedText> scannerFixedTexts(const pelmaro::AppStrings& s) {
  return {
      {"filesHeader", s.filesHeader()},
      {"addFiles", s.addFiles()},
      {"clearList", s.clearList()},
      {"emptyFiles", s.emptyFiles()},
      {"remove", s.remove()},
      {"infoText", s.infoText()},
      {"idleTitle", s.idleTitle()},
      {"idleSubtitle", s.idleSubtitle()},
      {"kindUrl", s.kindUrl()},
      {"kindWifi", s.kindWifi()},
      {"kindEmail", s.kindEmail()},
      {"kindPhone", s.kindPhone()},
      {"kindText", s.kindText()},
      {"statusNoQr", s.statusNoQr()},
      {"statusUnsupported", s.statusUnsupported()},
      {"statusFailed", s.statusFailed()},
      {"copyText", s.copyText()},
      {"copied", s.copied()},
      {"listNotSaved", s.listNotSaved()},
  };
}

// The count texts for a spread of counts that reaches every form.
inline std::vector<NamedText> scannerCountTexts(const pelmaro::AppStrings& s) {
  std::vector<NamedText> texts;
  for (int n : {0, 1, 2, 5, 21, 1000}) {
    texts.push_back({"filesLine(" + std::to_string(n) + ")", s.filesLine(n)});
    texts.push_back({"scanButton(" + std::to_string(n) + ")", s.scanButton(n)});
  }
  return texts;
}

// The shell's texts apart from the feedback label, which carries a host name.
inline std::vector<NamedText> shellFixedTexts(const ambrel::AmbrelShellStrings& s) {
  return {
      {"switchToDark", s.switchToDark},
      {"switchToSystem", s.switchToSystem},
      {"switchToLight", s.switchToLight},
      {"interfaceLanguage", s.interfaceLanguage},
      {"aboutLabel", s.aboutLabel},
      {"freeNotice", s.freeNotice},
      {"tagline", s.tagline},
  };
}

inline std::string codeOf(ambrel::AmbrelLocale locale) {
  return std::string(ambrel::localeName(locale));
}

}  // namespace texts_test
