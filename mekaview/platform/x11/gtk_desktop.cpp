// The GTK 3 backend: the menu tree as GTK menus, the box as a GTK message
// dialog, the word dialog as a GTK dialog with a hidden entry. GTK runs on
// its X11 backend, on the same display as the GLUT window, also in a
// Wayland session (through Xwayland): a Wayland pop-up needs a parent
// surface of GTK's own, which the GLUT window is not.
#include <GL/glx.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/desktop_backend.h"
#include "gtk_desktop.h"
#include "gtk_font_coverage.h"

// What the backend keeps between calls, never seen outside this file.
struct GtkState {
    const DesktopHost* host;
    guint turnSource;  // the program's next turn, while a menu or box is up
    // The GTK side of the tree, built on the first right click and kept for
    // the whole run, as the tree is built once by start-up.
    GtkWidget* rootMenu;
    int chosenMenu;
    int chosenValue;
    bool menuOpen;
    bool inMenuLoop;
    GtkWidget* upFront;    // the box or word dialog up, kept in front of the program's window
    Window programWindow;  // freeglut's window, watched from GDK's connection
    guint recallSource;
};
static GtkState gtk;

// A box with no owner window is what mekaview shows on purpose; GTK's
// note that it discourages this would only clutter the console.
static void filterGtkMessage(const gchar* domain, GLogLevelFlags level, const gchar* message,
                             gpointer data)
{
    if (message && std::strstr(message, "without a transient parent"))
        return;
    g_log_default_handler(domain, level, message, data);
}

static void watchProgramWindow();

static const DesktopBackend* startGtk(const DesktopHost* host,
                                      const std::vector<std::string>& textsUtf8, std::string* cause)
{
    gtk.host = host;
    // Keep the C locale the rest of the program runs in.
    gtk_disable_setlocale();
    gdk_set_allowed_backends("x11");
    if (!gtk_init_check(nullptr, nullptr)) {
        // GDK_BACKEND overrides the backend asked for above, and only x11
        // reaches the display the window is on.
        const char* backend = std::getenv("GDK_BACKEND");
        std::string why = backend ? std::string("GDK_BACKEND is ") + backend + "; unset it or make it x11"
                                  : std::string("it cannot open the X display");
        *cause = "GTK could not start (" + why + ")";
        return nullptr;
    }
    g_log_set_handler("Gtk", G_LOG_LEVEL_MESSAGE, filterGtkMessage, nullptr);
    watchProgramWindow();
    reportFontCoverage(textsUtf8);
    return &gtkDesktopBackend;
}

// ---- the program's loop, turning while GTK runs a nested loop ----

static gboolean turnOnce(gpointer animate);

static void scheduleTurn(bool animate, bool again)
{
    gpointer data = GINT_TO_POINTER(animate ? 1 : 0);
    // An idle step that ran wants the next frame as soon as GTK is idle, as
    // GLUT's own loop calls it; otherwise poll the window's events.
    gtk.turnSource = again ? g_idle_add(turnOnce, data) : g_timeout_add(10, turnOnce, data);
}

static gboolean turnOnce(gpointer animate)
{
    gtk.turnSource = 0;
    bool again = gtk.host->turnLoopWhileModal(animate != nullptr);
    scheduleTurn(animate != nullptr, again);
    return G_SOURCE_REMOVE;
}

static void startTurning(bool animate)
{
    scheduleTurn(animate, animate);
}

