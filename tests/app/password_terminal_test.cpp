// The password moment on a real terminal, with the test as the shell: the
// program (prompt_child, which runs 爽啦模式 with the real window and
// console) is started on a pseudo-terminal of the test's own, in a process
// group of its own, in the foreground or the background (or in a session
// of its own, as setsid starts it, or on an X server of its own that the
// test ends), and the test types, suspends, continues and signals it as a
// user and a shell would.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "read_all.h"

namespace {

using Clock = std::chrono::steady_clock;

bool echoOn(int fd)
{
    termios t;
    return tcgetattr(fd, &t) == 0 && (t.c_lflag & ECHO);
}

// Field by field (the padding between them is nobody's), the control
// characters byte for byte.
bool sameSettings(const termios& a, const termios& b)
{
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && a.c_line == b.c_line &&
           std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0 && cfgetispeed(&a) == cfgetispeed(&b) &&
           cfgetospeed(&a) == cfgetospeed(&b);
}

// What the "shell" process is asked to do, and answers.
enum Command : char {
    Foreground = 'f',
    Background = 'b',
    Wait = 'w'
};

struct Session {
    int master = -1;  // the terminal as the user sees it
    int slave = -1;   // held open here, to look at its settings
    int boxes = -1;   // the program's boxes, one line each; a byte dismisses one
    int errors = -1;  // the program's stderr
    int toShell = -1, fromShell = -1;
    pid_t shell = -1, program = -1;
    pid_t display = -1;  // the program's own X server, where it has one
    std::string displayName;
    termios before{};
    std::string shown;  // what the terminal showed
    std::string boxText;

    // Reads the terminal until text has been shown `times` times, for up to 10 s.
    bool shows(const std::string& text, int times = 1)
    {
        auto count = [&] {
            int n = 0;
            for (std::size_t at = shown.find(text); at != std::string::npos;
                 at = shown.find(text, at + 1))
                n++;
            return n;
        };
        auto end = Clock::now() + std::chrono::seconds(10);
        while (count() < times && Clock::now() < end) {
            pollfd p = {master, POLLIN, 0};
            if (poll(&p, 1, 50) <= 0)
                continue;
            char buffer[256];
            ssize_t n = read(master, buffer, sizeof buffer);
            if (n <= 0)
                break;
            shown.append(buffer, n);
        }
        return count() >= times;
    }

    // What the terminal shows now that the program has ended.
    void drain()
    {
        pollfd p = {master, POLLIN, 0};
        char buffer[256];
        ssize_t n;
        while (poll(&p, 1, 0) > 0 && (n = read(master, buffer, sizeof buffer)) > 0)
            shown.append(buffer, n);
    }

    // Whether the terminal shows its cursor at the start of a line, waiting
    // up to 10 s for what the program wrote last to come through.
    bool atLineStart()
    {
        auto end = Clock::now() + std::chrono::seconds(10);
        for (;;) {
            drain();
            if (!shown.empty() && shown.back() == '\n')
                return true;
            if (Clock::now() >= end)
                return false;
            pollfd p = {master, POLLIN, 0};
            poll(&p, 1, 50);
        }
    }

    // The next box's text, waiting up to 30 s (the window opens first).
    std::string nextBox()
    {
        std::string line;
        pollfd p = {boxes, POLLIN, 0};
        while (poll(&p, 1, 30000) > 0) {
            char c;
            if (read(boxes, &c, 1) != 1)
                break;
            if (c == '\n')
                return line;
            line += c;
        }
        return "(no box within 30 s; got '" + line + "')";
    }

    void dismissBox() { ASSERT_EQ(write(boxes, "k", 1), 1); }

    void type(const std::string& keys)
    {
        ASSERT_EQ(write(master, keys.data(), keys.size()), (ssize_t)keys.size());
    }

    // The program's status as waitpid(WUNTRACED) has it: ended or stopped.
    int waitProgram()
    {
        char c = Wait;
        int status = -1;
        if (write(toShell, &c, 1) != 1)
            return -1;
        pollfd p = {fromShell, POLLIN, 0};
        if (poll(&p, 1, 20000) <= 0) {
            ADD_FAILURE() << "the program neither ended nor stopped within 20 s";
            kill(program, SIGKILL);
            poll(&p, 1, 5000);
        }
        if (read(fromShell, &status, sizeof status) != sizeof status)
            return -1;
        return status;
    }

