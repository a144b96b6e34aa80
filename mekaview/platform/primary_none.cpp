// A build with no desktop toolkit: freeglut's menus and boxes on stderr.
#include "desktop_backend.h"

const DesktopBackend* primaryDesktopBackend()
{
    return nullptr;
}
