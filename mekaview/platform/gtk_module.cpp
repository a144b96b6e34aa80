// The entry point of mekaview-gtk.so, the GTK backend as a module of its
// own: the program opens it on first use, so that start-up pays for none
// of GTK's libraries.
#include "gtk_backend.h"
#include "gtk_module.h"

extern "C" __attribute__((visibility("default"))) const DesktopBackend* mekaviewDesktopBackend()
{
    return &gtkDesktopBackend;
}
