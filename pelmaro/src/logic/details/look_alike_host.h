#pragma once

#include <QString>

namespace pelmaro {

// A host written so that it reads as a Latin one it is not, the way browsers
// judge it before they show a name in its own letters:
// - a label wholly in Cyrillic or Greek whose every letter has a Latin twin
//   ("аррӏе" reads "apple", "сосо" reads "coco"); under a top-level domain of
//   the same script only when it uses a twin outside that language's own
//   alphabet ("аррӏе.рф" with the palochka), so "рус.рф" stays a Russian name;
// - a Latin label with a letter made to imitate a plain one (the script g of
//   "ɡoogle", small capitals, the dotless j).
// The top-level domain itself is never judged. Mixed scripts are a doubt of
// their own, found elsewhere.
bool imitatesLatin(const QString& host);

}  // namespace pelmaro
