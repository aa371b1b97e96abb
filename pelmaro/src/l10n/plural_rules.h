#pragma once

#include <QString>

// How a count picks its form in the count texts. Counts are written as plain
// decimal digits: no grouping separator, whatever the language.
namespace pelmaro::plural {

// The three forms of the count texts in Czech, Polish and Russian, each
// language picking them by its own rule for whole numbers (CLDR's).
enum class SlavicForm { one, few, many };

namespace detail {
constexpr bool endsInTwoToFourButNotTeens(int n) {
  const int lastDigit = n % 10;
  const int lastTwo = n % 100;
  return lastDigit >= 2 && lastDigit <= 4 && (lastTwo < 12 || lastTwo > 14);
}
}  // namespace detail

// Russian: 1, 21, 31, ... but not 11 take one; 2-4, 22-24, ... but not
// 12-14 take few; the rest many.
constexpr SlavicForm russianForm(int n) {
  if (n % 10 == 1 && n % 100 != 11) return SlavicForm::one;
  if (detail::endsInTwoToFourButNotTeens(n)) return SlavicForm::few;
  return SlavicForm::many;
}

// Polish: only 1 takes one ("21 plików"); 2-4, 22-24, ... but not 12-14
// take few; the rest many.
constexpr SlavicForm polishForm(int n) {
  if (n == 1) return SlavicForm::one;
  if (detail::endsInTwoToFourButNotTeens(n)) return SlavicForm::few;
  return SlavicForm::many;
}

// Czech: 1 takes one, 2-4 few, every other count the form of many
// ("21 souborů", "22 souborů"), CLDR's "other".
constexpr SlavicForm czechForm(int n) {
  if (n == 1) return SlavicForm::one;
  if (n >= 2 && n <= 4) return SlavicForm::few;
  return SlavicForm::many;
}

// Languages whose singular is exactly one; zero takes the plural.
constexpr bool isOne(int n) { return n == 1; }

// French: zero and one both take the singular.
constexpr bool isAtMostOne(int n) { return n <= 1; }

inline QString digits(int n) { return QString::number(n); }

}  // namespace pelmaro::plural
