#include "gtk_desktop.h"

#include <cstdio>
#include <cstring>
#include <gtk/gtk.h>

#include "font_coverage.h"
#include "text_encoding.h"

static int gtkState;  // 0 not tried yet, 1 running, -1 failed

// A box with no owner window is what mekaview shows on purpose; GTK's
// note that it discourages this would only clutter the console.
static void filterGtkMessage(const gchar* domain, GLogLevelFlags level, const gchar* message,
                             gpointer data)
{
    if (message && std::strstr(message, "without a transient parent"))
        return;
    g_log_default_handler(domain, level, message, data);
}

bool desktopStart()
{
    if (gtkState == 0) {
        // Keep the C locale the rest of the program runs in.
        gtk_disable_setlocale();
        if (gtk_init_check(nullptr, nullptr)) {
            gtkState = 1;
            g_log_set_handler("Gtk", G_LOG_LEVEL_MESSAGE, filterGtkMessage, nullptr);
            reportFontCoverage();
        } else {
            gtkState = -1;
            std::fprintf(stderr,
                         "mekaview: GTK could not start (it cannot open the display); message boxes "
                         "are printed here, and the right button opens freeglut's menu from the "
                         "next click on, which cannot show Chinese labels\n");
        }
    }
    return gtkState == 1;
}

// Lets GTK finish what destroying or hiding a window queued, so that the
// window is gone from the screen before the caller goes on.
static void drainEvents()
{
    while (gtk_events_pending())
        gtk_main_iteration();
    gdk_display_sync(gdk_display_get_default());
    while (gtk_events_pending())
        gtk_main_iteration();
}

void desktopRunMessageBox(const char* titleUtf8, const char* textUtf8)
{
    GtkWidget* dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_OTHER,
                                               GTK_BUTTONS_OK, "%s", textUtf8);
    gtk_window_set_title(GTK_WINDOW(dialog), titleUtf8);
    gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
    gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
    drainEvents();
}

// ---- pop-up menu ----

struct ItemChoice {
    int menuId;  // 0: nothing chosen
    int value;
};

static ItemChoice chosen;
static bool menuOpen;
static bool inMenuLoop;

static void onItemActivate(GtkMenuItem*, gpointer data)
{
    chosen = *static_cast<ItemChoice*>(data);
}

static void onMenuDeactivate(GtkMenuShell*, gpointer)
{
    if (!menuOpen)
        return;
    menuOpen = false;
    if (inMenuLoop)
        gtk_main_quit();
}

// Builds the GTK menu for menus[id - 1]. A submenu is built anew wherever it
// is used (a GTK widget has one parent); depth bounds a tree that loops.
static GtkWidget* buildGtkMenu(std::vector<MenuRecord>& menus, int id, int depth)
{
    GtkWidget* menu = gtk_menu_new();
    MenuRecord& record = menus[id - 1];
    for (const MenuItemRecord& item : record.items) {
        GtkWidget* widget = gtk_menu_item_new_with_label(big5ToUtf8(item.label.c_str()));
        if (item.subMenu) {
            if (depth >= 8)
                continue;
            gtk_menu_item_set_submenu(GTK_MENU_ITEM(widget), buildGtkMenu(menus, item.subMenu, depth + 1));
        } else {
            // Lives as long as the menu, which is kept for the whole run.
            ItemChoice* choice = new ItemChoice{id, item.value};
            g_signal_connect(widget, "activate", G_CALLBACK(onItemActivate), choice);
        }
        gtk_menu_shell_append(GTK_MENU_SHELL(menu), widget);
    }
    gtk_widget_show_all(menu);
    return menu;
}

static std::size_t treeSize(const std::vector<MenuRecord>& menus)
{
    std::size_t n = menus.size();
    for (const MenuRecord& menu : menus)
        n += menu.items.size();
    return n;
}

bool desktopRunPopupMenu(std::vector<MenuRecord>& menus, int root, MenuRecord** chosenMenu,
                         int* chosenValue)
{
    static GtkWidget* rootMenu;
    static int builtRoot;
    static std::size_t builtSize;
    if (root < 1 || root > (int)menus.size())
        return false;
    // The tree is built once by start-up; build the GTK side once too.
    if (!rootMenu || builtRoot != root || builtSize != treeSize(menus)) {
        if (rootMenu) {
            gtk_widget_destroy(rootMenu);
            g_object_unref(rootMenu);
        }
        rootMenu = buildGtkMenu(menus, root, 0);
        g_object_ref_sink(rootMenu);
        g_signal_connect(rootMenu, "deactivate", G_CALLBACK(onMenuDeactivate), nullptr);
        builtRoot = root;
        builtSize = treeSize(menus);
    }

    GdkDisplay* display = gdk_display_get_default();
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
    GdkScreen* screen = nullptr;
    int x = 0, y = 0;
    gdk_device_get_position(pointer, &screen, &x, &y);
    if (!screen)
        screen = gdk_screen_get_default();
    GdkWindow* rootWindow = gdk_screen_get_root_window(screen);
    GdkRectangle at = {x, y, 1, 1};

    // GTK wants the event that opened a menu; the release came to freeglut,
    // so hand GTK one of its own with the same meaning.
    GdkEvent* trigger = gdk_event_new(GDK_BUTTON_RELEASE);
    trigger->button.window = GDK_WINDOW(g_object_ref(rootWindow));
    trigger->button.time = GDK_CURRENT_TIME;
    trigger->button.button = 3;
    trigger->button.x = trigger->button.x_root = x;
    trigger->button.y = trigger->button.y_root = y;
    gdk_event_set_device(trigger, pointer);

    chosen = {0, 0};
    menuOpen = true;
    gtk_menu_popup_at_rect(GTK_MENU(rootMenu), rootWindow, &at, GDK_GRAVITY_NORTH_WEST,
                           GDK_GRAVITY_NORTH_WEST, trigger);
    gdk_event_free(trigger);
    // If the menu could not grab the pointer it is not shown and no
    // deactivate will come: do not wait for one then.
    if (menuOpen && gtk_widget_get_visible(rootMenu)) {
        inMenuLoop = true;
        gtk_main();
        inMenuLoop = false;
    }
    menuOpen = false;
    drainEvents();

    if (chosen.menuId < 1 || chosen.menuId > (int)menus.size())
        return false;
    *chosenMenu = &menus[chosen.menuId - 1];
    *chosenValue = chosen.value;
    return true;
}
