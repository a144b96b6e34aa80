#include "popup_menu.h"

#include "desktop.h"
#include "desktop_backend.h"
#include "translation.h"

// The tree, built once by start-up and read by the backends.
struct MenuTree {
    std::vector<MenuRecord> menus;
    int current;
    int attached;
    const DesktopBackend* attachedTo;  // the backend that was given the attached menu
};
static MenuTree tree;

const std::vector<MenuRecord>& menusCreated()
{
    return tree.menus;
}

int rightButtonMenu()
{
    return tree.attached;
}

static bool known(int id)
{
    return id >= 1 && id <= (int)tree.menus.size();
}

// Whether the attached backend's own toolkit holds the right button
// (freeglut's menu, which runs itself).
static bool toolkitHoldsButton()
{
    return tree.attachedTo && tree.attachedTo->attachMenus;
}

// The tree grew: a toolkit that holds the button gets it again, as GLUT's
// menus take items after they are attached.
static void treeGrew()
{
    if (toolkitHoldsButton())
        tree.attachedTo->attachMenus(tree.menus, tree.attached);
}

int menuCreate(MenuCallback callback)
{
    tree.menus.push_back({callback, {}});
    tree.current = (int)tree.menus.size();
    treeGrew();
    return tree.current;
}

void menuSetCurrent(int id)
{
    if (!known(id))
        return;
    tree.current = id;
}

static void addItem(const char* label, int value, int subMenu)
{
    const char* big5 = label ? label : "";
    tree.menus[tree.current - 1].items.push_back({big5, shownText(big5), value, subMenu});
    treeGrew();
}

void menuAddEntry(const char* label, int value)
{
    if (known(tree.current))
        addItem(label, value, 0);
}

void menuAddSubMenu(const char* label, int subMenuId)
{
    if (!known(tree.current) || !known(subMenuId) || subMenuId == tree.current)
        return;
    addItem(label, 0, subMenuId);
}

static void attachTo(const DesktopBackend* backend)
{
    tree.attachedTo = backend;
    if (backend->attachMenus)
        backend->attachMenus(tree.menus, tree.attached);
}

void menuAttachToRightButton()
{
    if (!known(tree.current))
        return;
    tree.attached = tree.current;
    if (const DesktopBackend* backend = desktopBackendSoFar())
        attachTo(backend);
    else
        tree.attachedTo = nullptr;  // the first release starts the backend
}

bool rightButtonOpensMenu()
{
    return tree.attached && !toolkitHoldsButton();
}

void openRightButtonMenu()
{
    const DesktopBackend* backend = desktopBackend();
    if (tree.attachedTo != backend)
        attachTo(backend);
    if (toolkitHoldsButton())
        return;  // freeglut's menu has the button, from the next click on
    int menuId = 0, value = 0;
    desktopBeginModal();
    bool chosen = backend->runMenu(tree.menus, tree.attached, &menuId, &value);
    desktopEndModal();
    if (chosen && known(menuId) && tree.menus[menuId - 1].callback)
        tree.menus[menuId - 1].callback(value);
}
