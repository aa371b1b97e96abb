// Windows only: built with mingw-w64 and run under wine in CI.
#include "platform/os/child_job.h"
#include "platform/os/command_line.h"
#include "platform/os/console.h"
#include "platform/os/durable_replace.h"
#include "platform/os/hot_key.h"
#include "platform/os/login_start.h"
#include "platform/os/registry.h"
#include "platform/os/shell_open.h"
#include "platform/os/system_theme.h"
#include "platform/os/text.h"
#include "platform/os/user_locale.h"
#include "test_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <thread>

namespace ambrel::os {
namespace {

using testing::readAll;
using testing::TestFolder;

TEST(Utf16, ToUtf8AndBackAndUnpairedSurrogatesGiveNothing) {
  EXPECT_EQ(toUtf8(static_cast<const wchar_t*>(nullptr)), "");
  EXPECT_EQ(toUtf8(L""), "");
  EXPECT_EQ(toUtf8(L"plain"), "plain");
  EXPECT_EQ(toUtf8(L"Gr\u00FC\u00DFe \u4E2D\u6587 \U0001F600"), "Grüße 中文 😀");
  EXPECT_EQ(toUtf8(L"a\xD800"
                   L"b"),
            "");                           // high surrogate alone
  EXPECT_EQ(toUtf8(L"a\xDC00"), "");       // low surrogate alone
  EXPECT_EQ(toUtf8(L"\xDC00\xD800"), "");  // the pair in the wrong order

  EXPECT_EQ(toUtf16("Grüße 中文 😀"), L"Gr\u00FC\u00DFe \u4E2D\u6587 \U0001F600");
  EXPECT_EQ(toUtf16("\xFF\xFE"), L"");
  EXPECT_EQ(toUtf16(std::string_view("a\0b", 3)), std::wstring(L"a\0b", 3));
}

TEST(Utf16, SystemErrorTextIsTheSystemsSentenceWithTheNumber) {
  const std::string text = systemErrorText(ERROR_FILE_NOT_FOUND);
  EXPECT_NE(text.find("(error 2)"), std::string::npos) << text;
  EXPECT_GT(text.size(), std::string("(error 2)").size()) << text;
  EXPECT_EQ(text.find('\n'), std::string::npos) << text;
}

TEST(CommandLine, SplitsByTheShellsRulesWithoutTheProgramPath) {
  struct Case {
    const wchar_t* commandLine;
    std::vector<std::string> arguments;
  };
  const Case cases[] = {
      {L"\"C:\\Program Files\\Ambrel\\Pelmaro\\pelmaro.exe\"", {}},
      {L"pelmaro.exe \"a b.png\" c.png", {"a b.png", "c.png"}},
      {L"pelmaro.exe \u0444\u043E\u0442\u043E.jpg \u5199\u771F.png", {"фото.jpg", "写真.png"}},
      {L"pelmaro.exe \"say \\\"hi\\\"\" C:\\dir\\\\", {"say \"hi\"", "C:\\dir\\\\"}},
      {L"pelmaro.exe x\xD800y z", {"", "z"}},
      {L"pelmaro.exe \"\" last", {"", "last"}},
  };
  for (const Case& c : cases) EXPECT_EQ(argumentsOf(c.commandLine), c.arguments);
}

TEST(CommandLine, TheProcessesOwnArgumentsLeaveOutTheProgram) {
  for (const std::string& argument : commandLineArguments()) {
    EXPECT_EQ(argument.find("os_tests"), std::string::npos) << argument;
  }
}

// Values written into a key of the test's own under both hives; the real
// "Software\Ambrel" key is never touched.
class InstallerLanguage : public ::testing::Test {
 protected:
  const std::u16string brand = u"AmbrelTest" + std::u16string(1, u'0' + GetCurrentProcessId() % 10);
  const std::u16string appId = u"pelmaro" + std::u16string(1, u'a' + GetTickCount() % 26);
  std::wstring subKey() const {
    return L"Software\\" + std::wstring(brand.begin(), brand.end()) + L"\\" +
           std::wstring(appId.begin(), appId.end());
  }
  std::wstring brandKey() const { return L"Software\\" + std::wstring(brand.begin(), brand.end()); }

  void TearDown() override {
    RegDeleteTreeW(HKEY_CURRENT_USER, brandKey().c_str());
    RegDeleteKeyW(HKEY_CURRENT_USER, brandKey().c_str());
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, brandKey().c_str());
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, brandKey().c_str());
  }

