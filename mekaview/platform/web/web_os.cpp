// The page's side of base/ beside posix_os.cpp: the terminal's text. The
// lines go to the browser's console, which shows UTF-8, as they are held.
#include "base/terminal_text.h"

std::string terminalText(const std::string& utf8)
{
    return utf8;
}