static void stopTurning()
{
    if (gtk.turnSource)
        g_source_remove(gtk.turnSource);
    gtk.turnSource = 0;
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

// ---- a box in front of the program's window, with the keyboard ----

// GTK saw none of the events that asked for a box (freeglut got them), so
// the user time a window manager weighs against focus stealing is asked of
// the X server: its time now, at or just after the event's.
static guint32 serverTime(GtkWidget* window)
{
    gtk_widget_realize(window);
    return gdk_x11_get_server_time(gtk_widget_get_window(window));
}

// Maps the window with that time as its _NET_WM_USER_TIME, or, mapped,
// raises it and asks for the keyboard with it (_NET_ACTIVE_WINDOW, or the
// focus set at once where no window manager runs).
static void bringToFront(GtkWidget* window)
{
    guint32 time = serverTime(window);
    gdk_x11_window_set_user_time(gtk_widget_get_window(window), time);
    gtk_window_present_with_time(GTK_WINDOW(window), time);
}

// Once mapped, asked again: with no window manager nothing else gives it
// the keyboard.
static gboolean onBoxMapped(GtkWidget* window, GdkEvent*, gpointer)
{
    bringToFront(window);
    return FALSE;
}

static gboolean recallOnce(gpointer)
{
    gtk.recallSource = 0;
    if (gtk.upFront)
        bringToFront(gtk.upFront);
    return G_SOURCE_REMOVE;
}

// The box has no owner window, so a window manager stacks it on its own:
// when the program's window gets the keyboard (a click on it, a restore
// after a minimise) or is mapped again, the box comes back in front.
static GdkFilterReturn onProgramWindowEvent(GdkXEvent* native, GdkEvent*, gpointer)
{
    const XEvent* event = static_cast<const XEvent*>(native);
    if (!gtk.upFront || !gtk.programWindow || event->xany.window != gtk.programWindow)
        return GDK_FILTER_CONTINUE;
    bool focused =
        event->type == FocusIn &&
        (event->xfocus.mode == NotifyNormal || event->xfocus.mode == NotifyWhileGrabbed) &&
        event->xfocus.detail != NotifyPointer && event->xfocus.detail != NotifyInferior;
    if ((focused || event->type == MapNotify) && !gtk.recallSource)
        gtk.recallSource = g_idle_add(recallOnce, nullptr);
    return GDK_FILTER_CONTINUE;
}

// freeglut's window is the current GLX drawable; GDK's own connection asks
// for its focus and map events beside freeglut's.
static void watchProgramWindow()
{
    GdkDisplay* display = gdk_display_get_default();
    gtk.programWindow = glXGetCurrentDrawable();
    if (!gtk.programWindow)
        return;
    gdk_x11_display_error_trap_push(display);
    XSelectInput(GDK_DISPLAY_XDISPLAY(display), gtk.programWindow,
                 FocusChangeMask | StructureNotifyMask);
    if (gdk_x11_display_error_trap_pop(display))
        gtk.programWindow = 0;
    gdk_window_add_filter(nullptr, onProgramWindowEvent, nullptr);
}

// A click or key the program's window dropped while the box is up.
static void recallGtkBox()
{
    if (gtk.upFront)
        bringToFront(gtk.upFront);
}

// Runs the dialog in front of the program's window until it answers.
static gint runInFront(GtkWidget* dialog)
{
    GtkWidget* before = gtk.upFront;
    gtk.upFront = dialog;
    g_signal_connect(dialog, "map-event", G_CALLBACK(onBoxMapped), nullptr);
    bringToFront(dialog);
    startTurning(false);
    gint response = gtk_dialog_run(GTK_DIALOG(dialog));
    stopTurning();
    gtk.upFront = before;
    return response;
}

// ---- the box ----

// A window manager cuts a title wider than the window's bar, with its
// buttons ("使…" under openbox, the boxes' texts being short): each box
// and dialog is at least as wide as its title in GTK's font, with room for
// a bar's icon and three buttons.
static void fitTitle(GtkWidget* window, const char* titleUtf8)
{
    PangoLayout* layout = gtk_widget_create_pango_layout(window, titleUtf8);
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    g_object_unref(layout);
    const int barButtons = 4 * height + 60;  // icon, three buttons, margins
    gtk_widget_set_size_request(window, 2 * width + barButtons, -1);
}

static void runGtkBox(const char* titleUtf8, const char* textUtf8)
{
    GtkWidget* dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_OTHER,
                                               GTK_BUTTONS_OK, "%s", textUtf8);
    gtk_window_set_title(GTK_WINDOW(dialog), titleUtf8);
    fitTitle(dialog, titleUtf8);
    gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
    runInFront(dialog);
    gtk_widget_destroy(dialog);
    drainEvents();
}

// ---- the word dialog ----

static WordDialog askGtkWord(const char* titleUtf8, const char* promptUtf8, char* bytes,
                             std::size_t capacity, std::size_t* length)
{
    GtkWidget* dialog =
        gtk_dialog_new_with_buttons(titleUtf8, nullptr, GTK_DIALOG_MODAL, "_Cancel",
                                    GTK_RESPONSE_CANCEL, "_OK", GTK_RESPONSE_OK, nullptr);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
    fitTitle(dialog, titleUtf8);
    gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
    GtkWidget* area = gtk_dialog_get_content_area(GTK_DIALOG(dialog));
    gtk_container_set_border_width(GTK_CONTAINER(area), 12);
    gtk_box_set_spacing(GTK_BOX(area), 6);
    GtkWidget* label = gtk_label_new(promptUtf8);
    gtk_label_set_xalign(GTK_LABEL(label), 0);
    GtkWidget* entry = gtk_entry_new();
    gtk_entry_set_visibility(GTK_ENTRY(entry), FALSE);
    gtk_entry_set_input_purpose(GTK_ENTRY(entry), GTK_INPUT_PURPOSE_PASSWORD);
    gtk_entry_set_activates_default(GTK_ENTRY(entry), TRUE);  // Return is OK
    gtk_box_pack_start(GTK_BOX(area), label, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(area), entry, FALSE, FALSE, 0);
    gtk_widget_show_all(area);
    gtk_widget_grab_focus(entry);

    gint response = runInFront(dialog);

    WordDialog answer = WordDialog::Cancelled;
    *length = 0;
    if (response == GTK_RESPONSE_OK) {
        GtkEntryBuffer* buffer = gtk_entry_get_buffer(GTK_ENTRY(entry));
        const char* text = gtk_entry_buffer_get_text(buffer);
        *length = gtk_entry_buffer_get_bytes(buffer);
        std::memcpy(bytes, text, *length < capacity ? *length : capacity);
        answer = WordDialog::Typed;
    }
    // GTK's entry buffer clears what it deletes, so nothing of the word
    // stays behind in its memory.
    gtk_entry_buffer_delete_text(gtk_entry_get_buffer(GTK_ENTRY(entry)), 0, -1);
    gtk_widget_destroy(dialog);
    drainEvents();
    return answer;
}

