// A Linux build with GTK: GTK's menus and dialogs.
#include "gtk_backend.h"

const DesktopBackend* primaryDesktopBackend()
{
    return &gtkDesktopBackend;
}
