// The password console on POSIX: read(2) byte by byte, and termios for
// the echo, in the manner of a login prompt: the terminal is put back
// (with what was typed and not read discarded) on every way out, a signal
// re-sent with the action it had, and echo turned off again, the prompt
// written again, after a stop and continue. Only the controlling terminal
// is used, and only from its foreground: any other is never touched, so the
// terminal never stops the program and no shell loses its keys. Where
// standard input can bring nothing typed (closed, /dev/null), the word is
// asked in the desktop's dialog, and its line read as a console's.
#include "platform/console.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include "base/warn.h"
#include "platform/desktop.h"
#include "platform/message_box.h"
#include "platform/system.h"
#include "posix_terminal_text.h"

// The signals that would stop or end the program while echo is off: those
// a login prompt catches, then the others whose default action ends the
// program. SIGPROF and SIGTRAP stay with profilers and debuggers.
static const int caughtSignals[] = {
    SIGALRM, SIGHUP,    SIGINT,  SIGPIPE, SIGQUIT, SIGTERM, SIGTSTP, SIGTTIN, SIGTTOU, SIGUSR1,
    SIGUSR2, SIGVTALRM, SIGXCPU, SIGXFSZ, SIGABRT, SIGBUS,  SIGFPE,  SIGILL,  SIGSEGV, SIGSYS,
};
constexpr int caughtCount = sizeof caughtSignals / sizeof caughtSignals[0];

// What the signal handler reads and writes, and nothing else of the file
// is touched there.
struct SignalShared {
    struct sigaction previousActions[caughtCount];
    bool caught[caughtCount];               // ours installed (it was not ignored)
    struct termios savedTerminal;           // as found when the moment began
    struct termios quietTerminal;           // the same, echo off
    volatile sig_atomic_t terminalFd = -1;  // the terminal of the moment
    volatile sig_atomic_t quietNow = 0;     // quietTerminal in force
    volatile sig_atomic_t ended = 0;        // a signal ended the moment
    volatile sig_atomic_t promptFd = -1;    // where the prompt was written
    const char* promptText = nullptr;
    std::size_t promptLength = 0;
    // The terminal the prompt was written to while its line is not ended
    // there (no Return echoed after it), or -1: the end of the program
    // ends the line, so the shell's next prompt starts on one of its own.
    volatile sig_atomic_t openLineFd = -1;
};

// The line the word dialog gave, read byte by byte as a console's: the
// typed bytes and a newline. Room for far more than a word that can match,
// so a longer one is still read whole and refused.
constexpr std::size_t dialogLineSize = 256;
struct DialogLine {
    char bytes[dialogLineSize];
    std::size_t length;
    std::size_t next;  // the next byte to read
    bool asked;        // the dialog was asked (or found missing) this moment
    bool given;        // the word comes from the dialog, not from the fd
};

struct PosixConsole {
    SignalShared shared;
    bool begun = false;
    bool usable = true;         // what consoleBegin said
    bool warned = false;        // the line about the terminal was written
    bool exitHooked = false;    // onExit is registered, at exit and at a lost display
    bool inDialog = false;      // standard input is no terminal, pipe or file
    bool noDialogSaid = false;  // the line about a missing dialog was written
    DialogLine line;
    const char* dialogTitle = nullptr;  // Big5, from consolePrompt
};
static PosixConsole console;
void wipeBytes(void* p, std::size_t n)
{
    explicit_bzero(p, n);
}

// ---- the terminal, touched only from the foreground ----

enum class TerminalUse {
    Foreground,  // the controlling terminal, and the program's group is its foreground
    Background,  // the controlling terminal, another group in its foreground
    NotOurs,     // not the program's controlling terminal (or it has none)
};

// Safe in a signal handler: tcgetpgrp and getpgrp are.
static TerminalUse terminalUse(int fd)
{
    pid_t group = tcgetpgrp(fd);
    if (group == -1)
        return TerminalUse::NotOurs;  // ENOTTY: another session's terminal
    return group == getpgrp() ? TerminalUse::Foreground : TerminalUse::Background;
}

// Whether the terminal may be set or read: only the controlling terminal,
// and only from its foreground, so that the terminal never stops the
// program and the program never takes keys from another session's shell.
static bool inForeground(int fd)
{
    return terminalUse(fd) == TerminalUse::Foreground;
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
    SignalShared& shared = console.shared;
    int fd = shared.terminalFd;
    if (fd < 0 || !shared.quietNow)
        return;
    if (inForeground(fd))
        tcsetattr(fd, TCSAFLUSH, &shared.savedTerminal);
    shared.quietNow = 0;
}

static void goQuiet()
{
    SignalShared& shared = console.shared;
    int fd = shared.terminalFd;
    if (fd < 0 || shared.quietNow || !inForeground(fd))
        return;
    if (tcsetattr(fd, TCSAFLUSH, &shared.quietTerminal) == 0)
        shared.quietNow = 1;
}

