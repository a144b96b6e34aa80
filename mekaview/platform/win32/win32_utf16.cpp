#include "win32_utf16.h"

#include <windows.h>

#include <climits>

// Without MB_ERR_INVALID_CHARS both calls put U+FFFD for what is invalid
// rather than failing, so a name with a stray byte still reaches the
// system. The calls count in int: a longer text gives nothing.

std::wstring wideFromUtf8(const std::string& utf8)
{
    if (utf8.empty() || utf8.size() > (std::size_t)INT_MAX)
        return std::wstring();
    int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), (int)utf8.size(), nullptr, 0);
    if (n <= 0)
        return std::wstring();
    std::wstring wide((std::size_t)n, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), (int)utf8.size(), &wide[0], n);
    return wide;
}

std::string utf8FromWide(const wchar_t* wide, std::size_t length)
{
    if (length == 0 || length > (std::size_t)INT_MAX)
        return std::string();
    int n = WideCharToMultiByte(CP_UTF8, 0, wide, (int)length, nullptr, 0, nullptr, nullptr);
    if (n <= 0)
        return std::string();
    std::string utf8((std::size_t)n, '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, (int)length, &utf8[0], n, nullptr, nullptr);
    return utf8;
}

int utf8FromWideInto(const wchar_t* wide, int length, char* out, int capacity)
{
    if (length <= 0 || capacity <= 0)
        return 0;
    return WideCharToMultiByte(CP_UTF8, 0, wide, length, out, capacity, nullptr, nullptr);
}
