// The right-button pop-up menus, built in the shape of GLUT's menu calls.
// The desktop backend shows the tree: GTK or Win32 menus, which can show
// the Chinese labels, or freeglut's own menus where there is neither.
#pragma once

#include <vector>

#include "menu_tree.h"

// Creates a menu whose entries call callback, makes it current and returns
// its id (from 1).
int menuCreate(MenuCallback callback);

// Makes menu id current for the calls below. An unknown id is ignored.
void menuSetCurrent(int id);

// Appends an entry to the current menu; label is Big5.
void menuAddEntry(const char* label, int value);

// Appends the submenu subMenuId to the current menu; label is Big5. A menu
// cannot hold itself.
void menuAddSubMenu(const char* label, int subMenuId);

// Attaches the current menu to the right mouse button.
void menuAttachToRightButton();

// The tree as built, for reading back (the tests; the backends get it
// passed in).
const std::vector<MenuRecord>& menusCreated();

// The id attached to the right button, or 0 (read by the tests only).
int rightButtonMenu();

// Whether the right button's release is to open the attached menu (the
// input gate's question): a menu is attached, and no toolkit menu of the
// backend's own has taken the button.
bool rightButtonOpensMenu();

// The right button's release: the backend's menu, then the chosen entry's
// callback once the menu has closed.
void openRightButtonMenu();
