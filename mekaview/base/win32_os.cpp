// The operating system's side of base/ on Windows: the program's folder,
// the terminal's text, the standard streams and the regular-file check.
#include "program_path.h"
#include "regular_file.h"
#include "std_streams.h"
#include "terminal_text.h"

#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <string>

// The .exe's own path, as Windows loaded it.
std::string programFolder()
{
    std::string path(MAX_PATH, '\0');
    for (;;) {
        DWORD n = GetModuleFileNameA(nullptr, &path[0], (DWORD)path.size());
        if (n == 0)
            return "";
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    std::size_t separator = path.find_last_of("\\/");
    return separator == std::string::npos ? std::string() : path.substr(0, separator);
}

std::string pathFromProgram(const char* relative)
{
    std::string folder = programFolder();
    if (folder.empty())
        return "";
    return folder + "\\" + relative;
}

// The lines go out as UTF-8, as they are held.
std::string terminalText(const std::string& utf8)
{
    return utf8;
}

// Windows hands out handles, not the lowest free number, and the window
// system talks through none of them: a missing standard handle cannot be
// taken by anything else. The pass word read then fails (a wrong word) and
// the prompt and warnings go nowhere, which is all there is to it.
void openClosedStandardStreams() {}

// A file on disk only: a named pipe, the console or a device ("CON",
// "NUL") is refused by its file type. Opening a folder fails as such.
FILE* openRegularFile(const char* path, const char** why)
{
    HANDLE h = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        DWORD error = GetLastError();
        DWORD attributes = GetFileAttributesA(path);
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
