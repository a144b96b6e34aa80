// The console pass word: words fed through a pipe, and a real terminal.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "app/password.h"
#include "password_cases.h"

namespace {

// A pipe holding bytes, then end of input.
int pipeWith(const std::string& bytes)
{
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    // Written from a child so that words bigger than the pipe buffer work.
    pid_t writer = fork();
    if (writer == 0) {
        close(fds[0]);
        std::size_t done = 0;
        while (done < bytes.size()) {
            ssize_t n = write(fds[1], bytes.data() + done, bytes.size() - done);
            if (n <= 0)
                _exit(1);
            done += n;
        }
        _exit(0);
    }
    close(fds[1]);
    return fds[0];
}

std::string rest(int fd)
{
    std::string out;
    char buffer[512];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0)
        out.append(buffer, n);
    return out;
}

// The word buffer between guard bytes, to catch any write outside it.
struct Guarded {
    unsigned char before[32];
    char word[passwordBufferSize];
    unsigned char after[32];
};

void expectGuardsIntact(const Guarded& g)
{
    for (unsigned char b : g.before)
        ASSERT_EQ(b, 0xa5);
    for (unsigned char b : g.after)
        ASSERT_EQ(b, 0xa5);
}

TEST(PasswordWord, ReadThroughAPipe)
{
    for (const WordCase& c : wordCases()) {
        SCOPED_TRACE(c.name);
        int fd = pipeWith(c.input);
        ASSERT_GE(fd, 0);
        Guarded g;
        std::memset(&g, 0xa5, sizeof g);
        int length = -1;
        WordRead result = readWord(fd, g.word, &length);
        EXPECT_EQ((int)result, (int)c.result);
        expectGuardsIntact(g);
        if (result == WordRead::Ok) {
            EXPECT_EQ(std::string(g.word, length), c.word);
            EXPECT_EQ(g.word[length], '\0');
        } else {
            EXPECT_EQ(length, 0);
            for (char b : g.word)
                EXPECT_EQ(b, '\0');  // a word that does not fit is not kept
        }
        EXPECT_EQ(rest(fd), c.remaining);
        close(fd);
        wait(nullptr);

        fd = pipeWith(c.input);
        EXPECT_EQ(askPassword(fd, nullptr, "PASSWORD:", "vimpo"), c.matchesVimpo);
        close(fd);
        wait(nullptr);
    }
}

TEST(PasswordWord, ElevenCharacterPasswordMatchesTwelveDoesNot)
{
    for (const char* input : {"abcdefghijk", "abcdefghijkl", "abcdefghijk\n"}) {
        int fd = pipeWith(input);
        bool whole = std::strlen(input) != 12 || input[11] == '\n';
        EXPECT_EQ(askPassword(fd, nullptr, "PASSWORD:", "abcdefghijk"), whole) << input;
        close(fd);
        wait(nullptr);
    }
}

TEST(PasswordWord, ReadErrorCountsAsWrong)
{
    int dir = open(".", O_RDONLY | O_DIRECTORY);
    ASSERT_GE(dir, 0);
    char word[passwordBufferSize];
    int length = 0;
    EXPECT_EQ((int)readWord(dir, word, &length), (int)WordRead::Error);
    EXPECT_FALSE(askPassword(dir, nullptr, "PASSWORD:", "vimpo"));
    close(dir);
    EXPECT_FALSE(askPassword(-1, nullptr, "PASSWORD:", "vimpo"));
}

TEST(PasswordPrompt, IsWrittenWithoutLineBreakBeforeReading)
{
    char* text = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&text, &size);
    int fd = pipeWith("vimpo\n");
    EXPECT_TRUE(askPassword(fd, out, "PASSWORD:", "vimpo"));
    // Flushed by askPassword itself; nothing else was written.
    EXPECT_EQ(std::string(text, size), "PASSWORD:");
    std::fclose(out);
    std::free(text);
    close(fd);
    wait(nullptr);
}

