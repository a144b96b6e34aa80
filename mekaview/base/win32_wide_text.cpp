/*
 * Each conversion asks Windows for the size with no buffer, then converts again into a string of
 * exactly that size; a failed count gives an empty string.
 */
#include "win32_wide_text.h"

#include <windows.h>

std::wstring wideFromUtf8(const std::string& utf8)
{
    if (utf8.empty())
        return std::wstring();
    int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), (int)utf8.size(), nullptr, 0);
    if (n <= 0)
        return std::wstring();
    std::wstring wide((std::size_t)n, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), (int)utf8.size(), &wide[0], n);
    return wide;
}

std::string utf8FromWide(const wchar_t* wide, int length)
{
    if (!wide || length == 0)
        return std::string();
    int n = WideCharToMultiByte(CP_UTF8, 0, wide, length, nullptr, 0, nullptr, nullptr);
    if (n <= 0)
        return std::string();
    std::string utf8((std::size_t)n, '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, length, &utf8[0], n, nullptr, nullptr);
    // With length -1, "abc" gives n = 4, so the string is cut to 3.
    if (length < 0)
        utf8.resize((std::size_t)n - 1);  // the zero was counted
    return utf8;
}
