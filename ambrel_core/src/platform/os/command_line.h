#pragma once

#ifdef _WIN32
#include <string>
#include <vector>

namespace ambrel::os {

// The arguments of a Windows command line after the program path, split by
// the shell's rules and converted to UTF-8. An argument that is not valid
// UTF-16 becomes "" in its place, so the others keep their positions.
std::vector<std::string> argumentsOf(const wchar_t* commandLine);

// argumentsOf the process's own command line.
std::vector<std::string> commandLineArguments();

}  // namespace ambrel::os
#endif
