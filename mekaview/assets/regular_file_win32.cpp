#include "regular_file.h"

#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <string>

#include "base/win32_wide_text.h"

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
