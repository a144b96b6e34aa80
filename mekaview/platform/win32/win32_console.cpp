// The password console on Windows. A console is read with ReadConsoleW,
// echo off through SetConsoleMode, and its mode is put back on every way
// out, Ctrl+C, closing the console and the end of the program included; a
// pipe or a file is read with ReadFile, byte by byte, past the C library's
// text mode (which would turn CR LF into LF and stop at Ctrl+Z). A read
// starts only once there is a line or a byte to read, the program's loop
// turning until then.
#include "platform/console.h"

#include <windows.h>

#include <cstdlib>

#include "platform/desktop.h"
#include "win32_system.h"
#include "win32_utf16.h"

// The console's own: the line read, the console whose echo is off and
// its mode to put back. The console handler, on a thread of its own,
// reads only quiet and savedMode.
struct Win32Console {
    char lineBytes[4 * 256];  // a console line as UTF-8, handed out byte by byte
    int lineLength;
    int linePos;
    HANDLE quiet = INVALID_HANDLE_VALUE;  // whose echo is off
    DWORD savedMode;
    bool begun;
    bool exitHooked;
};
static Win32Console console;

// Reads one line of the console into lineBytes: 1, 0 at end of input (a
// line that begins with Ctrl+Z, as the console's own programs take it),
// -1 on error.
static int readConsoleLine(HANDLE h)
{
    wchar_t wide[256];
    DWORD got = 0;
    if (!ReadConsoleW(h, wide, sizeof wide / sizeof wide[0], &got, nullptr))
        return -1;
    if (got == 0 || wide[0] == 0x1a)
        return 0;
    console.lineLength =
        utf8FromWideInto(wide, (int)got, console.lineBytes, sizeof console.lineBytes);
    SecureZeroMemory(wide, sizeof wide);
    console.linePos = 0;
    return console.lineLength > 0 ? 1 : -1;
}

// Until a line or a byte is there the loop turns, and the window with it.
static void waitForInput(int fd)
{
    while (!desktopWaitForInput(fd)) {
    }
}

int consoleReadByte(int fd, unsigned char* c)
{
    HANDLE h = osHandleOf(fd);
    if (h == INVALID_HANDLE_VALUE)
        return -1;
    if (isConsoleHandle(h)) {
        if (console.linePos >= console.lineLength) {
            waitForInput(fd);
            int got = readConsoleLine(h);
            if (got <= 0)
                return got;
        }
        *c = (unsigned char)console.lineBytes[console.linePos++];
        return 1;
    }
    waitForInput(fd);
    DWORD got = 0;
    if (ReadFile(h, c, 1, &got, nullptr))
        return got == 1 ? 1 : 0;
    DWORD error = GetLastError();
    // The writer closed its end of the pipe: that is the end of input.
    return error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF ? 0 : -1;
}

void wipeBytes(void* p, std::size_t n)
{
    SecureZeroMemory(p, n);
}

// ---- echo off while typing ----

static void restoreConsole()
{
    HANDLE h = console.quiet;
    if (h != INVALID_HANDLE_VALUE)
        SetConsoleMode(h, console.savedMode);
}

// Runs on a thread of its own when Ctrl+C, Ctrl+Break or closing the
// console would end the program: the mode goes back first, then the next
// handler (the default one ends the process) has its turn.
static BOOL WINAPI onConsoleEvent(DWORD)
{
    restoreConsole();
    return FALSE;
}

static void onExit()
{
    restoreConsole();
}

bool consoleBegin(int fd)
{
    if (console.begun)
        return true;
    console.begun = true;
    HANDLE h = osHandleOf(fd);
    DWORD mode;
    if (h == INVALID_HANDLE_VALUE || !GetConsoleMode(h, &mode))
        return true;
    if (!console.exitHooked)
        console.exitHooked = std::atexit(onExit) == 0;
    console.savedMode = mode;
    console.quiet = h;
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
    // Line input stays, so the console still edits the line; only the echo
    // of what is typed goes.
    if (!SetConsoleMode(h, mode & ~(DWORD)ENABLE_ECHO_INPUT)) {
        SetConsoleCtrlHandler(onConsoleEvent, FALSE);
        console.quiet = INVALID_HANDLE_VALUE;
    }
    return true;
}

void consolePrompt(FILE* out, const char* prompt, const char*)
{
    std::fputs(prompt, out);
    std::fflush(out);
}

void consoleEnd()
{
    console.begun = false;
    SecureZeroMemory(console.lineBytes, sizeof console.lineBytes);
    console.lineLength = console.linePos = 0;
    HANDLE h = console.quiet;
    if (h == INVALID_HANDLE_VALUE)
        return;
    restoreConsole();
    console.quiet = INVALID_HANDLE_VALUE;
    SetConsoleCtrlHandler(onConsoleEvent, FALSE);
    // The Return was not echoed either: end the prompt's line, as the
    // terminal does on Linux.
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD written;
    if (isConsoleHandle(out))
        WriteConsoleW(out, L"\r\n", 2, &written, nullptr);
}
