#include "warn.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "common/shown_text.h"
#include "terminal_text.h"

void warn(const char* format, ...)
{
    // Formatted whole first, so the line goes out in one write and a
    // reader never sees half of it.
    char line[1024];
    int prefix = std::snprintf(line, sizeof line, "mekaview: ");
    va_list args;
    va_start(args, format);
    int body = std::vsnprintf(line + prefix, sizeof line - prefix - 1, format, args);
    va_end(args);
    if (body < 0)
        return;
    std::size_t length = (std::size_t)prefix + (std::size_t)body;
    if (length > sizeof line - 2)
        length = sizeof line - 2;
    // The line is held in UTF-8; the terminal shows the locale's set. A
    // name in it (a folder, a display) is shown, never obeyed: its control
    // characters as escapes, so the line stays one line.
    std::string shown = terminalText(escapeControls(std::string(line, length))) + "\n";
    std::fflush(stderr);
    // The result is not checked on purpose: nothing better can be done
    // with a diagnostic that cannot be written than to drop it.
    ssize_t written = write(STDERR_FILENO, shown.data(), shown.size());
    (void)written;
}
