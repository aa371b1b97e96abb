#pragma once

#include <cctype>
#include <string>

namespace test_support {

// A parameterised test's name from any text: GoogleTest takes only letters,
// digits and underscores.
inline std::string testNameOf(std::string text) {
  for (char& ch : text) {
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return text;
}

}  // namespace test_support
