// Every diagnostic line mekaview prints goes through warn(), so there is
// one place that says how they look and what happens when they cannot be
// written.
#pragma once

// Writes "mekaview: " and the formatted text (UTF-8) as one line on stderr,
// in the character set of the user's locale (terminal_text.h). A line
// that cannot be written (stderr closed, or a pipe whose reader is gone)
// is dropped; the program goes on.
// The format is checked as printf's; the Windows build names the C99
// printf of its runtime here (gnu_printf), whose %zu the check would
// otherwise flag.
#ifndef MEKAVIEW_PRINTF_FORMAT
#define MEKAVIEW_PRINTF_FORMAT printf
#endif
void warn(const char* format, ...) __attribute__((format(MEKAVIEW_PRINTF_FORMAT, 1, 2)));
