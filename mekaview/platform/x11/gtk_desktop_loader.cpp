// A Linux build with GTK: GTK's menus and dialogs, from mekaview-gtk.so,
// which is opened at the first right click or box, in the manner of GLFW
// opening its X11 and Wayland libraries at run time. The module's own
// start returns the table the core then uses.
#include <dlfcn.h>
#include <sys/stat.h>

#include "base/build_info.h"
#include "base/program_path.h"
#include "base/warn.h"
#include "platform/desktop_backend.h"
#include "gtk_desktop.h"
#include "platform/system.h"

// The module's absolute path: in the installed module folder (a path from
// the program's folder fixed at configure time), or else beside the
// program, as in the build tree. Never "$ORIGIN", which dlopen takes from
// its caller, and that is a wrapping library's folder when one is
// preloaded in front of dlopen (a GL call tracer, a remote-rendering
// wrapper).
static std::string gtkModulePath()
{
    // Installed, the module is a private library of the program's own;
    // the installed folder is asked first, so an older module left beside
    // an installed program is not taken.
    const std::string installed =
        pathFromProgram((std::string(MEKAVIEW_MODULE_FROM_PROGRAM) + "/" + gtkDesktopFile).c_str());
    if (installed.empty()) {
        // The program's folder is unknown (no /proc). A bare name would be
        // looked up through the library search path, where an empty
        // element is the working directory: the folder the module is
        // installed into is taken as configured instead.
        warn("the program's own folder is unknown; the GTK menus and boxes are taken from the "
             "installed folder %s",
             MEKAVIEW_MODULE_FOLDER);
        return std::string(MEKAVIEW_MODULE_FOLDER) + "/" + gtkDesktopFile;
    }
    // In the build tree it lies beside the program.
    const std::string beside = pathFromProgram(gtkDesktopFile);
    struct stat st;
    if (stat(installed.c_str(), &st) == 0 || stat(beside.c_str(), &st) != 0)
        return installed;
    return beside;
}

static const DesktopBackend* startGtkModule(const DesktopHost* host,
                                            const std::vector<std::string>& textsUtf8,
                                            std::string* cause)
{
    const std::string path = gtkModulePath();
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // dlerror() names the module only when it is the file missing.
        const char* why = dlerror();
        std::string reason = why ? why : "dlopen failed";
        if (reason.compare(0, path.size() + 2, path + ": ") == 0)
            reason.erase(0, path.size() + 2);
        *cause = "cannot load the GTK menus and boxes from " + path + " (" + reason + ")";
        return nullptr;
    }
    auto start = (DesktopStartFunction)dlsym(handle, gtkDesktopEntry);
    if (!start) {
        *cause = path + " has no " + gtkDesktopEntry;
        return nullptr;
    }
    const DesktopBackend* backend = start(host, textsUtf8, cause);
    // GTK's start put GDK's handler of a lost display in place of ours.
    watchForLostDisplay();
    return backend;
}

DesktopStart primaryDesktopStart()
{
    return {startGtkModule, true};
}
