// Preloaded into a program under measurement: at its first buffer swap it
// lets the swap finish, waits until the X server has the frame, writes the
// CLOCK_MONOTONIC time in nanoseconds (8 bytes, host order) to the file
// descriptor named by FIRST_SWAP_FD and ends the process at once. Without
// that variable it only passes the swap on.

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

extern "C" void glXSwapBuffers(Display* display, GLXDrawable drawable)
{
    using Swap = void (*)(Display*, GLXDrawable);
    static Swap realSwap = (Swap)dlsym(RTLD_NEXT, "glXSwapBuffers");
    if (realSwap)
        realSwap(display, drawable);

    const char* fdText = std::getenv("FIRST_SWAP_FD");
    if (!fdText)
        return;
    XSync(display, False);
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const std::int64_t ns = (std::int64_t)now.tv_sec * 1000000000 + now.tv_nsec;
    const ssize_t written = write(std::atoi(fdText), &ns, sizeof ns);
    _exit(written == (ssize_t)sizeof ns ? 0 : 3);
}
