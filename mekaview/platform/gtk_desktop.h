// GTK 3 for the desktop dialogs and menus, started on first use so that
// start-up pays nothing for it. Built only with MEKAVIEW_WITH_GTK.
#pragma once

#include <vector>

#include "popup_menu.h"

// Starts GTK the first time and says whether it is usable. On failure it
// prints one line on stderr, once. On success it checks, once, that the
// installed fonts can show every menu label and box text.
bool desktopStart();

// A modal message box with no parent and one OK button; returns when it is
// dismissed and gone from the screen.
void desktopRunMessageBox(const char* titleUtf8, const char* textUtf8);

// Pops the menu tree rooted at menus[root - 1] up at the pointer and waits
// until it closes. Returns true with the menu and value of the chosen entry,
// false if nothing was chosen.
bool desktopRunPopupMenu(std::vector<MenuRecord>& menus, int root, MenuRecord** chosenMenu,
                         int* chosenValue);
