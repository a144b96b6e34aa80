#include "program_path.h"

#include <string>
#include <unistd.h>

// /proc/self/exe is the file the kernel started, whatever argv[0] says.
std::string programFolder()
{
    std::string path(256, '\0');
    for (;;) {
        ssize_t n = readlink("/proc/self/exe", &path[0], path.size());
        if (n < 0)
            return "";
        if ((std::size_t)n < path.size()) {
            path.resize((std::size_t)n);
            break;
        }
        path.resize(path.size() * 2);
    }
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return "";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string pathFromProgram(const char* relative)
{
    std::string folder = programFolder();
    if (folder.empty())
        return "";
    if (folder.back() != '/')
        folder += '/';
    return folder + relative;
}
