// The backend of last resort: freeglut's own menus (the core builds them
// from the tree) and boxes printed on stderr, where there is no desktop
// toolkit or it cannot start.
#include <cstdio>

#include "base/terminal_text.h"
#include "desktop_backend.h"

static bool startGlut(const DesktopHost*, const std::vector<std::string>*)
{
    return true;
}

static void printBox(const char* titleUtf8, const char* textUtf8)
{
    // In the character set of the terminal the box is read on.
    std::string box = terminalText(std::string("[") + titleUtf8 + "]\n" + textUtf8 + "\n");
    std::fputs(box.c_str(), stderr);
    std::fflush(stderr);
}

const DesktopBackend glutDesktopBackend = {"freeglut", startGlut, nullptr, printBox};
