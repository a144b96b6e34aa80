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
    std::vector<MenuItemRecord> items;
};

// How deep a backend nests submenus: a tree that loops is cut off there.
constexpr int menuDepthLimit = 8;

// Whether a backend building menus[...] at depth (0 for the root) shows
// item's submenu: a known menu, not deeper than menuDepthLimit.
inline bool showsSubMenu(const std::vector<MenuRecord>& menus, const MenuItemRecord& item,
                         int depth)
{
    return depth < menuDepthLimit && item.subMenu >= 1 && item.subMenu <= (int)menus.size();
}
