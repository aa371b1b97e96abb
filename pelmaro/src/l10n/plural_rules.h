#pragma once

#include <QString>

// How a count picks its form in the count texts. Counts are written as plain
// decimal digits: no grouping separator, whatever the language.
namespace pelmaro::plural {

// Czech, Polish and Russian.
enum class SlavicForm { one, few, many };

constexpr SlavicForm slavicForm(int n) {
  const int lastDigit = n % 10;
  const int lastTwo = n % 100;
  if (lastDigit == 1 && lastTwo != 11) return SlavicForm::one;
  if (lastDigit >= 2 && lastDigit <= 4 && (lastTwo < 12 || lastTwo > 14)) return SlavicForm::few;
  return SlavicForm::many;
}

// Languages whose singular is exactly one; zero takes the plural.
constexpr bool isOne(int n) { return n == 1; }

// French: zero and one both take the singular.
constexpr bool isAtMostOne(int n) { return n <= 1; }

inline QString digits(int n) { return QString::number(n); }

}  // namespace pelmaro::plural
