// A Linux build with GTK: GTK's menus and dialogs, from mekaview-gtk.so,
// which is opened at the first right click or box, in the manner of GLFW
// opening its X11 and Wayland libraries at run time. The module's own
// start returns the table the core then uses.
#include <dlfcn.h>

#include "desktop_backend.h"
#include "gtk_desktop.h"

// The module lies beside the program: $ORIGIN is the program's folder.
static const DesktopBackend* startGtkModule(const DesktopHost* host,
                                            const std::vector<std::string>& textsUtf8,
                                            std::string* cause)
{
    const std::string path = std::string("$ORIGIN/") + gtkDesktopFile;
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        *cause = std::string("cannot load the GTK menus and boxes (") +
                 (why ? why : gtkDesktopFile) + ")";
        return nullptr;
    }
    auto start = (DesktopStartFunction)dlsym(handle, gtkDesktopEntry);
    if (!start) {
        *cause = std::string(gtkDesktopFile) + " has no " + gtkDesktopEntry;
        return nullptr;
    }
    return start(host, textsUtf8, cause);
}

DesktopStart primaryDesktopStart()
{
    return {startGtkModule, true};
}
