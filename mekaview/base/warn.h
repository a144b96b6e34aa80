// Every diagnostic line mekaview prints goes through warn(), so there is
// one place that says how they look and what happens when they cannot be
// written.
#pragma once

// Writes "mekaview: " and the formatted text as one line on stderr. A line
// that cannot be written (stderr closed, or a pipe whose reader is gone)
// is dropped; the program goes on.
void warn(const char* format, ...) __attribute__((format(printf, 1, 2)));
