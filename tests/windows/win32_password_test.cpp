// The console password on Windows: the table of words through a real
// pipe (ReadFile, no text mode), the prompt, read errors, and a real
// console with echo off while typing and its mode put back after.
#include <gtest/gtest.h>

#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "app/password.h"
#include "password_cases.h"

namespace {

// A pipe holding bytes, then end of input, as a C runtime descriptor. The
// bytes are written from a thread so that words bigger than the pipe's
// buffer work.
struct Pipe {
    int fd = -1;
    std::thread writer;
    ~Pipe()
    {
        if (fd >= 0)
            _close(fd);
        if (writer.joinable())
            writer.join();
    }
};

void fill(Pipe& p, const std::string& bytes)
{
    HANDLE readEnd, writeEnd;
    ASSERT_TRUE(CreatePipe(&readEnd, &writeEnd, nullptr, 0));
    p.writer = std::thread([writeEnd, bytes] {
        DWORD done = 0;
        while (done < bytes.size()) {
            DWORD n = 0;
            if (!WriteFile(writeEnd, bytes.data() + done, (DWORD)(bytes.size() - done), &n,
                           nullptr))
                break;
            done += n;
        }
        CloseHandle(writeEnd);
    });
    p.fd = _open_osfhandle((intptr_t)readEnd, _O_RDONLY | _O_BINARY);
}

std::string rest(int fd)
{
    HANDLE h = (HANDLE)_get_osfhandle(fd);
    std::string out;
    char buffer[512];
    DWORD n;
    while (ReadFile(h, buffer, sizeof buffer, &n, nullptr) && n > 0)
        out.append(buffer, n);
    return out;
}

TEST(PasswordOnWindows, WordsThroughAPipe)
{
    for (const WordCase& c : wordCases()) {
        SCOPED_TRACE(c.name);
        {
            Pipe p;
            fill(p, c.input);
            ASSERT_GE(p.fd, 0);
            expectWordAsInCase(p.fd, c);
            EXPECT_EQ(rest(p.fd), c.remaining);
        }
        Pipe p;
        fill(p, c.input);
        EXPECT_EQ(askPassword(p.fd, nullptr, "PASSWORD:", "vimpo"), c.matchesVimpo);
    }
}

TEST(PasswordOnWindows, PromptWrittenAsItIsBeforeReading)
{
    FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    Pipe p;
    fill(p, "vimpo\r\n");
    EXPECT_TRUE(askPassword(p.fd, out, "PASSWORD:", "vimpo"));
    std::rewind(out);
    char text[32] = {};
    std::size_t n = std::fread(text, 1, sizeof text, out);
    EXPECT_EQ(std::string(text, n), "PASSWORD:");
    std::fclose(out);
}

TEST(PasswordOnWindows, ReadErrorsCountAsWrong)
{
    EXPECT_FALSE(askPassword(-1, nullptr, "PASSWORD:", "vimpo"));
    EXPECT_FALSE(askPassword(987, nullptr, "PASSWORD:", "vimpo"));
    // A write-only end: every read fails.
    HANDLE readEnd, writeEnd;
    ASSERT_TRUE(CreatePipe(&readEnd, &writeEnd, nullptr, 0));
    int fd = _open_osfhandle((intptr_t)writeEnd, _O_WRONLY | _O_BINARY);
    char word[passwordBufferSize];
    int length = 0;
    EXPECT_EQ((int)readWord(fd, word, &length), (int)WordRead::Error);
    _close(fd);
    CloseHandle(readEnd);
}

// ---- a real console ----

void typeInto(HANDLE in, const wchar_t* text)
{
    std::vector<INPUT_RECORD> records;
    for (const wchar_t* p = text; *p; p++)
        for (BOOL down : {TRUE, FALSE}) {
            INPUT_RECORD r = {};
            r.EventType = KEY_EVENT;
            r.Event.KeyEvent.bKeyDown = down;
            r.Event.KeyEvent.wRepeatCount = 1;
            r.Event.KeyEvent.wVirtualKeyCode = *p == L'\r' ? VK_RETURN : LOBYTE(VkKeyScanW(*p));
            r.Event.KeyEvent.uChar.UnicodeChar = *p;
            records.push_back(r);
        }
    DWORD written = 0;
    WriteConsoleInputW(in, records.data(), (DWORD)records.size(), &written);
}

std::wstring screenText(HANDLE out)
{
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(out, &info))
        return L"";
    std::wstring text((std::size_t)info.dwSize.X * 4, L' ');
    DWORD read = 0;
    ReadConsoleOutputCharacterW(out, &text[0], (DWORD)text.size(), COORD{0, 0}, &read);
    text.resize(read);
    return text;
}