  void put(HKEY hive, DWORD type, const void* data, DWORD bytes) const {
    HKEY key = nullptr;
    ASSERT_EQ(
        RegCreateKeyExW(hive, subKey().c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
        ERROR_SUCCESS);
    ASSERT_EQ(
        RegSetValueExW(key, L"InstallerLanguage", 0, type, static_cast<const BYTE*>(data), bytes),
        ERROR_SUCCESS);
    RegCloseKey(key);
  }
  void putString(HKEY hive, const std::wstring& text, DWORD type = REG_SZ) const {
    put(hive, type, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  }
};

TEST_F(InstallerLanguage, AbsentEverywhereGivesNothing) {
  EXPECT_EQ(readInstallerLanguage(brand, appId), std::nullopt);
}

TEST_F(InstallerLanguage, UsersHiveComesFirstAndItsEmptyStringCounts) {
  putString(HKEY_LOCAL_MACHINE, L"fr");
  EXPECT_EQ(readInstallerLanguage(brand, appId), u"fr");
  putString(HKEY_CURRENT_USER, L" russian\t");
  EXPECT_EQ(readInstallerLanguage(brand, appId), u"russian");
  putString(HKEY_CURRENT_USER, L"");
  EXPECT_EQ(readInstallerLanguage(brand, appId), u"");
}

// What the user's hive holds and what therefore comes out, with "fr" in the
// machine's hive behind it: anything the user's hive cannot give as a plain
// string of at most 63 units counts as absent there.
TEST_F(InstallerLanguage, UsersValueThatIsNoPlainShortStringFallsToTheMachine) {
  const std::wstring longest(63, L'x');
  struct Case {
    const char* what;
    DWORD type;
    std::wstring text;
    std::optional<std::u16string> expected;
  };
  const Case cases[] = {
      {"63 units fit", REG_SZ, longest, std::u16string(63, u'x')},
      {"64 units do not", REG_SZ, longest + L"x", u"fr"},
      {"expandable string", REG_EXPAND_SZ, L"%SystemRoot%", u"fr"},
      {"expandable plain text", REG_EXPAND_SZ, L"de", u"fr"},
      {"multi-string", REG_MULTI_SZ, std::wstring(L"de\0", 3), u"fr"},
  };
  putString(HKEY_LOCAL_MACHINE, L"fr");
  for (const Case& c : cases) {
    putString(HKEY_CURRENT_USER, c.text, c.type);
    EXPECT_EQ(readInstallerLanguage(brand, appId), c.expected) << c.what;
  }
  const DWORD number = 7;
  put(HKEY_CURRENT_USER, REG_DWORD, &number, sizeof(number));
  EXPECT_EQ(readInstallerLanguage(brand, appId), u"fr") << "a number";
  put(HKEY_CURRENT_USER, REG_SZ, L"de\0zz", 12);
  EXPECT_EQ(readInstallerLanguage(brand, appId), u"de") << "cut at the first NUL";
}

// The apps' light/dark setting of the user; the earlier value is put back.
class AppsTheme : public ::testing::Test {
 protected:
  static constexpr const wchar_t* kKey =
      L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
  void SetUp() override {
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr,
                              &key_, nullptr),
              ERROR_SUCCESS);
    DWORD size = sizeof(saved_);
    hadValue_ = RegQueryValueExW(key_, L"AppsUseLightTheme", nullptr, &savedType_,
                                 reinterpret_cast<BYTE*>(&saved_), &size) == ERROR_SUCCESS;
  }
  void TearDown() override {
    if (hadValue_) {
      RegSetValueExW(key_, L"AppsUseLightTheme", 0, savedType_,
                     reinterpret_cast<const BYTE*>(&saved_), sizeof(saved_));
    } else {
      RegDeleteValueW(key_, L"AppsUseLightTheme");
    }
    RegCloseKey(key_);
  }
  void set(DWORD type, DWORD value) {
    RegSetValueExW(key_, L"AppsUseLightTheme", 0, type, reinterpret_cast<const BYTE*>(&value),
                   sizeof(value));
  }
  HKEY key_ = nullptr;
  bool hadValue_ = false;
  DWORD savedType_ = REG_DWORD;
  DWORD saved_ = 0;
};

