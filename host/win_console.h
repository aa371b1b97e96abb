#pragma once

#ifdef _WIN32
#include <string>
#include <vector>

namespace pelmaro_host {

// Makes a console for the process and points stdout and stderr at it.
void openDebugConsole();

// The process's arguments without the program path, as UTF-8; an argument
// that is not valid UTF-16 becomes an empty string in its place.
std::vector<std::string> commandLineArguments();

// Converts a zero-terminated UTF-16 string; invalid or missing input gives "".
std::string toUtf8(const wchar_t* text);

}  // namespace pelmaro_host
#endif
