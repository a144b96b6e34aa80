// The backend of last resort: freeglut's own menus (the core builds them
// from the tree) and boxes printed on stderr, where there is no desktop
// toolkit or it cannot start.
#include <cstdio>

#include "desktop_backend.h"

static bool startGlut(const DesktopHost*, const std::vector<std::string>*)
{
    return true;
}

static void printBox(const char* titleUtf8, const char* textUtf8)
{
    std::fprintf(stderr, "[%s]\n%s\n", titleUtf8, textUtf8);
    std::fflush(stderr);
}

const DesktopBackend glutDesktopBackend = {"freeglut", startGlut, nullptr, printBox};
