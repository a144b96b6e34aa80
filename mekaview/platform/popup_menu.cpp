#include "popup_menu.h"

#include <GL/freeglut.h>

#include "text_encoding.h"
#if MEKAVIEW_WITH_GTK
#include "gtk_desktop.h"
#endif

static std::vector<MenuRecord> menus;
static int currentMenu;
static int attachedMenu;
static void (*mouseCallback)(int, int, int, int);

const std::vector<MenuRecord>& menusCreated()
{
    return menus;
}

int rightButtonMenu()
{
    return attachedMenu;
}

static MenuRecord* current()
{
    if (currentMenu < 1 || currentMenu > (int)menus.size())
        return nullptr;
    return &menus[currentMenu - 1];
}

// freeglut's menus, made from the records: at once in a build without GTK,
// and only if GTK cannot start in a build with it. freeglut draws labels in
// a Latin-1 bitmap font, so the Chinese text is not readable there.
static void addGlutItem(const MenuItemRecord& item)
{
    const char* label = big5ToUtf8(item.label.c_str());
    if (item.subMenu)
        glutAddSubMenu(label, menus[item.subMenu - 1].glutMenu);
    else
        glutAddMenuEntry(label, item.value);
}

#if MEKAVIEW_WITH_GTK
static void realiseGlutMenus()
{
    if (menus.empty() || menus[0].glutMenu)
        return;
    for (MenuRecord& menu : menus)
        menu.glutMenu = glutCreateMenu(menu.callback);
    for (MenuRecord& menu : menus) {
        glutSetMenu(menu.glutMenu);
        for (const MenuItemRecord& item : menu.items)
            addGlutItem(item);
    }
}
#endif

int menuCreate(MenuCallback callback)
{
    MenuRecord menu{callback, 0, {}};
#if !MEKAVIEW_WITH_GTK
    menu.glutMenu = glutCreateMenu(callback);
#endif
    menus.push_back(menu);
    currentMenu = (int)menus.size();
    return currentMenu;
}

void menuSetCurrent(int id)
{
    if (id < 1 || id > (int)menus.size())
        return;
    currentMenu = id;
#if !MEKAVIEW_WITH_GTK
    glutSetMenu(menus[id - 1].glutMenu);
#endif
}

void menuAddEntry(const char* label, int value)
{
    MenuRecord* menu = current();
    if (!menu)
        return;
    menu->items.push_back({label ? label : "", value, 0});
#if !MEKAVIEW_WITH_GTK
    addGlutItem(menu->items.back());
#endif
}

void menuAddSubMenu(const char* label, int subMenuId)
{
    MenuRecord* menu = current();
    if (!menu || subMenuId < 1 || subMenuId > (int)menus.size() || subMenuId == currentMenu)
        return;
    menu->items.push_back({label ? label : "", 0, subMenuId});
#if !MEKAVIEW_WITH_GTK
    addGlutItem(menu->items.back());
#endif
}

void menuAttachToRightButton()
{
    if (!current())
        return;
    attachedMenu = currentMenu;
#if !MEKAVIEW_WITH_GTK
    glutAttachMenu(GLUT_RIGHT_BUTTON);
#endif
}

#if MEKAVIEW_WITH_GTK
// The menu opens when the right button is released: opened on the press,
// it would lose its pointer grab to freeglut's implicit grab of the button.
static void openRightButtonMenu()
{
    if (!desktopStart()) {
        realiseGlutMenus();
        glutSetMenu(menus[attachedMenu - 1].glutMenu);
        glutAttachMenu(GLUT_RIGHT_BUTTON);
        return;
    }
    MenuRecord* chosenMenu = nullptr;
    int value = 0;
    if (desktopRunPopupMenu(menus, attachedMenu, &chosenMenu, &value) && chosenMenu->callback)
        chosenMenu->callback(value);
}

static void filterMouse(int button, int state, int x, int y)
{
    if (button == GLUT_RIGHT_BUTTON && attachedMenu) {
        if (state == GLUT_UP)
            openRightButtonMenu();
        return;
    }
    if (mouseCallback)
        mouseCallback(button, state, x, y);
}

void menuMouseFunc(void (*mouse)(int button, int state, int x, int y))
{
    mouseCallback = mouse;
    glutMouseFunc(filterMouse);
}
#else
void menuMouseFunc(void (*mouse)(int button, int state, int x, int y))
{
    // freeglut keeps the button a menu is attached to for itself.
    mouseCallback = mouse;
    glutMouseFunc(mouse);
}
#endif
