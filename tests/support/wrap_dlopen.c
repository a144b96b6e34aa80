/* Preloaded in front of dlopen, as a GL call tracer or a remote-rendering
 * wrapper is: every dlopen of the program goes through here, so "$ORIGIN"
 * in a path would be this library's folder. Built at -O0: the call to the
 * real dlopen stays a call, not a jump that keeps the program's frame. */
#define _GNU_SOURCE
#include <dlfcn.h>

void* dlopen(const char* file, int mode)
{
    void* (*real)(const char*, int) = (void* (*)(const char*, int))dlsym(RTLD_NEXT, "dlopen");
    void* handle = real(file, mode);
    return handle;
}
