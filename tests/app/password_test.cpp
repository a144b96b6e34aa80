// The console password: words fed through a pipe, read errors, the prompt,
// and the setting against what is typed (the table the page is tested
// with too), and the word dialog's line where standard input brings
// nothing typed. The real terminal: password_terminal_test.cpp; GTK's real
// dialog: tests/e2e/password_dialog_e2e.sh.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "app/password.h"
#include "app/settings.h"
#include "password_cases.h"
#include "platform/desktop.h"
#include "platform/desktop_backend.h"
#include "read_all.h"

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

TEST(PasswordWord, ReadThroughAPipe)
{
    for (const WordCase& c : wordCases()) {
        SCOPED_TRACE(c.name);
        int fd = pipeWith(c.input);
        ASSERT_GE(fd, 0);
        expectWordAsInCase(fd, c);
        EXPECT_EQ(readAll(fd), c.remaining);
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

// tests/support/squat_passwords.txt, whose columns are described there.
TEST(SquatPassword, SettingAndTypedLinesAsInTheTable)
{
    std::ifstream table(SQUAT_PASSWORDS);
    ASSERT_TRUE(table.good()) << SQUAT_PASSWORDS;
    std::string row;
    int rows = 0;
    while (std::getline(table, row)) {
        if (row.empty() || row[0] == '#')
            continue;
        rows++;
        SCOPED_TRACE(row);
        std::size_t tab1 = row.find('\t'), tab2 = row.find('\t', tab1 + 1);
        ASSERT_NE(tab2, std::string::npos);
        std::string setting = row.substr(0, tab1), typed = row.substr(tab1 + 1, tab2 - tab1 - 1);
        std::string result = row.substr(tab2 + 1);
        if (setting == "-")
            unsetenv(squatPasswordVariable);
        else
            setenv(squatPasswordVariable, setting.c_str(), 1);
        bool loaded = loadSettings();
        unsetenv(squatPasswordVariable);
        EXPECT_EQ(loaded, result != "refused");
        if (!loaded)
            continue;

        std::string input;
        if (typed != "-") {
            for (char c : typed)
                input += c == '|' ? '\n' : c;
            input += '\n';
        }
        int fd = pipeWith(input);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(askPassword(fd, nullptr, "PASSWORD:", squatPassword()), result == "dance");
        close(fd);
        wait(nullptr);
    }
    EXPECT_GT(rows, 0);
    loadSettings();
}

// A word dialog of the test's own: it answers with what the case typed.
struct DialogAnswer {
    WordDialog answer;
    std::string typed;
    int asked;
    std::string prompt;
};
DialogAnswer dialog;

WordDialog answerDialog(const char*, const char* promptUtf8, char* bytes, std::size_t capacity,
                        std::size_t* length)
{
    dialog.asked++;
    dialog.prompt = promptUtf8;
    *length = dialog.typed.size();
    std::memcpy(bytes, dialog.typed.data(), std::min(capacity, dialog.typed.size()));
    return dialog.answer;
}
void noBox(const char*, const char*) {}
const DesktopBackend* startAnswering(const DesktopHost*, const std::vector<std::string>&,
                                     std::string*)
{
    static const DesktopBackend backend = {"answering",
                                           glutDesktopBackend.runMenu,
                                           glutDesktopBackend.attachMenus,
                                           noBox,
                                           answerDialog,
                                           noRecall};
    return &backend;
}

// Standard input /dev/null: the line the dialog gives is read as a
// console's, once, and nothing is written to out.
TEST(PasswordDialog, ItsLineIsReadAsAConsolesAndCancelIsTheEndOfInput)
{
    struct Case {
        const char* name;
        WordDialog answer;
        std::string typed;
        const char* expected;
        bool matches;
    };
    const std::string line(255, 'x');  // as long as the console's copy holds
    const Case cases[] = {
        {"the right word", WordDialog::Typed, "vimpo", "vimpo", true},
        {"a wrong word", WordDialog::Typed, "vampo", "vimpo", false},
        {"white space around", WordDialog::Typed, " \tvimpo  ", "vimpo", true},
        {"Cancel, the word typed", WordDialog::Cancelled, "vimpo", "vimpo", false},
        {"nothing typed", WordDialog::Typed, "", "vimpo", false},
        {"11 bytes", WordDialog::Typed, "abcdefghijk", "abcdefghijk", true},
        {"12 bytes", WordDialog::Typed, "abcdefghijkl", "abcdefghijk", false},
        {"the whole line", WordDialog::Typed, line, "vimpo", false},
        // Cut at the console's copy it would end in "vimp".
        {"longer than the line", WordDialog::Typed, std::string(251, ' ') + "vimpo", "vimp", false},
    };
    const DesktopStart start = {startAnswering, false};
    desktopUseStart(&start);
    int null = open("/dev/null", O_RDONLY);
    ASSERT_GE(null, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialog = {c.answer, c.typed, 0, ""};
        char* text = nullptr;
        size_t size = 0;
        FILE* out = open_memstream(&text, &size);
        EXPECT_EQ(askPassword(null, out, "PASSWORD:", c.expected), c.matches);
        EXPECT_EQ(dialog.asked, 1);
        EXPECT_EQ(dialog.prompt, "PASSWORD:");
        std::fclose(out);
        EXPECT_EQ(std::string(text, size), "") << "the prompt went to out too";
        std::free(text);
    }
    close(null);
    desktopUseStart(nullptr);
}

}  // namespace
