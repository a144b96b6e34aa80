// The right-button pop-up menus, built in the shape of GLUT's menu calls.
// With GTK the tree is shown as native GTK menus, which can show the
// Chinese labels; without it, freeglut's own menus show it.
#pragma once

#include <string>
#include <vector>

using MenuCallback = void (*)(int value);

// Creates a menu whose entries call callback, makes it current and returns
// its id (from 1).
int menuCreate(MenuCallback callback);

// Makes menu id current for the calls below. An unknown id is ignored.
void menuSetCurrent(int id);

// Appends an entry to the current menu; label is Big5.
void menuAddEntry(const char* label, int value);

// Appends the submenu subMenuId to the current menu; label is Big5.
void menuAddSubMenu(const char* label, int subMenuId);

// Attaches the current menu to the right mouse button.
void menuAttachToRightButton();

// Registers the GLUT mouse callback. The right button belongs to the menu
// and never reaches mouse.
void menuMouseFunc(void (*mouse)(int button, int state, int x, int y));

// The tree as built, for reading back.
struct MenuItemRecord {
    std::string label;  // Big5, as given
    int value;          // the entry's value; 0 for a submenu
    int subMenu;        // the submenu's id; 0 for an entry
};

struct MenuRecord {
    MenuCallback callback;
    int glutMenu;  // the freeglut menu made for it (0 if none)
    std::vector<MenuItemRecord> items;
};

// Menu id n is menusCreated()[n - 1].
const std::vector<MenuRecord>& menusCreated();

// The id attached to the right button, or 0.
int rightButtonMenu();
