#pragma once

#include <string>
#include <string_view>

namespace ambrel::os {

// Removes white space (the Unicode White_Space characters of the Basic
// Multilingual Plane) from both ends of a UTF-16 string.
std::u16string trimmed(std::u16string_view text);

#ifdef _WIN32
// UTF-16 to UTF-8. A missing or empty text, or one that holds an unpaired
// surrogate, gives "": a half-converted argument would be a different one.
std::string toUtf8(const wchar_t* text);
std::string toUtf8(std::wstring_view text);

// UTF-8 to UTF-16; invalid UTF-8 gives "".
std::wstring toUtf16(std::string_view text);

// The system's text for an error code (FormatMessageW), in UTF-8 and without
// the line break Windows ends it with; the number when there is no text.
std::string systemErrorText(unsigned long code);
#endif

}  // namespace ambrel::os