TEST_F(AppsTheme, ReadsTheDwordAndNothingElse) {
  set(REG_DWORD, 0);
  EXPECT_EQ(appsUseLightTheme(), false);
  set(REG_DWORD, 1);
  EXPECT_EQ(appsUseLightTheme(), true);
  set(REG_BINARY, 0);
  EXPECT_EQ(appsUseLightTheme(), std::nullopt);
  RegDeleteValueW(key_, L"AppsUseLightTheme");
  EXPECT_EQ(appsUseLightTheme(), std::nullopt);
  // Nothing to apply, so nothing to report, even for a window that is none.
  EXPECT_EQ(applyTitleBarTheme(nullptr), std::nullopt);
}

// What the title bar was asked to become, and what Windows answers.
struct AttributeCall {
  static inline DWORD attribute = 0;
  static inline BOOL value = -1;
  static inline HRESULT answer = S_OK;
  static HRESULT WINAPI set(HWND, DWORD which, LPCVOID data, DWORD size) {
    attribute = which;
    value = size == sizeof(BOOL) ? *static_cast<const BOOL*>(data) : -1;
    return answer;
  }
};

TEST_F(AppsTheme, TitleBarFollowsTheSettingAndARefusalIsReported) {
  set(REG_DWORD, 0);
  AttributeCall::answer = S_OK;
  EXPECT_EQ(applyTitleBarTheme(nullptr, &AttributeCall::set), std::nullopt);
  EXPECT_EQ(AttributeCall::attribute, 20u);  // DWMWA_USE_IMMERSIVE_DARK_MODE
  EXPECT_EQ(AttributeCall::value, TRUE);

  set(REG_DWORD, 1);
  AttributeCall::answer = E_INVALIDARG;  // a Windows that does not know the attribute
  const auto error = applyTitleBarTheme(nullptr, &AttributeCall::set);
  EXPECT_EQ(AttributeCall::value, FALSE);
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->message.find("light"), std::string::npos) << error->message;
}

TEST(ThemeChangeMessage, ColourisationOrTheImmersiveColourSetting) {
  const wchar_t* immersive = L"ImmersiveColorSet";
  const wchar_t* other = L"intl";
  EXPECT_TRUE(isThemeChangeMessage(WM_DWMCOLORIZATIONCOLORCHANGED, 0));
  EXPECT_TRUE(isThemeChangeMessage(WM_SETTINGCHANGE, reinterpret_cast<LPARAM>(immersive)));
  EXPECT_FALSE(isThemeChangeMessage(WM_SETTINGCHANGE, reinterpret_cast<LPARAM>(other)));
  EXPECT_FALSE(isThemeChangeMessage(WM_SETTINGCHANGE, 0));
  EXPECT_FALSE(isThemeChangeMessage(WM_SIZE, reinterpret_cast<LPARAM>(immersive)));
}

TEST(UserLocale, IsALanguageTagSuchAsEnUs) {
  const auto name = userLocaleName();
  ASSERT_TRUE(name.has_value());
  ASSERT_GE(name->size(), 2u);
  for (char16_t c : *name) {
    EXPECT_TRUE((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'-' || c == u'_');
  }
}

TEST(ShellOpen, AMissingFileIsRefusedWithTheShellsCode) {
  const TestFolder dir;
  const std::string missing = (dir / "missing.ambrel-test").string();
  const auto error = shellOpen(missing);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->message.rfind("ShellExecuteW failed for \"" + missing + "\" (code ", 0), 0u)
      << error->message;
}

