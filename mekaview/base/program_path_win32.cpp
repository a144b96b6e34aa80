/*
 * Asks Windows for the program's folder and the working folder in UTF-16 and hands them on in
 * UTF-8.
 */
#include "program_path.h"

#include <windows.h>

#include <string>

#include "win32_wide_text.h"

// The .exe's own path, as Windows loaded it, whatever the folder's name:
// asked in UTF-16, held in UTF-8.
std::string programFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, &path[0], (DWORD)path.size());
        if (n == 0)
            return "";
        // A path that was cut off gives n equal to the buffer's size, so the buffer doubles, 260
        // to 520, until n is smaller.
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    std::size_t separator = path.find_last_of(L"\\/");
    return separator == std::wstring::npos ? std::string()
                                           : utf8FromWide(path.data(), (int)separator);
}

std::string pathFromProgram(const char* relative)
{
    std::string folder = programFolder();
    if (folder.empty())
        return "";
    return folder + "\\" + relative;
}

std::string workingFolder()
{
    DWORD n = GetCurrentDirectoryW(0, nullptr);
    std::wstring path(n, L'\0');
    // The first call counts the closing null, the second does not: 5, then 4 for C:\a. An n that
    // is not smaller means the folder's path grew in between.
    if (n == 0 || (n = GetCurrentDirectoryW(n, &path[0])) == 0 || n >= path.size())
        return "(unknown)";
    return utf8FromWide(path.data(), (int)n);
}
