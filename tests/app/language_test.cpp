// The language asked for, as the desktop shows it: none (the program's own
// texts), English, and one with no catalogue (the program's own and one
// line). Each case runs in a process of its own (the tree is built once):
// the menus are built, then their labels are read back from the desktop
// (GTK's menu while it is up; in the build without GTK, what freeglut's
// menus were given) and one box's text as it is shown (GTK's dialog, or
// freeglut's box printed on stderr).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/menus.h"
#include "app/texts.h"
#include "language_cases.h"
#include "platform/desktop.h"
#include "platform/message_box.h"
#include "platform/popup_menu.h"
#include "platform/translation.h"

#ifdef LANGUAGE_TEST_GTK
#include <gtk/gtk.h>

#include "platform/desktop_backend.h"
#include "platform/x11/gtk_desktop.h"
#endif

namespace {

struct Shown {
    std::vector<std::string> mainMenu, modes;  // the labels
    std::string boxTitle, boxText;
};

#ifdef LANGUAGE_TEST_GTK
Shown shown;

std::vector<std::string> labelsOf(GtkWidget* menu, GtkWidget** firstSub)
{
    std::vector<std::string> labels;
    GList* children = gtk_container_get_children(GTK_CONTAINER(menu));
    for (GList* c = children; c; c = c->next) {
        labels.push_back(gtk_menu_item_get_label(GTK_MENU_ITEM(c->data)));
        if (firstSub && !*firstSub)
            *firstSub = gtk_menu_item_get_submenu(GTK_MENU_ITEM(c->data));
    }
    g_list_free(children);
    return labels;
}

// Inside the menu's loop: the labels of the menu up and of its first
// submenu, then the menu closed.
gboolean readMenu(gpointer)
{
    GtkWidget* menu = gtk_grab_get_current();
    if (menu && GTK_IS_MENU_SHELL(menu)) {
        GtkWidget* modes = nullptr;
        shown.mainMenu = labelsOf(menu, &modes);
        if (modes)
            shown.modes = labelsOf(modes, nullptr);
        gtk_menu_shell_deactivate(GTK_MENU_SHELL(menu));
    }
    return G_SOURCE_REMOVE;
}

// Inside the box's loop: its title and text, then OK.
gboolean readBox(gpointer)
{
    GList* windows = gtk_window_list_toplevels();
    for (GList* w = windows; w; w = w->next) {
        if (!GTK_IS_MESSAGE_DIALOG(w->data) || !gtk_widget_get_visible(GTK_WIDGET(w->data)))
            continue;
        shown.boxTitle = gtk_window_get_title(GTK_WINDOW(w->data));
        gchar* text = nullptr;
        g_object_get(w->data, "text", &text, nullptr);
        shown.boxText = text ? text : "";
        g_free(text);
        gtk_dialog_response(GTK_DIALOG(w->data), GTK_RESPONSE_OK);
    }
    g_list_free(windows);
    return G_SOURCE_REMOVE;
}

Shown readDesktop()
{
    static const DesktopStart gtkStart = {mekaviewStartGtkDesktop, true};
    desktopUseStart(&gtkStart);
    EXPECT_EQ(desktopBackend(), &gtkDesktopBackend);
    g_timeout_add(300, readMenu, nullptr);
    int menuId = 0, value = 0;
    gtkDesktopBackend.runMenu(menusCreated(), rightButtonMenu(), &menuId, &value);
    g_timeout_add(300, readBox, nullptr);
    showMessageBox(boxTitle, aboutText());
    return shown;
}
#else
std::vector<std::string> labelsOf(int menu)
{
    std::vector<std::string> labels;
    for (const MenuItemRecord& item : menusCreated()[menu - 1].items)
        labels.push_back(item.labelUtf8);
    return labels;
}

Shown readDesktop()
{
    Shown seen;
    seen.mainMenu = labelsOf(rightButtonMenu());
    seen.modes = labelsOf(menusCreated()[rightButtonMenu() - 1].items[0].subMenu);
    testing::internal::CaptureStderr();
    showMessageBox(boxTitle, aboutText());
    std::string printed = testing::internal::GetCapturedStderr();
    std::size_t close = printed.find("]\n");
    if (printed.size() > 2 && printed[0] == '[' && close != std::string::npos) {
        seen.boxTitle = printed.substr(1, close - 1);
        seen.boxText = printed.substr(close + 2, printed.size() - close - 3);
    }
    return seen;
}
#endif

void expectShown(const LanguageCase& c)
{
    // In the C locale, where gettext itself translates nothing.
    setenv("LC_ALL", "C", 1);
    testing::internal::CaptureStderr();
    askForLanguage(c, CATALOGUE_FOLDER);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line);
    EXPECT_STREQ(shownLanguage(), c.tag);

    buildMenus();
    desktopSetTexts(everyText());
    Shown seen = readDesktop();
    EXPECT_EQ(seen.mainMenu, c.mainMenu);
    EXPECT_EQ(seen.modes, c.modes);
    EXPECT_EQ(seen.boxTitle, c.title);
    EXPECT_EQ(seen.boxText, c.about);
}

TEST(Language, None)
{
    expectShown(languageCases[0]);
}

TEST(Language, English)
{
    expectShown(languageCases[1]);
}

TEST(Language, Unknown)
{
    expectShown(languageCases[2]);
}

}  // namespace
