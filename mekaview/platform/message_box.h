// The modal message box of mekaview: a title, a text and one OK button,
// with no owner window.
#pragma once

// Shows the box (title and text in Big5) through the desktop backend and
// returns once it is dismissed. Keys and clicks sent to the program's
// window meanwhile are dropped.
void showMessageBox(const char* big5Title, const char* big5Text);
