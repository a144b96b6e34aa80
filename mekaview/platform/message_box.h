// The modal message box of mekaview: a title, a text and one OK button,
// with no owner window; and the dialog that asks for a word.
#pragma once

#include <cstddef>

#include "desktop_backend.h"

// Shows the box (title and text in Big5) through the desktop backend and
// returns once it is dismissed. Keys and clicks sent to the program's
// window meanwhile are dropped.
void showMessageBox(const char* big5Title, const char* big5Text);

// Asks for a word in the backend's dialog (title and prompt in Big5),
// modal as the box is; what askWord of DesktopBackend says of bytes and
// *length holds here. Absent where the backend has no such dialog.
WordDialog askWordInDialog(const char* big5Title, const char* big5Prompt, char* bytes,
                           std::size_t capacity, std::size_t* length);
