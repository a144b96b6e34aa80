// The window system under X11 and GLX: a lost display, the swap interval
// and the wait for the console's input.
#include "platform/system.h"

#include <GL/glx.h>
#include <GL/glxext.h>
#include <X11/Xlib.h>
#include <cerrno>
#include <poll.h>
#include <unistd.h>

#include "base/warn.h"
#include "common/window_class.h"
#include "platform/gl_extensions.h"

// What the port keeps: what the lost display's handler runs before the end.
struct X11System {
    void (*beforeEnd)();
};
static X11System port;

// In the handler of common/, which then ends the program: only what
// atLostDisplay asked for runs first.
static void sayLostDisplay(const char* display)
{
    if (port.beforeEnd)
        port.beforeEnd();
    warn("lost the connection to the X display %s; mekaview ends", display);
}

void watchForLostDisplay()
{
    endWhenDisplayLost(sayLostDisplay);
}

void atLostDisplay(void (*beforeEnd)())
{
    port.beforeEnd = beforeEnd;
}

// GLX_EXT_swap_control, or else GLX_MESA_swap_control.
void requestVsync()
{
    Display* display = glXGetCurrentDisplay();
    GLXDrawable drawable = glXGetCurrentDrawable();
    GLXContext context = glXGetCurrentContext();
    if (!display || !drawable || !context)
        return;

    int screen = 0;
    if (glXQueryContext(display, context, GLX_SCREEN, &screen) != Success)
        screen = 0;
    const char* extensions = glXQueryExtensionsString(display, screen);

    if (hasExtension(extensions, "GLX_EXT_swap_control")) {
        auto swapInterval = (PFNGLXSWAPINTERVALEXTPROC)glXGetProcAddressARB(
            (const GLubyte*)"glXSwapIntervalEXT");
        if (swapInterval) {
            swapInterval(display, drawable, 1);
            return;
        }
    }
    if (hasExtension(extensions, "GLX_MESA_swap_control")) {
        auto swapInterval = (PFNGLXSWAPINTERVALMESAPROC)glXGetProcAddressARB(
            (const GLubyte*)"glXSwapIntervalMESA");
        if (swapInterval)
            swapInterval(1);
    }
}

// GLX_OML_sync_control, which Mesa's direct renderers offer; software
// renderers and other drivers may not.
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

// Waiting on X: poll(2) on the descriptor and the X connection together.
// A descriptor set not to block waits here as any other.
InputWait waitForInput(int fd, int timeoutMs)
{
    Display* display = glXGetCurrentDisplay();
    pollfd fds[2] = {{fd, POLLIN, 0}, {display ? ConnectionNumber(display) : -1, POLLIN, 0}};
    // Events Xlib has read already are not on the connection any more.
    if (display && timeoutMs != 0 && XPending(display) > 0)
        timeoutMs = 0;
    int n = poll(fds, 2, timeoutMs);
    if (n < 0)
        return errno == EINTR ? InputWait::Interrupted : InputWait::Ready;
    return fds[0].revents ? InputWait::Ready : InputWait::Nothing;
}

// The terminal is a window of its own that the program cannot reach.
void inputWaitBegins(int) {}
void inputWaitEnds(int) {}
