// Windows: the lines are held in UTF-8. A console shows bytes in its own
// output code page, so for a console they are converted to that page
// (what it cannot show becomes '?'); a file or a pipe gets UTF-8 as held.
#include "terminal_text.h"

#include <windows.h>

#include "win32_wide_text.h"

std::string terminalText(const std::string& utf8)
{
    HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode;
    UINT page = GetConsoleOutputCP();
    if (err == nullptr || err == INVALID_HANDLE_VALUE || !GetConsoleMode(err, &mode) || page == 0 ||
        page == CP_UTF8)
        return utf8;
    const std::wstring wide = wideFromUtf8(utf8);
    if (wide.empty())
        return utf8;
    int n =
        WideCharToMultiByte(page, 0, wide.data(), (int)wide.size(), nullptr, 0, nullptr, nullptr);
    if (n <= 0)
        return utf8;
    std::string shown((std::size_t)n, '\0');
    WideCharToMultiByte(page, 0, wide.data(), (int)wide.size(), &shown[0], n, nullptr, nullptr);
    return shown;
}
