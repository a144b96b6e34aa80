// Windows: the lines go out as UTF-8, as they are held.
#include "terminal_text.h"

std::string terminalText(const std::string& utf8)
{
    return utf8;
}
