// The pass word console in the page: a dialog with a hidden field
// (web_desktop.js) that shows the prompt and is asked when the word is
// first read. What it gives is what a console gives: the bytes typed and
// the Return, line after line, or the end of input if the dialog is
// cancelled (Escape).
// While it is up the page is modal: nothing reaches the program's canvas.
#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/console.h"

// The page's console, one record as the other consoles keep theirs.
struct WebConsole {
    bool begun;
    std::string prompt;
    unsigned char* line;  // malloc'd by the dialog
    std::size_t lineLength, lineRead;
    bool ended;  // the dialog was cancelled: the end of input
};
static WebConsole console;

// The typed bytes and the newline, malloc'd, their count in *length; null
// for the end of input.
EM_ASYNC_JS(unsigned char*, jsAskLine, (const char* prompt, std::size_t* length),
            { return await mekaDesktop.askLine(Module, UTF8ToString(prompt), length); });

static void dropLine()
{
    if (console.line) {
        wipeBytes(console.line, console.lineLength);
        std::free(console.line);
    }
    console.line = nullptr;
    console.lineLength = console.lineRead = 0;
    console.ended = false;
}

bool consoleBegin(int)
{
    if (!console.begun) {
        dropLine();
        console.prompt.clear();
        console.begun = true;
    }
    return true;
}

void consolePrompt(FILE* out, const char* prompt, const char*)
{
    console.prompt = prompt;
    std::fputs(prompt, out);
    std::fflush(out);
}

int consoleReadByte(int, unsigned char* c)
{
    // A line read to its end before the word came (an empty Return) is
    // followed by the next one, as a terminal waits for the next line.
    while (!console.ended && console.lineRead >= console.lineLength) {
        dropLine();
        std::size_t length = 0;
        console.line = jsAskLine(console.prompt.c_str(), &length);
        console.lineLength = console.line ? length : 0;
        console.ended = !console.line;
    }
    if (console.lineRead >= console.lineLength)
        return 0;
    *c = console.line[console.lineRead++];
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
