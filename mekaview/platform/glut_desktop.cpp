// The backend of last resort: freeglut's own menus and boxes printed on
// stderr, where there is no desktop toolkit or it cannot start. freeglut
// draws labels in a Latin-1 bitmap font, so the Chinese text is not
// readable there.
#include <GL/freeglut.h>

#include <cstdio>

#include "base/terminal_text.h"
#include "desktop_backend.h"

// The freeglut menu made for each menu of the tree (glutMenus[id - 1]),
// and how many of its items freeglut has been given.
struct GlutState {
    std::vector<int> glutMenus;
    std::vector<std::size_t> itemsGiven;
};
static GlutState glut;

int glutMenuOf(int id)
{
    return id >= 1 && id <= (int)glut.glutMenus.size() ? glut.glutMenus[id - 1] : 0;
}

// Adds item to freeglut's current menu.
static void addGlutItem(const MenuItemRecord& item)
{
    if (item.subMenu)
        glutAddSubMenu(item.labelUtf8.c_str(), glutMenuOf(item.subMenu));
    else
        glutAddMenuEntry(item.labelUtf8.c_str(), item.value);
}

// What of the tree freeglut has not got yet: the menus first, so that a
// submenu is there for the item that holds it, then the items, each menu
// current while it is filled.
static void giveTree(const std::vector<MenuRecord>& menus)
{
    glut.glutMenus.resize(menus.size());
    glut.itemsGiven.resize(menus.size());
    for (std::size_t m = 0; m < menus.size(); m++)
        if (!glut.glutMenus[m])
            glut.glutMenus[m] = glutCreateMenu(menus[m].callback);
    for (std::size_t m = 0; m < menus.size(); m++) {
        const std::vector<MenuItemRecord>& items = menus[m].items;
        if (glut.itemsGiven[m] == items.size())
            continue;
        glutSetMenu(glut.glutMenus[m]);
        for (std::size_t i = glut.itemsGiven[m]; i < items.size(); i++)
            addGlutItem(items[i]);
        glut.itemsGiven[m] = items.size();
    }
}

// The whole tree, as far as it is built, to freeglut's own menus, with
// root on the right button, which freeglut's menu then holds.
static void attachGlutMenus(const std::vector<MenuRecord>& menus, int root)
{
    giveTree(menus);
    if (int menu = glutMenuOf(root)) {
        glutSetMenu(menu);
        glutAttachMenu(GLUT_RIGHT_BUTTON);
    }
}

static void printBox(const char* titleUtf8, const char* textUtf8)
{
    // In the character set of the terminal the box is read on.
    std::string box = terminalText(std::string("[") + titleUtf8 + "]\n" + textUtf8 + "\n");
    std::fputs(box.c_str(), stderr);
    std::fflush(stderr);
}

// freeglut runs its menus itself: the core has none to open (runMenu).
const DesktopBackend glutDesktopBackend = {"freeglut", nullptr,      attachGlutMenus,
                                           printBox,   noWordDialog, noRecall};

const DesktopBackend* startGlutDesktop(const DesktopHost*, const std::vector<std::string>&,
                                       std::string*)
{
    return &glutDesktopBackend;
}
