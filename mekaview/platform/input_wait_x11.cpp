// Waiting on X: poll(2) on the descriptor and the X connection together.
// A descriptor set not to block waits here as any other.
#include "input_wait.h"

#include <GL/glx.h>
#include <cerrno>
#include <poll.h>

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