// Safe in a signal handler: write(2) only.
static void endPromptLine()
{
    SignalShared& shared = console.shared;
    int fd = shared.openLineFd;
    shared.openLineFd = -1;
    if (fd >= 0) {
        ssize_t n = write(fd, "\n", 1);
        (void)n;  // nothing better to do at the end than to go on
    }
}

// What was typed before the prompt showed (while the box was up) is not
// part of the word: the user could not see it, echo being off. It goes, as
// after a stop and continue; a pipe or a file keeps every byte.
static void discardTypeAhead()
{
    SignalShared& shared = console.shared;
    int fd = shared.terminalFd;
    if (fd < 0 || !shared.quietNow)
        return;
    sigset_t old;
    holdTerminalSignals(&old);
    if (inForeground(fd))
        tcflush(fd, TCIFLUSH);
    releaseTerminalSignals(&old);
}

static void writePromptAgain()
{
    const SignalShared& shared = console.shared;
    int fd = shared.promptFd;
    if (fd < 0)
        return;
    std::size_t done = 0;
    while (done < shared.promptLength) {
        ssize_t n = write(fd, shared.promptText + done, shared.promptLength - done);
        if (n <= 0)
            return;
        done += (std::size_t)n;
    }
}

// ---- signals ----

static void restorePreviousActions()
{
    SignalShared& shared = console.shared;
    for (int i = 0; i < caughtCount; i++)
        if (shared.caught[i]) {
            sigaction(caughtSignals[i], &shared.previousActions[i], nullptr);
            shared.caught[i] = false;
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
    SignalShared& shared = console.shared;
    int savedErrno = errno;
    int i = indexOf(sig);
    putTerminalBack();
    if (sig == SIGTSTP || sig == SIGTTIN || sig == SIGTTOU) {
        if (i >= 0)
            sigaction(sig, &shared.previousActions[i], nullptr);
        raise(sig);  // held until unblocked, as the handler blocks it
        sigset_t just;
        sigemptyset(&just);
        sigaddset(&just, sig);
        pthread_sigmask(SIG_UNBLOCK, &just, nullptr);  // stopped here
        pthread_sigmask(SIG_BLOCK, &just, nullptr);
        if (i >= 0 && shared.caught[i])
            catchSignal(i);
        if (!shared.ended) {
            goQuiet();
            if (shared.quietNow)
                writePromptAgain();
        }
    } else {
        shared.ended = 1;
        shared.terminalFd = -1;
        endPromptLine();
        restorePreviousActions();
        raise(sig);  // delivered with its old action once the handler returns
    }
    errno = savedErrno;
}

static void onExit()
{
    putTerminalBack();
    endPromptLine();
}

// Whatever ends the program (exit, a lost display) puts the terminal back
// and ends the prompt's line first.
static void hookEnd()
{
    if (console.exitHooked)
        return;
    console.exitHooked = std::atexit(onExit) == 0;
    atLostDisplay(onExit);  // which ends with _exit, past the atexit handlers
}

// ---- the moment ----

// The one line that says why the terminal is not read, and how to give the
// word instead.
static void warnTerminalNotUsed(TerminalUse use)
{
    if (console.warned)
        return;
    console.warned = true;
    sigset_t old;
    holdTerminalSignals(&old);  // also where the terminal has tostop set
    if (use == TerminalUse::Background)
        warn("the password is read from the terminal, and mekaview runs in its background; "
             "bring mekaview to the foreground (fg) and choose the dance again");
    else
        warn("the password would be read from a terminal that is not mekaview's own (it runs in "
             "a session of its own, as with setsid), so the terminal is left to its shell; start "
             "mekaview from that shell, or give the word on a pipe");
    releaseTerminalSignals(&old);
}

// Neither a terminal nor a pipe, socket or regular file (closed, /dev/null,
// another device): nothing a user types reaches it, so the word is asked
// in the desktop's dialog. A directory stays with the console, where
// reading it is an error.
static bool asksInDialog(int fd)
{
    if (fd < 0)
        return false;
    struct stat st;
    if (fstat(fd, &st) != 0)
        return errno == EBADF;
    return (S_ISCHR(st.st_mode) && !isatty(fd)) || S_ISBLK(st.st_mode);
}

static void dropLine()
{
    wipeBytes(&console.line, sizeof console.line);
}

// The dialog gives UTF-8; the terminal, and the setting, are in the
// locale's character set. The typed bytes are converted, so a word
// matches from the dialog exactly when it matches from the terminal; one
// the set cannot hold is the end of input, a wrong word.
static void inLocaleCharset(DialogLine* line)
{
    std::string typed(line->bytes, line->length - 1);  // without the newline
    std::string converted;
    bool held = localeTextExactly(typed, &converted) && converted.size() < dialogLineSize;
    wipeBytes(&typed[0], typed.size());
    wipeBytes(line->bytes, sizeof line->bytes);
    line->length = 0;
    if (held) {
        std::memcpy(line->bytes, converted.data(), converted.size());
        line->bytes[converted.size()] = '\n';
        line->length = converted.size() + 1;
    }
    if (!converted.empty())
        wipeBytes(&converted[0], converted.size());
}

// The dialog, once a moment. Cancel, or a line too long to hold, is the
// end of input; a backend without a dialog leaves the word to the fd.
static void askDialog(const char* prompt)
{
    DialogLine& line = console.line;
    if (line.asked)
        return;
    line.asked = true;
    WordDialog answer =
        askLineInDialog(console.dialogTitle ? console.dialogTitle : "", prompt ? prompt : "",
                        line.bytes, dialogLineSize, &line.length);
    if (answer == WordDialog::Absent) {
        if (!console.noDialogSaid)
            warn("standard input is not a terminal, a pipe or a file, and these boxes have no "
                 "password dialog: the password is read from standard input all the same");
        console.noDialogSaid = true;
        return;
    }
    line.given = true;
    line.next = 0;
    if (line.length > 0)
        inLocaleCharset(&line);
}

bool consoleBegin(int fd)
{
    SignalShared& shared = console.shared;
    if (console.begun)
        return console.usable;
    console.begun = true;
    console.usable = true;
    console.warned = false;
    shared.ended = 0;
    dropLine();
    console.inDialog = asksInDialog(fd);
    if (fd < 0 || !isatty(fd))
        return console.usable;
    TerminalUse use = terminalUse(fd);
    if (use != TerminalUse::Foreground) {
        console.usable = false;
        warnTerminalNotUsed(use);
        return console.usable;
    }
    if (tcgetattr(fd, &shared.savedTerminal) != 0)
        return console.usable;

    hookEnd();
    for (int i = 0; i < caughtCount; i++) {
        struct sigaction now;
        shared.caught[i] =
            sigaction(caughtSignals[i], nullptr, &now) == 0 && now.sa_handler != SIG_IGN;
        if (shared.caught[i]) {
            shared.previousActions[i] = now;
            catchSignal(i);
        }
    }

    shared.quietTerminal = shared.savedTerminal;
    shared.quietTerminal.c_lflag &= ~(tcflag_t)(ECHO | ECHOE | ECHOK);
    shared.quietTerminal.c_lflag |= ECHONL;  // the Return still ends the line on screen
    shared.quietNow = 0;
    shared.terminalFd = fd;
    sigset_t old;
    holdTerminalSignals(&old);
    goQuiet();
    releaseTerminalSignals(&old);
    return console.usable;
}

void consolePrompt(FILE* out, const char* prompt, const char* dialogTitle)
{
    console.dialogTitle = dialogTitle;
    SignalShared& shared = console.shared;
    // Known before it shows: a stop may come as soon as it does.
    shared.promptText = prompt;
    shared.promptLength = std::strlen(prompt);
    if (console.inDialog) {
        askDialog(prompt);
        if (console.line.given)
            return;  // the dialog showed the prompt
    }
    shared.promptFd = fileno(out);
    discardTypeAhead();
    // Open before it shows: a signal may come as soon as it does.
    if (isatty(shared.promptFd)) {
        hookEnd();
        shared.openLineFd = shared.promptFd;
    }
    std::fputs(prompt, out);
    std::fflush(out);
}

int consoleReadByte(int fd, unsigned char* c)
{
    if (fd < 0 || !console.usable)
        return -1;
    if (console.inDialog) {
        askDialog(console.shared.promptText);
        DialogLine& line = console.line;
        if (line.given) {
            if (line.next >= line.length)
                return 0;
            *c = (unsigned char)line.bytes[line.next++];
            return 1;
        }
    }
    for (;;) {
        if (console.shared.ended)
            return -1;
        int terminal = console.shared.terminalFd;
        if (terminal >= 0 && !inForeground(terminal)) {
            warnTerminalNotUsed(terminalUse(terminal));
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
        if (n == 1) {
            // A line end typed at the terminal was echoed (ECHONL), and a
            // word ended by other white space was on a line ended so too
            // (a terminal hands over whole lines).
            if (fd == terminal && (*c == '\n' || *c == ' ' || *c == '\t'))
                console.shared.openLineFd = -1;
            return 1;
        }
        if (n == 0)
            return 0;
        if (error != EINTR && error != EAGAIN && error != EWOULDBLOCK)
            return -1;
    }
}

void consoleEnd()
{
    SignalShared& shared = console.shared;
    if (shared.terminalFd >= 0) {
        sigset_t old;
        holdTerminalSignals(&old);
        putTerminalBack();
        releaseTerminalSignals(&old);
        shared.terminalFd = -1;
        restorePreviousActions();
    }
    shared.promptFd = -1;
    dropLine();
    console.inDialog = false;
    console.begun = false;
    console.usable = true;
}
