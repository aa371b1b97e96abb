#ifdef _WIN32
#include "platform/os/console.h"

#include <windows.h>
// After windows.h.
#include <io.h>
#include <objbase.h>

#include <cstdio>
#include <iostream>

namespace ambrel::os {
namespace {

// A GUI program gets standard handles only when its parent passes them on,
// e.g. when the prompt redirects its output to a file or a pipe.
bool hasStandardHandle(DWORD which) {
  const HANDLE handle = GetStdHandle(which);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
         GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// The C streams of a GUI program are bound to nothing, even once a console is
// attached, and have to be opened on the console's output anew; a stream the
// parent redirected stays as it is.
void pointStandardStreamsAtConsole(bool keepOutput, bool keepError) {
  FILE* unused = nullptr;
  if (!keepOutput && freopen_s(&unused, "CONOUT$", "w", stdout) != 0) _dup2(_fileno(stdout), 1);
  if (!keepError && freopen_s(&unused, "CONOUT$", "w", stderr) != 0) _dup2(_fileno(stdout), 2);
  setvbuf(stderr, nullptr, _IONBF, 0);
  std::ios::sync_with_stdio();
  std::cout.clear();
  std::cerr.clear();
}

}  // namespace

bool attachParentConsole() {
  const bool keepOutput = hasStandardHandle(STD_OUTPUT_HANDLE);
  const bool keepError = hasStandardHandle(STD_ERROR_HANDLE);
  // ERROR_ACCESS_DENIED: the process already has a console (wine hands its
  // parent's to a GUI child too); its streams still need pointing at it.
  if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED) {
    return false;
  }
  pointStandardStreamsAtConsole(keepOutput, keepError);
  return true;
}

bool openDebugConsole() {
  if (!AllocConsole()) return false;
  pointStandardStreamsAtConsole(false, false);
  return true;
}

ComApartment::ComApartment()
    : initialised_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}

ComApartment::~ComApartment() {
  // S_FALSE (already initialised on this thread) still has to be balanced.
  if (initialised_) CoUninitialize();
}

}  // namespace ambrel::os
#endif
