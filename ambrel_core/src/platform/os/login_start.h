#pragma once

#include <optional>
#include <string>

#include "platform/os/os_error.h"

namespace ambrel::os {

#ifdef _WIN32
// The command Windows runs when the user logs in, kept as the value `name`
// of HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run; nothing
// when there is no such value (or it is no plain string).
std::optional<std::wstring> loginStartCommand(const std::wstring& name);

// Sets that value to `command`, or removes it when `command` is empty (a
// value already gone is no failure).
std::optional<OsError> setLoginStartCommand(const std::wstring& name, const std::wstring& command);
#endif

}  // namespace ambrel::os
