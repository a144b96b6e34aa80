#include "password.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <termios.h>
#include <unistd.h>

// White space as the C locale has it, whatever locale is in force.
static bool isWhiteSpace(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// One byte: 1 read, 0 end of input, -1 error.
static int readByte(int fd, unsigned char* c)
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

WordRead readWord(int fd, char word[passWordBufferSize], int* length)
{
    std::memset(word, 0, passWordBufferSize);
    *length = 0;
    unsigned char c = 0;
    int got;
    while ((got = readByte(fd, &c)) == 1 && isWhiteSpace(c)) {
    }
    if (got <= 0)
        return got == 0 ? WordRead::End : WordRead::Error;

    int n = 0;
    bool tooLong = false;
    do {
        if (n < passWordBufferSize - 1)
            word[n++] = (char)c;
        else
            tooLong = true;
    } while ((got = readByte(fd, &c)) == 1 && !isWhiteSpace(c));
    c = 0;

    if (got < 0) {
        explicit_bzero(word, passWordBufferSize);
        return WordRead::Error;
    }
    if (tooLong) {
        explicit_bzero(word, passWordBufferSize);
        return WordRead::TooLong;
    }
    *length = n;
    return WordRead::Ok;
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

// Turns echo off on fd; false (and nothing changed) if it is no terminal.
static bool echoOff(int fd)
{
    if (!isatty(fd) || tcgetattr(fd, &savedTerminal) != 0)
        return false;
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
        return false;
    }
    return true;
}

static void echoBack()
{
    restoreTerminal();
    terminalFd = -1;
    restorePreviousActions();
}

bool askPassWord(int inFd, FILE* out, const char* prompt, const char* expected)
{
    bool quiet = echoOff(inFd);
    if (out) {
        std::fputs(prompt, out);
        std::fflush(out);
    }

    char word[passWordBufferSize];
    int length = 0;
    WordRead result = readWord(inFd, word, &length);
    if (quiet)
        echoBack();

    std::size_t expectedLength = expected ? std::strlen(expected) : 0;
    bool match = result == WordRead::Ok && expected && (std::size_t)length == expectedLength &&
                 std::memcmp(word, expected, expectedLength) == 0;
    explicit_bzero(word, sizeof word);
    length = 0;
    return match;
}