TEST(PasswordOnWindows, ConsoleEchoIsOffWhileTypingAndModeBackAfter)
{
    FreeConsole();
    ASSERT_TRUE(AllocConsole()) << "no console could be made here";
    HANDLE in = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    HANDLE out = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                             FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                             nullptr);
    ASSERT_NE(in, INVALID_HANDLE_VALUE);
    ASSERT_NE(out, INVALID_HANDLE_VALUE);
    DWORD before = 0;
    ASSERT_TRUE(GetConsoleMode(in, &before));
    ASSERT_TRUE(before & ENABLE_ECHO_INPUT);
    int fd = _open_osfhandle((intptr_t)in, _O_RDONLY | _O_BINARY);

    struct Typed {
        const wchar_t* keys;
        bool matches;
    };
    for (Typed t : {Typed{L"vimpo\r", true}, Typed{L"vampire\r", false}}) {
        typeInto(in, t.keys);
        EXPECT_EQ(askPassword(fd, nullptr, "PASSWORD:", "vimpo"), t.matches);
        DWORD after = 0;
        ASSERT_TRUE(GetConsoleMode(in, &after));
        EXPECT_EQ(after, before);
    }
    // What was typed never reached the screen.
    std::wstring shown = screenText(out);
    EXPECT_EQ(shown.find(L"vimpo"), std::wstring::npos);
    EXPECT_EQ(shown.find(L"vampire"), std::wstring::npos);

    // With echo on, the same keys do show: the check above can fail.
    typeInto(in, L"echoed\r");
    wchar_t line[64];
    DWORD got = 0;
    ReadConsoleW(in, line, 64, &got, nullptr);
    EXPECT_NE(screenText(out).find(L"echoed"), std::wstring::npos);
    _close(fd);
    CloseHandle(out);
    FreeConsole();
}

}  // namespace

// The child's side of the Ctrl+C test: waits at the prompt on the shared
// console until the event ends it.
static int askOnTheConsole()
{
    askPassword(0, nullptr, "PASSWORD:", "vimpo");
    return 3;  // the read ended without the event: the test fails
}

TEST(PasswordOnWindows, CtrlCWhileTypingPutsTheConsoleModeBack)
{
    FreeConsole();
    ASSERT_TRUE(AllocConsole());
    HANDLE in = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(in, INVALID_HANDLE_VALUE);
    DWORD before = 0;
    ASSERT_TRUE(GetConsoleMode(in, &before));

    // This same program, asking on the same console.
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring command = L"\"" + std::wstring(self) + L"\" --ask-on-console";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child = {};
    ASSERT_TRUE(CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &child));
    // Echo goes off once the child waits for the word.
    DWORD mode = before;
    for (int i = 0; i < 500 && (mode & ENABLE_ECHO_INPUT); i++) {
        Sleep(10);
        GetConsoleMode(in, &mode);
    }
    EXPECT_FALSE(mode & ENABLE_ECHO_INPUT) << "the child never turned echo off";

    SetConsoleCtrlHandler(nullptr, TRUE);  // the event is for the child
    GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0);
    DWORD waited = WaitForSingleObject(child.hProcess, 5000);
    if (waited != WAIT_OBJECT_0)
        TerminateProcess(child.hProcess, 9);
    DWORD status = 0;
    GetExitCodeProcess(child.hProcess, &status);
    EXPECT_EQ(waited, WAIT_OBJECT_0) << "Ctrl+C did not end the child";
    // Ended by the event's default handler, not by a read that came back
    // (Windows exits with STATUS_CONTROL_C_EXIT there, Wine with 0).
    EXPECT_NE(status, 3u);
    EXPECT_TRUE(status == (DWORD)STATUS_CONTROL_C_EXIT || status == 0) << status;
    GetConsoleMode(in, &mode);
    EXPECT_EQ(mode, before);
    SetConsoleCtrlHandler(nullptr, FALSE);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    CloseHandle(in);
    FreeConsole();
}


// The Ctrl+C test starts this program again with --ask-on-console.
int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--ask-on-console") == 0)
        return askOnTheConsole();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
