#include "program_path.h"

#include <windows.h>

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
