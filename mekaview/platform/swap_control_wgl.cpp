// The swap interval on Windows, through WGL_EXT_swap_control.
#include "swap_control.h"

#include <windows.h>
#include <GL/gl.h>

#include "gl_extensions.h"

void requestVsync()
{
    if (!wglGetCurrentContext())
        return;
    using GetExtensions = const char*(WINAPI*)();
    using SwapInterval = BOOL(WINAPI*)(int);
    auto extensions = (GetExtensions)(void*)wglGetProcAddress("wglGetExtensionsStringEXT");
    const char* list = extensions ? extensions() : nullptr;
    // Drivers that name it only among the GL extensions exist too.
    if (!hasExtension(list, "WGL_EXT_swap_control") &&
        !hasExtension((const char*)glGetString(GL_EXTENSIONS), "WGL_EXT_swap_control"))
        return;
    auto swapInterval = (SwapInterval)(void*)wglGetProcAddress("wglSwapIntervalEXT");
    if (swapInterval)
        swapInterval(1);
}
