// The pop-up menu tree as the program builds it: menus with entries and
// submenus, in the shape of GLUT's menu calls. Menu id n is menus[n - 1].
#pragma once

#include <string>
#include <vector>

using MenuCallback = void (*)(int value);

struct MenuItemRecord {
    std::string label;      // Big5, as given
    std::string labelUtf8;  // the same label for the desktop
    int value;              // the entry's value; 0 for a submenu
    int subMenu;            // the submenu's id; 0 for an entry
};

struct MenuRecord {
    MenuCallback callback;
    int glutMenu;  // the freeglut menu made for it (0 if none)
    std::vector<MenuItemRecord> items;
};
