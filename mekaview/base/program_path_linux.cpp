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
    // The folder is real (no symlinks), so each leading ".." may simply
    // take its last part off: /usr/bin and ../share give /usr/share.
    std::string rest = relative;
    while ((rest == ".." || rest.compare(0, 3, "../") == 0) && folder != "/") {
        std::size_t slash = folder.rfind('/');
        folder = slash == 0 ? std::string("/") : folder.substr(0, slash);
        rest.erase(0, rest.size() > 2 ? 3 : 2);
    }
    if (rest.empty())
        return folder;
    return folder == "/" ? "/" + rest : folder + "/" + rest;
}

std::string workingFolder()
{
    char cwd[4096];
    return getcwd(cwd, sizeof cwd) ? std::string(cwd) : std::string("(unknown)");
}
