// A Linux build with GTK: GTK's menus and dialogs, from mekaview-gtk.so,
// which is opened at the first right click or box, in the manner of GLFW
// opening its X11 and Wayland libraries at run time.
#include <dlfcn.h>

#include <string>

#include "base/warn.h"
#include "desktop_backend.h"
#include "display_loss.h"
#include "gtk_module.h"

static const DesktopBackend* module;

static bool loadModule()
{
    const std::string path = gtkModulePath();
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // dlerror() names the module only when it is the file missing.
        const char* why = dlerror();
        std::string reason = why ? why : "dlopen failed";
        if (reason.compare(0, path.size() + 2, path + ": ") == 0)
            reason.erase(0, path.size() + 2);
        warn("cannot load the GTK menus and boxes from %s (%s); message boxes are printed here, "
             "and the right button opens freeglut's menu from the next click on, which cannot "
             "show Chinese labels",
             path.c_str(), reason.c_str());
        return false;
    }
    auto entry = (const DesktopBackend* (*)())dlsym(handle, gtkModuleEntry);
    module = entry ? entry() : nullptr;
    if (!module) {
        warn("%s has no %s; message boxes are printed here, and the right button opens "
             "freeglut's menu from the next click on",
             path.c_str(), gtkModuleEntry);
        return false;
    }
    return true;
}

static bool startModule(const DesktopHost* host, const std::vector<std::string>* textsUtf8)
{
    bool started = loadModule() && module->start(host, textsUtf8);
    // GTK's start put GDK's handler of a lost display in place of ours.
    watchForLostDisplay();
    return started;
}

static bool runModuleMenu(const std::vector<MenuRecord>& menus, int root, int* menuId, int* value)
{
    return module->runMenu(menus, root, menuId, value);
}

static void runModuleBox(const char* titleUtf8, const char* textUtf8)
{
    module->runBox(titleUtf8, textUtf8);
}

static const DesktopBackend gtkModuleBackend = {"GTK", startModule, runModuleMenu, runModuleBox};

const DesktopBackend* primaryDesktopBackend()
{
    return &gtkModuleBackend;
}
