// The refresh rate through GLX_OML_sync_control, which Mesa's direct
// renderers offer; software renderers and other drivers may not.
#include <GL/glx.h>
#include <GL/glxext.h>

#include "gl_extensions.h"
#include "idle_pacing.h"

double displayRefreshRate()
{
    Display* display = glXGetCurrentDisplay();
    GLXDrawable drawable = glXGetCurrentDrawable();
    if (!display || !drawable)
        return 0;
    const char* extensions = glXQueryExtensionsString(display, DefaultScreen(display));
    if (!hasExtension(extensions, "GLX_OML_sync_control"))
        return 0;
    auto getMscRate =
        (PFNGLXGETMSCRATEOMLPROC)glXGetProcAddressARB((const GLubyte*)"glXGetMscRateOML");
    int32_t numerator = 0, denominator = 0;
    if (!getMscRate || !getMscRate(display, drawable, &numerator, &denominator) || numerator <= 0 ||
        denominator <= 0)
        return 0;
    return (double)numerator / denominator;
}