// A reader that forbids deletion but not writing (a virus scanner, an editor
// with the file open) makes the rename fail; the copy still puts the complete
// new content in place.
TEST(DurableReplaceOnWindows, TargetHeldOpenWithoutDeleteSharingIsReplacedByCopy) {
  const TestFolder dir;
  const auto target = dir / "settings.json";
  const auto temp = dir / "settings.json.tmp";
  ASSERT_FALSE(replaceFileDurably(target, temp, "{\n  \"old\": \"1\"\n}").has_value());

  HANDLE reader = CreateFileW(target.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  const auto error = replaceFileDurably(target, temp, "{}");
  CloseHandle(reader);

  EXPECT_FALSE(error.has_value()) << error->message;
  EXPECT_EQ(readAll(target), "{}");
  EXPECT_FALSE(std::filesystem::exists(temp));
}

TEST(DurableReplaceOnWindows, TargetHeldWithoutWriteSharingFailsAndKeepsTheOldFile) {
  const TestFolder dir;
  const auto target = dir / "settings.json";
  const auto temp = dir / "settings.json.tmp";
  ASSERT_FALSE(replaceFileDurably(target, temp, "old").has_value());

  HANDLE reader = CreateFileW(target.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  const auto error = replaceFileDurably(target, temp, "new");
  CloseHandle(reader);

  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->message.find("cannot replace"), std::string::npos) << error->message;
  EXPECT_NE(error->message.find("settings.json"), std::string::npos) << error->message;
  EXPECT_EQ(readAll(target), "old");
  EXPECT_FALSE(std::filesystem::exists(temp));
}

// Run on a thread of its own, so the test's main thread keeps its COM state.
TEST(ComApartment, IsReleasedAgainSoTheThreadCanJoinAnotherOne) {
  std::thread([] {
    {
      const ComApartment outer;
      EXPECT_TRUE(outer.initialised());
      const ComApartment inner;  // S_FALSE, still to be balanced
      EXPECT_TRUE(inner.initialised());
    }
    // Both released: a multi-threaded apartment is no longer a change of mode.
    const HRESULT result = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    EXPECT_EQ(result, S_OK);
    if (SUCCEEDED(result)) CoUninitialize();
  }).join();
}

TEST(LoginStart, TheRunValueIsSetReadAndRemoved) {
  const std::wstring name = L"PelmaroTest" + std::to_wstring(GetCurrentProcessId());
  EXPECT_EQ(loginStartCommand(name), std::nullopt);
  const std::wstring command = L"\"C:\\Program Files\\Pelmaro\\pelmaro.exe\" --tray";
  EXPECT_EQ(setLoginStartCommand(name, command), std::nullopt);
  EXPECT_EQ(loginStartCommand(name), command);
  EXPECT_EQ(setLoginStartCommand(name, L""), std::nullopt);
  EXPECT_EQ(loginStartCommand(name), std::nullopt);
  // Removing what is gone already is no failure.
  EXPECT_EQ(setLoginStartCommand(name, L""), std::nullopt);
}

TEST(HotKey, TakenOnceAClashIsReportedAndReleasedKeysCanBeTakenAgain) {
  const HotKeys keys{true, true, false, false, 'Q'};
  ASSERT_EQ(registerHotKey(1, keys), std::nullopt);
  // The same keys a second time, as another program would ask for them.
  const auto clash = registerHotKey(2, keys);
  ASSERT_TRUE(clash.has_value());
  EXPECT_NE(clash->message.find("taking the shortcut"), std::string::npos);
  unregisterHotKey(1);
  EXPECT_EQ(registerHotKey(2, keys), std::nullopt);
  unregisterHotKey(2);
  // No modifier, or no key: no shortcut.
  EXPECT_TRUE(registerHotKey(3, HotKeys{false, false, true, false, 'Q'}).has_value());
  EXPECT_TRUE(registerHotKey(3, HotKeys{true, false, false, false, 0}).has_value());

  MSG press{};
  press.message = WM_HOTKEY;
  press.wParam = 2;
  EXPECT_TRUE(isHotKeyPress(press, 2));
  EXPECT_FALSE(isHotKeyPress(press, 1));
}

// A suspended child never ends by itself: only its job can end it.
TEST(ChildJob, LettingTheJobGoEndsTheChild) {
  wchar_t system[MAX_PATH] = {};
  ASSERT_NE(GetSystemDirectoryW(system, MAX_PATH), 0u);
  std::wstring command = L"\"" + std::wstring(system) + L"\\cmd.exe\" /c exit 0";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION child{};
  ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE,
                             CREATE_SUSPENDED | CREATE_NO_WINDOW, nullptr, nullptr, &startup,
                             &child));
  {
    auto job = ChildJob::hold(child.dwProcessId, 64ULL << 20);
    ASSERT_TRUE(std::holds_alternative<ChildJob>(job)) << std::get<OsError>(job).message;
    EXPECT_EQ(WaitForSingleObject(child.hProcess, 0), WAIT_TIMEOUT);
  }
  EXPECT_EQ(WaitForSingleObject(child.hProcess, 10000), WAIT_OBJECT_0);
  TerminateProcess(child.hProcess, 1);  // should the job not have ended it
  CloseHandle(child.hThread);
  CloseHandle(child.hProcess);

  // A process that is gone cannot be held.
  EXPECT_TRUE(std::holds_alternative<OsError>(ChildJob::hold(child.dwProcessId, 64ULL << 20)));
}

}  // namespace
}  // namespace ambrel::os