    // As the shell's fg: the terminal to the program's group, then SIGCONT.
    void bringToForeground()
    {
        char c = Foreground, done = 0;
        ASSERT_EQ(write(toShell, &c, 1), 1);
        ASSERT_EQ(read(fromShell, &done, 1), 1);
    }

    // As the shell's bg: the terminal back to the shell, then SIGCONT.
    void continueInBackground()
    {
        char c = Background, done = 0;
        ASSERT_EQ(write(toShell, &c, 1), 1);
        ASSERT_EQ(read(fromShell, &done, 1), 1);
    }

    std::string errorText() { return readAll(errors); }

    // What the terminal holds for the shell to read, line by line.
    std::string queued()
    {
        fcntl(slave, F_SETFL, fcntl(slave, F_GETFL) | O_NONBLOCK);
        return readAll(slave);
    }

    ~Session()
    {
        if (program > 0)
            kill(program, SIGKILL);
        if (display > 0) {
            kill(display, SIGTERM);
            waitpid(display, nullptr, 0);
        }
        for (int fd : {toShell, fromShell, master, slave, boxes, errors})
            if (fd >= 0)
                close(fd);
        if (shell > 0)
            waitpid(shell, nullptr, 0);
    }
};

struct Start {
    bool background = false;   // the shell keeps the terminal (as with &)
    int ignored = 0;           // a signal the parent left ignored
    bool nonBlocking = false;  // O_NONBLOCK on the terminal's descriptor
    bool newSession = false;   // a session of its own, as with setsid
    bool ownDisplay = false;   // an X server of its own, to be ended by the test
};

// The shell: leads a session on the terminal, starts the program in a
// group of its own (in the foreground unless asked not to), then obeys the
// test. Runs in a forked copy of the test; plain system calls only.
[[noreturn]] void runShell(Session& s, const Start& start, int toShell, int fromShell,
                           int childBoxes, int childErrors)
{
    setsid();
    ioctl(s.slave, TIOCSCTTY, 0);
    signal(SIGTTOU, SIG_IGN);  // as shells do, to hand the terminal round
    int go[2];
    if (pipe(go) != 0)
        _exit(1);
    pid_t program = fork();
    if (program == 0) {
        if (start.newSession)
            setsid();  // no controlling terminal: the one on stdin is another's
        else
            setpgid(0, 0);
        rlimit noCore = {0, 0};  // SIGQUIT and its like leave no core file
        setrlimit(RLIMIT_CORE, &noCore);
        char c;
        if (read(go[0], &c, 1) != 1)
            _exit(1);
        signal(SIGTTOU, SIG_DFL);
        if (start.ignored)
            signal(start.ignored, SIG_IGN);
        dup2(s.slave, 0);
        dup2(s.slave, 1);
        dup2(childErrors, 2);
        dup2(childBoxes, 3);
        if (start.nonBlocking)
            fcntl(0, F_SETFL, fcntl(0, F_GETFL) | O_NONBLOCK);
        execl(PROMPT_CHILD, PROMPT_CHILD, (char*)nullptr);
        _exit(127);
    }
    close(childBoxes);
    close(childErrors);
    if (!start.newSession)
        setpgid(program, program);  // else it would be a group leader, which setsid refuses
    if (!start.background)
        tcsetpgrp(s.slave, program);
    if (write(fromShell, &program, sizeof program) != sizeof program || write(go[1], "g", 1) != 1)
        _exit(1);
    char command;
    while (read(toShell, &command, 1) == 1) {
        if (command == Foreground || command == Background) {
            tcsetpgrp(s.slave, command == Foreground ? program : getpgrp());
            kill(-program, SIGCONT);
            if (write(fromShell, "k", 1) != 1)
                _exit(1);
        } else if (command == Wait) {
            int status = -1;
            waitpid(program, &status, WUNTRACED);
            if (write(fromShell, &status, sizeof status) != sizeof status)
                _exit(1);
        }
    }
    _exit(0);
}

// An X server of the session's own, named in DISPLAY for the program.
void startDisplay(Session& s)
{
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    s.display = fork();
    ASSERT_GE(s.display, 0);
    if (s.display == 0) {
        close(ready[0]);
        int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        std::string fd = std::to_string(ready[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1600x1200x24",
               "-nolisten", "tcp", "-noreset", (char*)nullptr);
        _exit(127);
    }
    close(ready[1]);
    std::string number;
    char c;
    pollfd p = {ready[0], POLLIN, 0};
    while (poll(&p, 1, 30000) > 0 && read(ready[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(ready[0]);
    ASSERT_FALSE(number.empty()) << "Xvfb gave no display number within 30 s";
    s.displayName = ":" + number;
    setenv("DISPLAY", s.displayName.c_str(), 1);  // for the program forked next
}

void startSession(Session& s, const Start& start)
{
    std::string display = getenv("DISPLAY") ? getenv("DISPLAY") : "";
    if (start.ownDisplay) {
        startDisplay(s);
        if (::testing::Test::HasFatalFailure())
            return;
    }
    ASSERT_EQ(openpty(&s.master, &s.slave, nullptr, nullptr, nullptr), 0);
    ASSERT_EQ(tcgetattr(s.slave, &s.before), 0);
    int boxPair[2], errorPipe[2], toShell[2], fromShell[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, boxPair), 0);
    ASSERT_EQ(pipe(errorPipe), 0);
    ASSERT_EQ(pipe(toShell), 0);
    ASSERT_EQ(pipe(fromShell), 0);
    s.shell = fork();
    ASSERT_GE(s.shell, 0);
    if (s.shell == 0) {
        close(s.master);
        close(boxPair[0]);
        close(errorPipe[0]);
        close(toShell[1]);
        close(fromShell[0]);
        runShell(s, start, toShell[0], fromShell[1], boxPair[1], errorPipe[1]);
    }
    close(boxPair[1]);
    close(errorPipe[1]);
    close(toShell[0]);
    close(fromShell[1]);
    s.boxes = boxPair[0];
    s.errors = errorPipe[0];
    s.toShell = toShell[1];
    s.fromShell = fromShell[0];
    setenv("DISPLAY", display.c_str(), 1);
    ASSERT_EQ(read(s.fromShell, &s.program, sizeof s.program), (ssize_t)sizeof s.program);
}

// The box 請輸入密碼, dismissed, then the prompt with echo off.
void reachPrompt(Session& s)
{
    ASSERT_EQ(s.nextBox(), "請輸入密碼");
    EXPECT_FALSE(echoOn(s.slave)) << "echo is on while the box is up";
    s.dismissBox();
    ASSERT_TRUE(s.shows("PASSWORD:")) << "no prompt; the terminal showed: " << s.shown;
    EXPECT_FALSE(echoOn(s.slave)) << "echo is on at the prompt";
}

bool exitedWith(int status, int code)
{
    return WIFEXITED(status) && WEXITSTATUS(status) == code;
}
const int danced = 10, refused = 11;

// Nothing is left in the terminal's queue for the shell to read.
bool queueEmpty(int slave)
{
    fcntl(slave, F_SETFL, fcntl(slave, F_GETFL) | O_NONBLOCK);
    char buffer[64];
    return read(slave, buffer, sizeof buffer) < 0 && errno == EAGAIN;
}

// The close button, as a window manager passes it on: WM_DELETE_WINDOW to
// each top-level window that takes it (on the session's own display, the
// program's only).
void closeWindows(const std::string& displayName)
{
    Display* display = XOpenDisplay(displayName.c_str());
    ASSERT_NE(display, nullptr) << "cannot open " << displayName;
    Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    Window root, parent, *children = nullptr;
    unsigned int count = 0;
    int closed = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    for (unsigned int i = 0; i < count; i++) {
        Atom* taken = nullptr;
        int n = 0;
        if (!XGetWMProtocols(display, children[i], &taken, &n))
            continue;
        for (int k = 0; k < n; k++)
            if (taken[k] == deleteWindow) {
                XEvent e{};
                e.xclient.type = ClientMessage;
                e.xclient.window = children[i];
                e.xclient.message_type = protocols;
                e.xclient.format = 32;
                e.xclient.data.l[0] = (long)deleteWindow;
                e.xclient.data.l[1] = CurrentTime;
                XSendEvent(display, children[i], False, NoEventMask, &e);
                closed++;
            }
        XFree(taken);
    }
    if (children)
        XFree(children);
    XCloseDisplay(display);
    EXPECT_EQ(closed, 1) << "windows that take WM_DELETE_WINDOW";
}

// Waits up to 10 s until the terminal holds at least n bytes of whole
// lines for a reader: what was typed has reached it.
bool queuedAtLeast(int slave, int n)
{
    auto end = Clock::now() + std::chrono::seconds(10);
    int held = 0;
    while ((ioctl(slave, FIONREAD, &held) != 0 || held < n) && Clock::now() < end)
        usleep(10000);
    return held >= n;
}

struct Case {
    const char* name;
    Start start;
    std::function<void(Session&)> run;  // from the start to the end of the program
    // The prompt's line ended when the program ends. Not after Ctrl+C: the
    // terminal throws away the output not yet read as it sends SIGINT (no
    // NOFLSH), and the shell ends the line itself after a SIGINT.
    bool endsLine = true;
};

void rightWordAtThePrompt(Session& s)
{
    reachPrompt(s);
    s.type("vimpo\n");
    EXPECT_TRUE(exitedWith(s.waitProgram(), danced));
}

void endedBy(Session& s, int sig)
{
    int status = s.waitProgram();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << "status " << status;
}

TEST(PasswordTerminal, WhateverTheUserDoesTheWordNeverShowsAndTheTerminalIsLeftAsFound)
{
    const Case cases[] = {
        {"the right word", {}, rightWordAtThePrompt},
        {"a wrong word",
         {},
         [](Session& s) {
             reachPrompt(s);
             s.type("wrong\n");
             EXPECT_EQ(s.nextBox(), "錯誤密碼");
             s.dismissBox();
             EXPECT_TRUE(exitedWith(s.waitProgram(), refused));
         }},
        {"typed while the box is up, then the word at the prompt",
         {},
         [](Session& s) {
             // Unseen (echo is off) and typed before the prompt: discarded,
             // so the word typed at the prompt is the word checked.
             ASSERT_EQ(s.nextBox(), "請輸入密碼");
             s.type("zz\n");
             ASSERT_TRUE(queuedAtLeast(s.slave, 3)) << "the keys never reached the terminal";
             s.dismissBox();
             ASSERT_TRUE(s.shows("PASSWORD:"));
             s.type("vimpo\n");
             EXPECT_TRUE(exitedWith(s.waitProgram(), danced));
         }},
        {"two words on the line",
         {},
         [](Session& s) {
             reachPrompt(s);
             s.type("my secretword\n");
             EXPECT_EQ(s.nextBox(), "錯誤密碼");
             s.dismissBox();
             EXPECT_TRUE(exitedWith(s.waitProgram(), refused));
             EXPECT_TRUE(queueEmpty(s.slave)) << "the rest of the line is left for the shell";
         }},
        {"Ctrl+Z at the prompt, then fg",
         {},
         [](Session& s) {
             reachPrompt(s);
             s.type("\x1a");
             int status = s.waitProgram();
             ASSERT_TRUE(WIFSTOPPED(status)) << "status " << status;
             termios stopped{};
             ASSERT_EQ(tcgetattr(s.slave, &stopped), 0);
             EXPECT_TRUE(sameSettings(stopped, s.before)) << "stopped with the terminal changed";
             s.bringToForeground();
             EXPECT_TRUE(s.shows("PASSWORD:", 2)) << "no prompt after fg: " << s.shown;
             EXPECT_FALSE(echoOn(s.slave)) << "echo is on after fg";
             s.type("vimpo\n");
             EXPECT_TRUE(exitedWith(s.waitProgram(), danced));
         }},
        {"started in the background",
         {true},
         [](Session& s) {
             ASSERT_EQ(s.nextBox(), "請輸入密碼");
             s.dismissBox();
             EXPECT_EQ(s.nextBox(), "錯誤密碼");
             s.dismissBox();
             int status = s.waitProgram();
             EXPECT_TRUE(exitedWith(status, refused))
                 << "status " << status << " (stopped: " << WIFSTOPPED(status) << ")";
             std::string errors = s.errorText();
             EXPECT_NE(errors.find("mekaview: the password is read from the terminal"),
                       std::string::npos)
                 << errors;
             EXPECT_NE(errors.find("(fg)"), std::string::npos) << errors;
             s.drain();
             EXPECT_EQ(s.shown.find("PASSWORD:"), std::string::npos) << "prompted: " << s.shown;
         }},
        {"Ctrl+Z at the prompt, then bg",
         {},
         [](Session& s) {
             reachPrompt(s);
             s.type("\x1a");
             int status = s.waitProgram();
             ASSERT_TRUE(WIFSTOPPED(status)) << "status " << status;
             s.continueInBackground();
             // It runs on without the terminal, which it leaves as found.
             EXPECT_EQ(s.nextBox(), "錯誤密碼");
             termios running{};
             ASSERT_EQ(tcgetattr(s.slave, &running), 0);
             EXPECT_TRUE(sameSettings(running, s.before)) << "set from the background";
             s.dismissBox();
             status = s.waitProgram();
             EXPECT_TRUE(exitedWith(status, refused))
                 << "status " << status << " (stopped: " << WIFSTOPPED(status) << ")";
             EXPECT_NE(s.errorText().find("(fg)"), std::string::npos);
         }},
        {"started with setsid",
         {true, 0, false, true},
         [](Session& s) {
             ASSERT_EQ(s.nextBox(), "請輸入密碼");
             s.type("echo second\n");  // the shell's next line, typed meanwhile
             s.dismissBox();
             EXPECT_EQ(s.nextBox(), "錯誤密碼");
             s.dismissBox();
             EXPECT_TRUE(exitedWith(s.waitProgram(), refused));
             EXPECT_EQ(s.queued(), "echo second\n") << "the shell lost its keys";
             std::string errors = s.errorText();
             EXPECT_NE(errors.find("mekaview: the password would be read from a terminal that is "
                                   "not mekaview's own"),
                       std::string::npos)
                 << errors;
             s.drain();
             EXPECT_EQ(s.shown.find("PASSWORD:"), std::string::npos) << "prompted: " << s.shown;
         }},
        {"the display lost at the prompt",
         {false, 0, false, false, true},
         [](Session& s) {
             reachPrompt(s);
             s.type("vim");  // half typed
             kill(s.display, SIGTERM);
             waitpid(s.display, nullptr, 0);
             s.display = -1;
             int status = s.waitProgram();
             EXPECT_TRUE(exitedWith(status, 3)) << "status " << status;
             EXPECT_NE(s.errorText().find("lost the connection to the X display"),
                       std::string::npos);
         }},
        {"SIGINT ignored by the parent",
         {false, SIGINT},
         [](Session& s) {
             reachPrompt(s);
             s.type("\x03");
             // Ctrl+C does nothing: echo never comes back on meanwhile.
             auto end = Clock::now() + std::chrono::milliseconds(500);
             while (Clock::now() < end && !echoOn(s.slave))
                 usleep(10000);
             EXPECT_FALSE(echoOn(s.slave)) << "Ctrl+C turned echo on";
             s.type("vimpo\n");
             EXPECT_TRUE(exitedWith(s.waitProgram(), danced));
         }},
        {"O_NONBLOCK on the terminal", {false, 0, true}, rightWordAtThePrompt},
        {"the window closed at the prompt",
         {false, 0, false, false, true},
         [](Session& s) {
             reachPrompt(s);
             s.type("vim");  // half typed
             closeWindows(s.displayName);
             int status = s.waitProgram();
             EXPECT_TRUE(exitedWith(status, 0)) << "status " << status;
         }},
        {"Ctrl+C at the prompt",
         {},
         [](Session& s) {
             reachPrompt(s);
             s.type("vim\x03");
             endedBy(s, SIGINT);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        startSession(s, c.start);
        if (::testing::Test::HasFatalFailure())
            return;
        c.run(s);
        termios after{};
        ASSERT_EQ(tcgetattr(s.slave, &after), 0);
        EXPECT_TRUE(sameSettings(after, s.before)) << "the terminal settings changed";
        s.drain();  // what the program left on the screen
        EXPECT_EQ(s.shown.find("vimpo"), std::string::npos) << "the word showed: " << s.shown;
        EXPECT_EQ(s.shown.find("secret"), std::string::npos) << "the word showed: " << s.shown;
        if (c.endsLine && s.shown.find("PASSWORD:") != std::string::npos)
            EXPECT_TRUE(s.atLineStart()) << "the shell's prompt would follow: " << s.shown;
        s.program = -1;
    }
}

TEST(PasswordTerminal, SignalsAtThePromptLeaveTheSettingsAsFoundAndEndTheProgram)
{
    for (int sig : {SIGALRM, SIGUSR1, SIGTERM, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(strsignal(sig));
        Session s;
        startSession(s, {});
        reachPrompt(s);
        s.type("vim");  // half typed
        kill(s.program, sig);
        endedBy(s, sig);
        termios after{};
        ASSERT_EQ(tcgetattr(s.slave, &after), 0);
        EXPECT_TRUE(sameSettings(after, s.before));
        EXPECT_TRUE(s.atLineStart()) << "the prompt's line is not ended: " << s.shown;
        s.program = -1;
    }
}

}  // namespace
