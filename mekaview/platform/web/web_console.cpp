// The password console in the page: no one types at a console there, so
// every line is asked in the desktop's word dialog (web_desktop.cpp), as
// the POSIX console asks where standard input brings nothing typed, when
// the word is first read. What it gives is what a console gives: the bytes
// typed and the Return, line after line, or the end of input if the dialog
// is cancelled (Escape).
#include <cstdio>
#include <string>

#include "platform/console.h"
#include "platform/message_box.h"

// Room for far more than a word that can match, so that a longer one, or
// one after much white space, is still read whole.
constexpr std::size_t webLineSize = 1 << 16;

// The page's console, one record as the other consoles keep theirs.
struct WebConsole {
    bool begun;
    std::string prompt;
    const char* dialogTitle;  // Big5, from consolePrompt
    char line[webLineSize];   // the dialog's line
    std::size_t lineLength, lineRead;
    bool ended;  // the dialog was cancelled: the end of input
};
static WebConsole console;

static void dropLine()
{
    wipeBytes(console.line, console.lineLength);
    console.lineLength = console.lineRead = 0;
    console.ended = false;
}

bool consoleBegin(int)
{
    if (!console.begun) {
        dropLine();
        console.prompt.clear();
        console.dialogTitle = nullptr;
        console.begun = true;
    }
    return true;
}

void consolePrompt(FILE* out, const char* prompt, const char* dialogTitle)
{
    console.prompt = prompt;
    console.dialogTitle = dialogTitle;
    std::fputs(prompt, out);
    std::fflush(out);
}

int consoleReadByte(int, unsigned char* c)
{
    // A line read to its end before the word came (an empty Return) is
    // followed by the next one, as a terminal waits for the next line.
    while (!console.ended && console.lineRead >= console.lineLength) {
        dropLine();
        askLineInDialog(console.dialogTitle ? console.dialogTitle : "", console.prompt.c_str(),
                        console.line, sizeof console.line, &console.lineLength);
        console.ended = console.lineLength == 0;
    }
    if (console.lineRead >= console.lineLength)
        return 0;
    *c = (unsigned char)console.line[console.lineRead++];
    return 1;
}

void wipeBytes(void* p, std::size_t n)
{
    volatile unsigned char* bytes = (volatile unsigned char*)p;
    while (n--)
        *bytes++ = 0;
}

void consoleEnd()
{
    dropLine();
    console.begun = false;
}
