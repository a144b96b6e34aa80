#include "popup_menu.h"

#include <GL/freeglut.h>

#include "desktop.h"
#include "desktop_backend.h"
#include "text_encoding.h"

static std::vector<MenuRecord> menus;
static int currentMenu;
static int attachedMenu;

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

// freeglut's menus, made from the records: as the tree is built where no
// other backend exists, and all at once if the backend cannot start.
// freeglut draws labels in a Latin-1 bitmap font, so the Chinese text is
// not readable there.
static void addGlutItem(const MenuItemRecord& item)
{
    if (item.subMenu)
        glutAddSubMenu(item.labelUtf8.c_str(), menus[item.subMenu - 1].glutMenu);
    else
        glutAddMenuEntry(item.labelUtf8.c_str(), item.value);
}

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

int menuCreate(MenuCallback callback)
{
    MenuRecord menu{callback, 0, {}};
    if (desktopUsesGlutMenus())
        menu.glutMenu = glutCreateMenu(callback);
    menus.push_back(menu);
    currentMenu = (int)menus.size();
    return currentMenu;
}

void menuSetCurrent(int id)
{
    if (id < 1 || id > (int)menus.size())
        return;
    currentMenu = id;
    if (menus[id - 1].glutMenu)
        glutSetMenu(menus[id - 1].glutMenu);
}

static void addItem(MenuRecord& menu, const char* label, int value, int subMenu)
{
    const char* big5 = label ? label : "";
    menu.items.push_back({big5, big5ToUtf8(big5), value, subMenu});
    if (menu.glutMenu)
        addGlutItem(menu.items.back());
}

void menuAddEntry(const char* label, int value)
{
    if (MenuRecord* menu = current())
        addItem(*menu, label, value, 0);
}

void menuAddSubMenu(const char* label, int subMenuId)
{
    MenuRecord* menu = current();
    if (!menu || subMenuId < 1 || subMenuId > (int)menus.size() || subMenuId == currentMenu)
        return;
    addItem(*menu, label, 0, subMenuId);
}

// The right button's release: the backend's menu, then the chosen entry's
// callback once the menu has closed.
static void openRightButtonMenu()
{
    const DesktopBackend* backend = desktopBackend();
    if (!backend->runMenu) {
        // The backend could not start: freeglut's menus from the next click on.
        desktopSetRightButtonHandler(nullptr);
        realiseGlutMenus();
        glutSetMenu(menus[attachedMenu - 1].glutMenu);
        glutAttachMenu(GLUT_RIGHT_BUTTON);
        return;
    }
    int menuId = 0, value = 0;
    desktopBeginModal();
    bool chosen = backend->runMenu(menus, attachedMenu, &menuId, &value);
    desktopEndModal();
    if (chosen && menuId >= 1 && menuId <= (int)menus.size() && menus[menuId - 1].callback)
        menus[menuId - 1].callback(value);
}

void menuAttachToRightButton()
{
    if (!current())
        return;
    attachedMenu = currentMenu;
    if (desktopUsesGlutMenus())
        glutAttachMenu(GLUT_RIGHT_BUTTON);
    else
        desktopSetRightButtonHandler(openRightButtonMenu);
}
