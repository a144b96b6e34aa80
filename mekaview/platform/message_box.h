// The modal message box of mekaview: a title, a text and one OK button,
// with no owner window; and the dialog that asks for a word.
#pragma once

#include <cstddef>

#include "desktop_backend.h"

// Shows the box (title and text in Big5) through the desktop backend and
// returns once it is dismissed. Keys and clicks sent to the program's
// window meanwhile are dropped.
void showMessageBox(const char* big5Title, const char* big5Text);

// A fatal line about start-up (UTF-8), said on stderr already, shown in
// the box too where stderr reaches no terminal (started from the desktop's
// menu, its stderr a log nobody reads) and a desktop shows boxes: there
// the line would go unseen. Before the window is made, as after.
void showStartupFailure(const char* big5Title, const char* textUtf8);

// Asks for a word in the backend's dialog (title and prompt in Big5),
// modal as the box is; what askWord of DesktopBackend says of bytes and
// *length holds here. Absent where the backend has no such dialog.
WordDialog askWordInDialog(const char* big5Title, const char* big5Prompt, char* bytes,
                           std::size_t capacity, std::size_t* length);

// The same dialog read as a console line, the one way every console asks
// in it: the typed bytes and a newline (as the Return ends a console's
// line) in bytes, their count in *lineLength; for Cancel, or a line that
// does not fit in size bytes, *lineLength is 0, the end of input. Absent
// (and 0) where the backend has no such dialog.
WordDialog askLineInDialog(const char* big5Title, const char* big5Prompt, char* bytes,
                           std::size_t size, std::size_t* lineLength);
