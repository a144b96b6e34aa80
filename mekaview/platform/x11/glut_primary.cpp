// A build with no desktop toolkit: freeglut's menus and boxes on stderr.
#include "platform/desktop_backend.h"

DesktopStart primaryDesktopStart()
{
    return {startGlutDesktop, false};
}
