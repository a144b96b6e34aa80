// Big5 to UTF-8 on Windows, through code page 950 (Traditional Chinese):
// there is no iconv there.
#include "platform/text_encoding.h"

#include <windows.h>

#include <string>

#include "win32_utf16.h"

static std::wstring toWide(const char* bytes, int length)
{
    int n = MultiByteToWideChar(950, MB_ERR_INVALID_CHARS, bytes, length, nullptr, 0);
    if (n <= 0)
        return std::wstring();
    std::wstring wide((std::size_t)n, L'\0');
    MultiByteToWideChar(950, MB_ERR_INVALID_CHARS, bytes, length, &wide[0], n);
    return wide;
}

// One character's bytes: a lead byte 0x81..0xFE takes the next byte with
// it, anything else stands alone.
static int characterLength(const std::string& in, std::size_t i)
{
    unsigned char c = (unsigned char)in[i];
    return c >= 0x81 && c <= 0xfe && i + 1 < in.size() ? 2 : 1;
}

std::string convertBig5ToUtf8(const std::string& in)
{
    if (!IsValidCodePage(950))
        return asciiOnlyUtf8(in);
    // Character by character, so a pair that is not Big5 becomes one U+FFFD
    // and the rest still comes through; MB_ERR_INVALID_CHARS stops the code
    // page's own best-fit guesses.
    std::wstring wide;
    for (std::size_t i = 0; i < in.size();) {
        int length = characterLength(in, i);
        std::wstring one = toWide(in.data() + i, length);
        if (one.empty()) {
            wide += L'\xfffd';
            i += 1;  // as iconv's caller does: skip one byte, try again
        } else {
            wide += one;
            i += (std::size_t)length;
        }
    }
    return utf8FromWide(wide.data(), wide.size());
}
