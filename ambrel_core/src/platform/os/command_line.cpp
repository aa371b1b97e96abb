#ifdef _WIN32
#include "platform/os/command_line.h"

#include "platform/os/text.h"

#include <windows.h>
// After windows.h, which declares what shellapi.h builds on.
#include <shellapi.h>

namespace ambrel::os {

std::vector<std::string> argumentsOf(const wchar_t* commandLine) {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(commandLine, &count);
  if (arguments == nullptr) return {};
  std::vector<std::string> utf8;
  for (int i = 1; i < count; ++i) utf8.push_back(toUtf8(arguments[i]));
  LocalFree(arguments);
  return utf8;
}

std::vector<std::string> commandLineArguments() { return argumentsOf(GetCommandLineW()); }

}  // namespace ambrel::os
#endif
