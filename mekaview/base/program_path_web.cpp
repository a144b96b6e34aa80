#include "program_path.h"

#include <string>
#include <unistd.h>

// The page's program is no file: its textures lie in its working folder,
// where the page's files are put.
std::string programFolder()
{
    return "";
}

std::string pathFromProgram(const char*)
{
    return "";
}

std::string workingFolder()
{
    char cwd[4096];
    return getcwd(cwd, sizeof cwd) ? std::string(cwd) : std::string("(unknown)");
}