// ---- the pop-up menu ----

static const char* const menuIdKey = "mekaview-menu";
static const char* const valueKey = "mekaview-value";

static void onItemActivate(GtkMenuItem* item, gpointer)
{
    gtk.chosenMenu = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(item), menuIdKey));
    gtk.chosenValue = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(item), valueKey));
}

static void onMenuDeactivate(GtkMenuShell*, gpointer)
{
    if (!gtk.menuOpen)
        return;
    gtk.menuOpen = false;
    if (gtk.inMenuLoop)
        gtk_main_quit();
}

// Builds the GTK menu for menus[id - 1]. A submenu is built anew wherever
// it is used (a GTK widget has one parent), down to menuDepthLimit.
static GtkWidget* buildGtkMenu(const std::vector<MenuRecord>& menus, int id, int depth)
{
    GtkWidget* menu = gtk_menu_new();
    for (const MenuItemRecord& item : menus[id - 1].items) {
        if (item.subMenu && !showsSubMenu(menus, item, depth))
            continue;
        GtkWidget* widget = gtk_menu_item_new_with_label(item.labelUtf8.c_str());
        if (item.subMenu) {
            gtk_menu_item_set_submenu(GTK_MENU_ITEM(widget),
                                      buildGtkMenu(menus, item.subMenu, depth + 1));
        } else {
            g_object_set_data(G_OBJECT(widget), menuIdKey, GINT_TO_POINTER(id));
            g_object_set_data(G_OBJECT(widget), valueKey, GINT_TO_POINTER(item.value));
            g_signal_connect(widget, "activate", G_CALLBACK(onItemActivate), nullptr);
        }
        gtk_menu_shell_append(GTK_MENU_SHELL(menu), widget);
    }
    gtk_widget_show_all(menu);
    return menu;
}

// The GTK menus are built from the whole tree as it first opens.
static bool runGtkMenu(const std::vector<MenuRecord>& menus, int root, int* menuId, int* value)
{
    if (root < 1 || root > (int)menus.size())
        return false;
    if (!gtk.rootMenu) {
        gtk.rootMenu = buildGtkMenu(menus, root, 0);
        g_object_ref_sink(gtk.rootMenu);
        g_signal_connect(gtk.rootMenu, "deactivate", G_CALLBACK(onMenuDeactivate), nullptr);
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

    gtk.chosenMenu = gtk.chosenValue = 0;
    gtk.menuOpen = true;
    gtk_menu_popup_at_rect(GTK_MENU(gtk.rootMenu), rootWindow, &at, GDK_GRAVITY_NORTH_WEST,
                           GDK_GRAVITY_NORTH_WEST, trigger);
    gdk_event_free(trigger);
    // If the menu could not grab the pointer it is not shown and no
    // deactivate will come: do not wait for one then.
    if (gtk.menuOpen && gtk_widget_get_visible(gtk.rootMenu)) {
        gtk.inMenuLoop = true;
        startTurning(true);
        gtk_main();
        stopTurning();
        gtk.inMenuLoop = false;
    }
    gtk.menuOpen = false;
    drainEvents();

    if (gtk.chosenMenu < 1)
        return false;
    *menuId = gtk.chosenMenu;
    *value = gtk.chosenValue;
    return true;
}

const DesktopBackend gtkDesktopBackend = {"GTK",     runGtkMenu, nullptr,
                                          runGtkBox, askGtkWord, recallGtkBox};

// The module's one export: the program opens it on first use, so that
// start-up pays for none of GTK's libraries.
extern "C" __attribute__((visibility("default"))) const DesktopBackend*
mekaviewStartGtkDesktop(const DesktopHost* host, const std::vector<std::string>& textsUtf8,
                        std::string* cause)
{
    return startGtk(host, textsUtf8, cause);
}
