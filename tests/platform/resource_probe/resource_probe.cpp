// Checks, from inside Windows, the resources that the shell, the loader and
// the window class read from pelmaro.exe. Prints one line per check and exits
// with 1 if any failed. With --installer-language it prints the language the
// installer recorded (exit 3 when there is none).
#include "platform/os/registry.h"
#include "platform/os/text.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

int failures = 0;

void check(bool ok, const std::string& what) {
  std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
  if (!ok) ++failures;
}

std::wstring ownPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) return path.substr(0, length);
    path.resize(path.size() * 2);
  }
}

void checkVersionBlock() {
  const std::wstring path = ownPath();
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
  check(size > 0, "version block present");
  if (size == 0) return;
  std::vector<BYTE> block(size);
  if (!GetFileVersionInfoW(path.c_str(), 0, size, block.data())) {
    check(false, "version block readable");
    return;
  }
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT fixedSize = 0;
  const bool haveFixed =
      VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &fixedSize) &&
      fixedSize >= sizeof(VS_FIXEDFILEINFO);
  check(haveFixed, "fixed version info");
  if (haveFixed) {
    check(fixed->dwFileVersionMS == MAKELONG(1, 0) && fixed->dwFileVersionLS == MAKELONG(1, 0),
          "file version 0.1.0.1");
    check(
        fixed->dwProductVersionMS == MAKELONG(1, 0) && fixed->dwProductVersionLS == MAKELONG(1, 0),
        "product version 0.1.0.1");
    check(fixed->dwFileType == VFT_APP, "file type application");
    check(fixed->dwFileOS == VOS__WINDOWS32, "operating system Windows 32-bit");
  }

  struct Translation {
    WORD language, codePage;
  }* translations = nullptr;
  UINT translationSize = 0;
  const bool haveTranslation =
      VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                     reinterpret_cast<void**>(&translations), &translationSize) &&
      translationSize >= sizeof(Translation);
  check(haveTranslation && translations[0].language == 0x0409 && translations[0].codePage == 1252,
        "translation 0x0409, code page 1252");

  const std::pair<const wchar_t*, const char*> strings[] = {
      {L"CompanyName", "Ambrel"},           {L"FileDescription", "Pelmaro"},
      {L"FileVersion", "0.1.0+1"},          {L"InternalName", "pelmaro"},
      {L"OriginalFilename", "pelmaro.exe"}, {L"ProductName", "Pelmaro"},
      {L"ProductVersion", "0.1.0+1"},
  };
  for (const auto& [name, expected] : strings) {
    const std::wstring query = std::wstring(L"\\StringFileInfo\\040904e4\\") + name;
    wchar_t* value = nullptr;
    UINT length = 0;
    const bool found =
        VerQueryValueW(block.data(), query.c_str(), reinterpret_cast<void**>(&value), &length);
    const std::string actual = found && value != nullptr ? ambrel::os::toUtf8(value) : "";
    check(actual == expected,
          ambrel::os::toUtf8(name) + " \"" + expected + "\" (found \"" + actual + "\")");
  }
}

#pragma pack(push, 2)
struct GroupIconEntry {
  BYTE width, height, colours, reserved;
  WORD planes, bitCount;
  DWORD bytes;
  WORD id;
};
struct GroupIconHeader {
  WORD reserved, type, count;
};
#pragma pack(pop)

void checkIconGroup() {
  const HRSRC group = FindResourceW(nullptr, MAKEINTRESOURCEW(101), MAKEINTRESOURCEW(14));
  check(group != nullptr, "icon group 101 present");
  if (group == nullptr) return;
  const auto* data = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, group)));
  const DWORD size = SizeofResource(nullptr, group);
  if (data == nullptr || size < sizeof(GroupIconHeader)) {
    check(false, "icon group readable");
    return;
  }
  GroupIconHeader header;
  std::memcpy(&header, data, sizeof(header));
  check(header.type == 1 && size >= sizeof(header) + header.count * sizeof(GroupIconEntry),
        "icon group header");
  std::set<int> sizes;
  for (WORD i = 0; i < header.count && size >= sizeof(header) + (i + 1) * sizeof(GroupIconEntry);
       ++i) {
    GroupIconEntry entry;
    std::memcpy(&entry, data + sizeof(header) + i * sizeof(GroupIconEntry), sizeof(entry));
    const int pixels = entry.width == 0 ? 256 : entry.width;
    sizes.insert(pixels);
    const std::string name = "icon " + std::to_string(pixels) + " px";
    check(entry.bitCount == 32, name + ": 32 bits per pixel");
    const HRSRC image = FindResourceW(nullptr, MAKEINTRESOURCEW(entry.id), MAKEINTRESOURCEW(3));
    BYTE* bits = image ? static_cast<BYTE*>(LockResource(LoadResource(nullptr, image))) : nullptr;
    const DWORD bytes = image ? SizeofResource(nullptr, image) : 0;
    if (bits != nullptr && bytes >= 26 && std::memcmp(bits, "\x89PNG\r\n\x1a\n", 8) == 0) {
      // Large sizes are stored as PNG, which Windows decodes and wine cannot
      // without its codec libraries; the header says what the shell will get.
      const auto be32 = [bits](int at) {
        return (DWORD{bits[at]} << 24) | (DWORD{bits[at + 1]} << 16) | (DWORD{bits[at + 2]} << 8) |
               DWORD{bits[at + 3]};
      };
      check(
          be32(16) == DWORD(pixels) && be32(20) == DWORD(pixels) && bits[24] == 8 && bits[25] == 6,
          name + ": PNG of " + std::to_string(pixels) + " px, 8-bit RGBA");
      continue;
    }
    HICON icon = bits ? CreateIconFromResourceEx(bits, bytes, TRUE, 0x00030000, pixels, pixels,
                                                 LR_DEFAULTCOLOR)
                      : nullptr;
    check(icon != nullptr, name + ": image loads");
    if (icon != nullptr) DestroyIcon(icon);
  }
  check(sizes == std::set<int>{16, 24, 32, 48, 64, 128, 256},
        "icon sizes 16, 24, 32, 48, 64, 128, 256");
  HICON shellIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(101));
  check(shellIcon != nullptr, "LoadIcon finds icon 101");
}

void checkManifest() {
  const HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
  check(found != nullptr, "manifest present");
  if (found == nullptr) return;
  const auto* data = static_cast<const char*>(LockResource(LoadResource(nullptr, found)));
  const std::string text(data ? data : "", data ? SizeofResource(nullptr, found) : 0);
  for (const char* needle : {"level=\"asInvoker\"", "uiAccess=\"false\"", ">PerMonitorV2<",
                             "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}) {
    check(text.find(needle) != std::string::npos, std::string("manifest holds ") + needle);
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc == 2 && std::wstring(argv[1]) == L"--installer-language") {
    const auto language = ambrel::os::readInstallerLanguage(u"Ambrel", u"pelmaro");
    if (!language) return 3;
    std::printf("%s\n",
                ambrel::os::toUtf8(std::wstring(language->begin(), language->end())).c_str());
    return 0;
  }
  checkVersionBlock();
  checkIconGroup();
  checkManifest();
  return failures == 0 ? 0 : 1;
}
