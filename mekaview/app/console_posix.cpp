// The pass word console on POSIX: read(2) byte by byte, and termios for
// the echo, put back also when a signal ends the program.
#include "console.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <termios.h>
#include <unistd.h>

int consoleReadByte(int fd, unsigned char* c)
{
    for (;;) {
        ssize_t n = read(fd, c, 1);
        if (n == 1)
            return 1;
        if (n == 0)
            return 0;
        if (errno != EINTR)
            return -1;
    }
}

void wipeBytes(void* p, std::size_t n)
{
    explicit_bzero(p, n);
}

// ---- echo off while typing ----

static const int guardedSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
static struct sigaction previousActions[sizeof guardedSignals / sizeof guardedSignals[0]];
static struct termios savedTerminal;
static volatile sig_atomic_t terminalFd = -1;

static void restoreTerminal()
{
    if (terminalFd >= 0)
        tcsetattr(terminalFd, TCSANOW, &savedTerminal);
}

static void restorePreviousActions()
{
    for (std::size_t i = 0; i < sizeof guardedSignals / sizeof guardedSignals[0]; i++)
        sigaction(guardedSignals[i], &previousActions[i], nullptr);
}

// Puts the terminal back, then lets the signal do what it did before.
static void onSignalWhileReading(int sig)
{
    int saved = errno;
    restoreTerminal();
    terminalFd = -1;
    restorePreviousActions();
    errno = saved;
    raise(sig);
}

void consoleBegin(int fd)
{
    if (!isatty(fd) || tcgetattr(fd, &savedTerminal) != 0)
        return;
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = onSignalWhileReading;
    sigemptyset(&action.sa_mask);
    for (int sig : guardedSignals)
        sigaddset(&action.sa_mask, sig);
    for (std::size_t i = 0; i < sizeof guardedSignals / sizeof guardedSignals[0]; i++)
        sigaction(guardedSignals[i], &action, &previousActions[i]);
    terminalFd = fd;

    struct termios quiet = savedTerminal;
    quiet.c_lflag &= ~(tcflag_t)(ECHO | ECHOE | ECHOK);
    quiet.c_lflag |= ECHONL;  // the Return still ends the line on screen
    if (tcsetattr(fd, TCSANOW, &quiet) != 0) {
        terminalFd = -1;
        restorePreviousActions();
    }
}

void consoleEnd()
{
    if (terminalFd < 0)
        return;
    restoreTerminal();
    terminalFd = -1;
    restorePreviousActions();
}
