// The modal message box of mekaview: a title, a text and one OK button,
// with no owner window.
#pragma once

#include <string>
#include <vector>

// Shows the box (title and text in Big5) and returns once it is dismissed.
// With GTK it is a GTK dialog; without GTK, or if GTK cannot start, the
// title and text are printed on stderr instead.
void showMessageBox(const char* big5Title, const char* big5Text);

// Notes a text (Big5) that a box may show, so the font check at GTK start
// covers it too.
void noteBoxText(const char* big5Text);
const std::vector<std::string>& notedBoxTexts();

// For tests: when set, a box calls hook with its UTF-8 title and text and
// returns at once instead of waiting for a person. nullptr restores boxes.
using MessageBoxHook = void (*)(const char* titleUtf8, const char* textUtf8);
void setMessageBoxHook(MessageBoxHook hook);
