/*
 * Folds the runtime's two no-handle results, -1 and -2, into one that isConsoleHandle refuses.
 */
#include "console_handle.h"

#include <io.h>

HANDLE osHandleOf(int fd)
{
    intptr_t h = _get_osfhandle(fd);
    return h == -1 || h == -2 ? INVALID_HANDLE_VALUE : (HANDLE)h;
}

bool isConsoleHandle(HANDLE h)
{
    DWORD mode;
    return h != INVALID_HANDLE_VALUE && GetConsoleMode(h, &mode);
}