// ---- a real terminal ----

// Reads from fd until text has been seen or 5 s have passed.
bool readUntil(int fd, const std::string& text, std::string& seen)
{
    for (int waited = 0; waited < 5000 && seen.find(text) == std::string::npos;) {
        pollfd p = {fd, POLLIN, 0};
        if (poll(&p, 1, 50) <= 0) {
            waited += 50;
            continue;
        }
        char buffer[256];
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        seen.append(buffer, n);
    }
    return seen.find(text) != std::string::npos;
}

bool echoOn(int fd)
{
    termios t;
    return tcgetattr(fd, &t) == 0 && (t.c_lflag & ECHO);
}

struct Terminal {
    int master = -1, slave = -1;
    pid_t child = -1;
    bool echoAtStart = false;  // before the child could touch it
};

// Starts a child on a new terminal that asks for the pass word; it exits
// with 10 for a match, 11 for none, 12 if echo was not back on after.
Terminal startAsking()
{
    Terminal t;
    if (openpty(&t.master, &t.slave, nullptr, nullptr, nullptr) != 0)
        return t;
    t.echoAtStart = echoOn(t.slave);
    t.child = fork();
    if (t.child == 0) {
        setsid();
        ioctl(t.slave, TIOCSCTTY, 0);
        dup2(t.slave, 0);
        dup2(t.slave, 1);
        dup2(t.slave, 2);
        close(t.master);
        bool match = askPassword(0, stdout, "PASSWORD:", "vimpo");
        _exit(!echoOn(0) ? 12 : match ? 10 : 11);
    }
    return t;
}

int waitChild(pid_t child)
{
    int status = 0;
    for (int i = 0; i < 500; i++) {
        if (waitpid(child, &status, WNOHANG) == child)
            return status;
        usleep(10000);
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    ADD_FAILURE() << "the child did not end";
    return status;
}

TEST(PasswordTerminal, EchoIsOffWhileTypingAndBackOnAfter)
{
    for (const char* typed : {"vimpo\n", "wrong\n"}) {
        SCOPED_TRACE(typed);
        Terminal t = startAsking();
        ASSERT_GE(t.child, 0);
        ASSERT_TRUE(t.echoAtStart);
        std::string seen;
        ASSERT_TRUE(readUntil(t.master, "PASSWORD:", seen));
        EXPECT_FALSE(echoOn(t.slave));
        ASSERT_EQ(write(t.master, typed, std::strlen(typed)), (ssize_t)std::strlen(typed));
        int status = waitChild(t.child);
        readUntil(t.master, "\n", seen);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), typed[0] == 'v' ? 10 : 11);
        EXPECT_TRUE(echoOn(t.slave));
        // Only the prompt and the line end show: the word never does.
        EXPECT_EQ(seen.find(std::string(typed, 5)), std::string::npos) << seen;
        close(t.master);
        close(t.slave);
    }
}

TEST(PasswordTerminal, SignalsRestoreTheTerminalAndStillEndTheProgram)
{
    struct Case {
        const char* name;
        int signal;
        bool byKey;  // Ctrl+C typed on the terminal
    } cases[] = {
        {"Ctrl+C", SIGINT, true},
        {"SIGTERM", SIGTERM, false},
        {"SIGHUP", SIGHUP, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Terminal t = startAsking();
        ASSERT_GE(t.child, 0);
        std::string seen;
        ASSERT_TRUE(readUntil(t.master, "PASSWORD:", seen));
        ASSERT_FALSE(echoOn(t.slave));
        ASSERT_EQ(write(t.master, "vim", 3), 3);  // half typed
        if (c.byKey)
            ASSERT_EQ(write(t.master, "\x03", 1), 1);
        else
            kill(t.child, c.signal);
        int status = waitChild(t.child);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), c.signal);
        EXPECT_TRUE(echoOn(t.slave));
        close(t.master);
        close(t.slave);
    }
}

}  // namespace
