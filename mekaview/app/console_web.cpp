// The pass word console in the page: a dialog with a hidden field
// (web_desktop.js), asked when the word is first read. What it gives is
// what a console gives: the bytes typed and the Return, or the end of input
// if the dialog is cancelled (Escape).
#include <emscripten.h>

#include <cstdlib>
#include <cstring>

#include "console.h"

static unsigned char* line;  // malloc'd by the dialog
static std::size_t lineLength, lineRead;
static bool lineAsked;

// The typed bytes and the newline, malloc'd, their count in *length; null
// for the end of input.
EM_ASYNC_JS(unsigned char*, jsAskLine, (std::size_t* length),
            { return await mekaDesktop.askLine(Module, length); });

static void dropLine()
{
    if (line) {
        wipeBytes(line, lineLength);
        std::free(line);
    }
    line = nullptr;
    lineLength = lineRead = 0;
    lineAsked = false;
}

int consoleReadByte(int, unsigned char* c)
{
    if (!lineAsked) {
        std::size_t length = 0;
        line = jsAskLine(&length);
        lineLength = line ? length : 0;
        lineAsked = true;
    }
    if (lineRead >= lineLength)
        return 0;
    *c = line[lineRead++];
    return 1;
}

void wipeBytes(void* p, std::size_t n)
{
    volatile unsigned char* bytes = (volatile unsigned char*)p;
    while (n--)
        *bytes++ = 0;
}

void consoleBegin(int)
{
    dropLine();
}

void consoleEnd()
{
    dropLine();
}
