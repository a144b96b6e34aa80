// Where the program looks for mekaview-gtk.so: by an absolute path from
// its own file, never "$ORIGIN", which dlopen takes from its caller, and
// that is a wrapping library's folder when one is preloaded in front of
// dlopen (a GL call tracer, a remote-rendering wrapper).
#include <sys/stat.h>

#include <string>

#include "base/build_info.h"
#include "base/program_path.h"
#include "gtk_module.h"

std::string gtkModulePath()
{
    // Installed, the module is a private library of the program's own;
    // the installed folder is asked first, so an older module left beside
    // an installed program is not taken.
    const std::string installed =
        pathFromProgram((std::string(MEKAVIEW_MODULE_FROM_PROGRAM) + "/" + gtkModuleFile).c_str());
    // In the build tree it lies beside the program.
    const std::string beside = pathFromProgram(gtkModuleFile);
    struct stat st;
    if (installed.empty() || stat(installed.c_str(), &st) == 0 || stat(beside.c_str(), &st) != 0)
        return installed.empty() ? std::string(gtkModuleFile) : installed;
    return beside;
}
