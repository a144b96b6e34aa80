// The pass word console in the page: a dialog with a hidden field
// (web_desktop.js) that shows the prompt and is asked when the word is
// first read. What it gives is what a console gives: the bytes typed and
// the Return, or the end of input if the dialog is cancelled (Escape).
// While it is up the page is modal: nothing reaches the program's canvas.
#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "console.h"

static bool begun;
static std::string promptText;
static unsigned char* line;  // malloc'd by the dialog
static std::size_t lineLength, lineRead;
static bool lineAsked;

// The typed bytes and the newline, malloc'd, their count in *length; null
// for the end of input.
EM_ASYNC_JS(unsigned char*, jsAskLine, (const char* prompt, std::size_t* length),
            { return await mekaDesktop.askLine(Module, UTF8ToString(prompt), length); });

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

bool consoleBegin(int)
{
    if (!begun) {
        dropLine();
        promptText.clear();
        begun = true;
    }
    return true;
}

void consolePrompt(FILE* out, const char* prompt)
{
    promptText = prompt;
    std::fputs(prompt, out);
    std::fflush(out);
}

int consoleReadByte(int, unsigned char* c)
{
    if (!lineAsked) {
        std::size_t length = 0;
        line = jsAskLine(promptText.c_str(), &length);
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

void consoleEnd()
{
    dropLine();
    begun = false;
}
