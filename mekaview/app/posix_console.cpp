// The pass word console on POSIX: read(2) byte by byte, and termios for
// the echo, in the manner of a login prompt: the terminal is put back
// (with what was typed and not read discarded) on every way out, a signal
// re-sent with the action it had, and echo turned off again, the prompt
// written again, after a stop and continue. A terminal of which the
// program is not in the foreground is never touched, so the terminal never
// stops the program.
#include "console.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <termios.h>
#include <unistd.h>

#include "base/warn.h"
#include "platform/desktop.h"

// The signals that would stop or end the program while echo is off: those
// a login prompt catches, then the others whose default action ends the
// program. SIGPROF and SIGTRAP stay with profilers and debuggers.
static const int caughtSignals[] = {
    SIGALRM, SIGHUP,    SIGINT,  SIGPIPE, SIGQUIT, SIGTERM, SIGTSTP, SIGTTIN, SIGTTOU, SIGUSR1,
    SIGUSR2, SIGVTALRM, SIGXCPU, SIGXFSZ, SIGABRT, SIGBUS,  SIGFPE,  SIGILL,  SIGSEGV, SIGSYS,
};
constexpr int caughtCount = sizeof caughtSignals / sizeof caughtSignals[0];

static struct sigaction previousActions[caughtCount];
static bool caught[caughtCount];               // ours installed (it was not ignored)
static struct termios savedTerminal;           // as found when the moment began
static struct termios quietTerminal;           // the same, echo off
static volatile sig_atomic_t terminalFd = -1;  // the terminal of the moment
static volatile sig_atomic_t quietNow;         // quietTerminal in force
static volatile sig_atomic_t ended;            // a signal ended the moment
static volatile sig_atomic_t promptFd = -1;    // where the prompt was written
static const char* promptText;
static std::size_t promptLength;
static bool begun;
static bool usable = true;  // what consoleBegin said
static bool warned;         // the line about the background was written

void wipeBytes(void* p, std::size_t n)
{
    explicit_bzero(p, n);
}

// ---- the terminal, touched only from the foreground ----

// Whether the terminal may be set or read without the terminal stopping
// the program: it is not the controlling terminal, or the program's group
// is its foreground group.
static bool inForeground(int fd)
{
    pid_t group = tcgetpgrp(fd);
    if (group == -1)
        return errno == ENOTTY;
    return group == getpgrp();
}

// SIGTTIN and SIGTTOU held back: a read from the background then fails
// (EIO) instead of stopping the program. A tcsetattr would go through, so
// it is done only after inForeground().
static void holdTerminalSignals(sigset_t* old)
{
    sigset_t held;
    sigemptyset(&held);
    sigaddset(&held, SIGTTIN);
    sigaddset(&held, SIGTTOU);
    pthread_sigmask(SIG_BLOCK, &held, old);
}

static void releaseTerminalSignals(const sigset_t* old)
{
    pthread_sigmask(SIG_SETMASK, old, nullptr);
}

// Safe in a signal handler, as everything the handler calls.
static void putTerminalBack()
{
    int fd = terminalFd;
    if (fd < 0 || !quietNow)
        return;
    if (inForeground(fd))
        tcsetattr(fd, TCSAFLUSH, &savedTerminal);
    quietNow = 0;
}

static void goQuiet()
{
    int fd = terminalFd;
    if (fd < 0 || quietNow || !inForeground(fd))
        return;
    if (tcsetattr(fd, TCSAFLUSH, &quietTerminal) == 0)
        quietNow = 1;
}

static void writePromptAgain()
{
    int fd = promptFd;
    if (fd < 0)
        return;
    std::size_t done = 0;
    while (done < promptLength) {
        ssize_t n = write(fd, promptText + done, promptLength - done);
        if (n <= 0)
            return;
        done += (std::size_t)n;
    }
}

// ---- signals ----

static void restorePreviousActions()
{
    for (int i = 0; i < caughtCount; i++)
        if (caught[i]) {
            sigaction(caughtSignals[i], &previousActions[i], nullptr);
            caught[i] = false;
        }
}

static int indexOf(int sig)
{
    for (int i = 0; i < caughtCount; i++)
        if (caughtSignals[i] == sig)
            return i;
    return -1;
}

static void onSignal(int sig);

