#pragma once

#include <string>

namespace ambrel::os {

// A failure of the operating system, as a value: what was attempted, on what,
// and the system's own text for the reason, in UTF-8.
struct OsError {
  std::string message;
};

}  // namespace ambrel::os
