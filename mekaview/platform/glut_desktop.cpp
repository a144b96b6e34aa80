// The backend of last resort: freeglut's own menus and boxes printed on
// stderr, where there is no desktop toolkit or it cannot start. freeglut
// draws labels in a Latin-1 bitmap font, so the Chinese text is not
// readable there.
#include <GL/freeglut.h>

#include <cstdio>

#include "base/terminal_text.h"
#include "desktop_backend.h"

// The freeglut menu made for each menu of the tree (glutMenus[id - 1]):
// made with the tree, step by step, where freeglut is the backend from the
// start, or all at once where it takes over from one that could not start.
struct GlutState {
    std::vector<int> glutMenus;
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

static void glutMenuStep(const std::vector<MenuRecord>& menus, MenuStep step, int id)
{
    switch (step) {
    case MenuStep::Created:
        glut.glutMenus.resize(menus.size() - 1);
        glut.glutMenus.push_back(glutCreateMenu(menus.back().callback));
        break;
    case MenuStep::MadeCurrent:
        if (int menu = glutMenuOf(id))
            glutSetMenu(menu);
        break;
    case MenuStep::ItemAdded:
        if (glutMenuOf(id))
            addGlutItem(menus[id - 1].items.back());
        break;
    }
}

// The menus of the tree freeglut has not got yet, made at once, then
// each filled while current.
static void makeGlutMenus(const std::vector<MenuRecord>& menus)
{
    glut.glutMenus.resize(menus.size());
    std::vector<std::size_t> made;
    for (std::size_t m = 0; m < menus.size(); m++)
        if (!glut.glutMenus[m]) {
            glut.glutMenus[m] = glutCreateMenu(menus[m].callback);
            made.push_back(m);
        }
    for (std::size_t m : made) {
        glutSetMenu(glut.glutMenus[m]);
        for (const MenuItemRecord& item : menus[m].items)
            addGlutItem(item);
    }
}

static bool attachGlutMenus(const std::vector<MenuRecord>& menus, int root)
{
    if (!glutMenuOf(root)) {
        // Taking over from a backend that could not start: the menus did
        // not come step by step, and root is current no more.
        makeGlutMenus(menus);
        glutSetMenu(glutMenuOf(root));
    }
    glutAttachMenu(GLUT_RIGHT_BUTTON);
    return false;
}

// Never reached through the right button, which freeglut's menu holds once
// attached: freeglut runs its menus itself, and they choose nothing here.
static bool runGlutMenu(const std::vector<MenuRecord>&, int, int*, int*)
{
    return false;
}

static void printBox(const char* titleUtf8, const char* textUtf8)
{
    // In the character set of the terminal the box is read on.
    std::string box = terminalText(std::string("[") + titleUtf8 + "]\n" + textUtf8 + "\n");
    std::fputs(box.c_str(), stderr);
    std::fflush(stderr);
}

const DesktopBackend glutDesktopBackend = {"freeglut", glutMenuStep, attachGlutMenus, runGlutMenu,
                                           printBox,   noWordDialog, noRecall};

const DesktopBackend* startGlutDesktop(const DesktopHost*, const std::vector<std::string>&,
                                       std::string*)
{
    return &glutDesktopBackend;
}