static void catchSignal(int i)
{
    struct sigaction ours;
    std::memset(&ours, 0, sizeof ours);
    ours.sa_handler = onSignal;
    sigemptyset(&ours.sa_mask);
    for (int other : caughtSignals)
        sigaddset(&ours.sa_mask, other);
    sigaction(caughtSignals[i], &ours, nullptr);
}

// The terminal goes back first; then the signal does what it did before.
// A stop stops with the terminal as it was found; once continued, and in
// the foreground, echo goes off again and the prompt is written again.
static void onSignal(int sig)
{
    int savedErrno = errno;
    int i = indexOf(sig);
    putTerminalBack();
    if (sig == SIGTSTP || sig == SIGTTIN || sig == SIGTTOU) {
        if (i >= 0)
            sigaction(sig, &previousActions[i], nullptr);
        raise(sig);  // held until unblocked, as the handler blocks it
        sigset_t just;
        sigemptyset(&just);
        sigaddset(&just, sig);
        pthread_sigmask(SIG_UNBLOCK, &just, nullptr);  // stopped here
        pthread_sigmask(SIG_BLOCK, &just, nullptr);
        if (i >= 0 && caught[i])
            catchSignal(i);
        if (!ended) {
            goQuiet();
            if (quietNow)
                writePromptAgain();
        }
    } else {
        ended = 1;
        terminalFd = -1;
        restorePreviousActions();
        raise(sig);  // delivered with its old action once the handler returns
    }
    errno = savedErrno;
}

static void onExit()
{
    putTerminalBack();
}

// ---- the moment ----

static void warnBackground()
{
    if (warned)
        return;
    warned = true;
    sigset_t old;
    holdTerminalSignals(&old);  // also where the terminal has tostop set
    warn("the pass word is read from the terminal, and mekaview runs in its background; "
         "bring mekaview to the foreground (fg) and choose the dance again");
    releaseTerminalSignals(&old);
}

bool consoleBegin(int fd)
{
    if (begun)
        return usable;
    begun = true;
    usable = true;
    warned = false;
    ended = 0;
    if (fd < 0 || !isatty(fd))
        return usable;
    if (!inForeground(fd)) {
        usable = false;
        warnBackground();
        return usable;
    }
    if (tcgetattr(fd, &savedTerminal) != 0)
        return usable;

    static bool exitHooked;
    if (!exitHooked)
        exitHooked = std::atexit(onExit) == 0;
    for (int i = 0; i < caughtCount; i++) {
        struct sigaction now;
        caught[i] = sigaction(caughtSignals[i], nullptr, &now) == 0 && now.sa_handler != SIG_IGN;
        if (caught[i]) {
            previousActions[i] = now;
            catchSignal(i);
        }
    }

    quietTerminal = savedTerminal;
    quietTerminal.c_lflag &= ~(tcflag_t)(ECHO | ECHOE | ECHOK);
    quietTerminal.c_lflag |= ECHONL;  // the Return still ends the line on screen
    quietNow = 0;
    terminalFd = fd;
    sigset_t old;
    holdTerminalSignals(&old);
    goQuiet();
    releaseTerminalSignals(&old);
    return usable;
}

void consolePrompt(FILE* out, const char* prompt)
{
    // Known before it shows: a stop may come as soon as it does.
    promptText = prompt;
    promptLength = std::strlen(prompt);
    promptFd = fileno(out);
    std::fputs(prompt, out);
    std::fflush(out);
}

int consoleReadByte(int fd, unsigned char* c)
{
    if (fd < 0 || !usable)
        return -1;
    for (;;) {
        if (ended)
            return -1;
        int terminal = terminalFd;
        if (terminal >= 0 && !inForeground(terminal)) {
            warnBackground();
            return -1;
        }
        // The loop turns meanwhile; a descriptor set not to block simply
        // waits here too.
        if (!desktopWaitForInput(fd))
            continue;
        sigset_t old;
        holdTerminalSignals(&old);
        ssize_t n = read(fd, c, 1);
        int error = errno;
        releaseTerminalSignals(&old);
        if (n == 1)
            return 1;
        if (n == 0)
            return 0;
        if (error != EINTR && error != EAGAIN && error != EWOULDBLOCK)
            return -1;
    }
}

void consoleEnd()
{
    if (terminalFd >= 0) {
        sigset_t old;
        holdTerminalSignals(&old);
        putTerminalBack();
        releaseTerminalSignals(&old);
        terminalFd = -1;
        restorePreviousActions();
    }
    promptFd = -1;
    begun = false;
    usable = true;
}
