#include "program_path.h"

#include <string>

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
