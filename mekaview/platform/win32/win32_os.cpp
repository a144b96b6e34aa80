// The operating system's side of base/ on Windows: the program's folder,
// the terminal's text, the standard streams and the regular-file check.
#include "base/program_path.h"
#include "base/regular_file.h"
#include "base/std_streams.h"
#include "base/terminal_text.h"

#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <string>

#include "win32_utf16.h"

// Text is held in UTF-8; Windows takes any name only in UTF-16, through its
// "W" calls (the "A" calls go through the ANSI code page, which cannot hold
// most names: a Chinese folder on an English Windows comes back as "??").

// The .exe's own path, as Windows loaded it, whatever the folder's name:
// asked in UTF-16, held in UTF-8.
std::string programFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, &path[0], (DWORD)path.size());
        if (n == 0)
            return "";
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    std::size_t separator = path.find_last_of(L"\\/");
    return separator == std::wstring::npos ? std::string() : utf8FromWide(path.data(), separator);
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
    if (n == 0 || (n = GetCurrentDirectoryW(n, &path[0])) == 0 || n >= path.size())
        return "(unknown)";
    return utf8FromWide(path.data(), n);
}

// The lines are held in UTF-8. A console shows bytes in its own output
// code page, so for a console they are converted to that page (what it
// cannot show becomes '?'); a file or a pipe gets UTF-8 as held.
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

// Windows hands out handles, not the lowest free number, and the window
// system talks through none of them: a missing standard handle cannot be
// taken by anything else. The password read then fails (a wrong word) and
// the prompt and warnings go nowhere, which is all there is to it.
void openClosedStandardStreams() {}

// A file on disk only: a named pipe, the console or a device ("CON",
// "NUL") is refused by its file type. Opening a folder fails as such.
// The path is UTF-8, opened by its wide name, so any folder name will do.
FILE* openRegularFile(const char* path, const char** why)
{
    const std::wstring wide = wideFromUtf8(path);
    HANDLE h = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        DWORD error = GetLastError();
        DWORD attributes = GetFileAttributesW(wide.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
            *why = "is a directory";
        else if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            *why = "No such file or directory";
        else if (error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION)
            *why = "Permission denied";
        else
            *why = "cannot be opened";
        return nullptr;
    }
    if (GetFileType(h) != FILE_TYPE_DISK) {
        *why = "not a regular file";
        CloseHandle(h);
        return nullptr;
    }
    int fd = _open_osfhandle((intptr_t)h, _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        *why = "cannot be opened";
        CloseHandle(h);
        return nullptr;
    }
    FILE* file = _fdopen(fd, "rb");
    if (!file) {
        *why = "cannot be opened";
        _close(fd);
    }
    return file;
}
