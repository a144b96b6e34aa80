// The GTK backend against real GTK: the fonts cover every text; the box is a
// modal dialog with one OK button, owned by no window, kept above nothing,
// with the keyboard, taken back from the program's window; the
// program's loop keeps turning under the box and the menu; GTK's note about
// owner-less dialogs is kept off the console.
// gtest first: X11 defines names such as None and Bool as macros.
#include <gtest/gtest.h>

#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include "app/texts.h"
#include "gl_window.h"
#include "platform/desktop.h"
#include "platform/desktop_backend.h"
#include "platform/idle_loop.h"
#include "platform/message_box.h"
#include "platform/popup_menu.h"
#include "platform/text_encoding.h"
#include "platform/x11/gtk_desktop.h"
#include "platform/x11/gtk_font_coverage.h"

namespace {

const DesktopBackend* startGtk()
{
    static const DesktopStart gtkStart = {mekaviewStartGtkDesktop, true};
    desktopSetTexts(everyText());
    desktopUseStart(&gtkStart);
    return desktopBackend();
}

TEST(GtkDesktop, StartsOnX11AndTheFontsShowEveryLabelAndText)
{
    ASSERT_EQ(startGtk(), &gtkDesktopBackend);
    EXPECT_TRUE(GDK_IS_X11_DISPLAY(gdk_display_get_default()));
    std::vector<std::string> texts;
    for (const char* text : everyText())
        texts.push_back(big5ToUtf8(text));
    EXPECT_GT(texts.size(), 30u);
    EXPECT_EQ(uncoveredCharacters(texts), "");
    // The check itself can fail: a character no font has.
    EXPECT_EQ(uncoveredCharacters({"a\xf4\x8f\xbf\xbdz"}), "\xf4\x8f\xbf\xbd");
}

struct SeenDialog {
    bool found = false;
    std::string title;
    std::string text;
    bool modal = false;
    bool transient = true;
    bool above = false;
    int buttons = 0;
    std::string buttonLabel;
    bool okButton = false;
    unsigned long userTime = 0;
    bool focused = false;
};

SeenDialog seen;

// Every button anywhere in the dialog.
void countButtons(GtkWidget* widget, gpointer)
{
    if (GTK_IS_BUTTON(widget)) {
        seen.buttons++;
        const char* label = gtk_button_get_label(GTK_BUTTON(widget));
        seen.buttonLabel = label ? label : "";
    } else if (GTK_IS_CONTAINER(widget)) {
        gtk_container_forall(GTK_CONTAINER(widget), countButtons, nullptr);
    }
}

// Whether the window asks the window manager to keep it above the others.
bool asksToStayAbove(GtkWidget* widget)
{
    GdkWindow* window = gtk_widget_get_window(widget);
    if (!window)
        return false;
    Display* display = GDK_DISPLAY_XDISPLAY(gdk_window_get_display(window));
    Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    Atom above = XInternAtom(display, "_NET_WM_STATE_ABOVE", False);
    Atom type;
    int format;
    unsigned long count = 0, after;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(display, GDK_WINDOW_XID(window), state, 0, 64, False, XA_ATOM, &type,
                           &format, &count, &after, &data) == Success && data) {
        for (unsigned long i = 0; i < count; i++)
            found = found || ((Atom*)data)[i] == above;
        XFree(data);
    }
    return found;
}

// A CARDINAL property of an X window, or 0.
unsigned long cardinal(Display* display, Window window, const char* name)
{
    Atom type;
    int format;
    unsigned long count = 0, after, value = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1, False,
                           AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
        data) {
        if (count == 1 && format == 32)
            value = ((unsigned long*)data)[0];
        XFree(data);
    }
    return value;
}

// The user time the window manager is to weigh, on the window or on the
// window it names for it (_NET_WM_USER_TIME_WINDOW).
unsigned long userTimeOf(GtkWidget* widget)
{
    GdkWindow* window = gtk_widget_get_window(widget);
    Display* display = GDK_DISPLAY_XDISPLAY(gdk_window_get_display(window));
    Window xid = GDK_WINDOW_XID(window);
    unsigned long time = cardinal(display, xid, "_NET_WM_USER_TIME");
    Window other = cardinal(display, xid, "_NET_WM_USER_TIME_WINDOW");
    return time || !other ? time : cardinal(display, other, "_NET_WM_USER_TIME");
}

// Whether the keyboard is on the window or a window inside it.
bool hasKeyboard(GtkWidget* widget)
{
    GdkWindow* window = gtk_widget_get_window(widget);
    Display* display = GDK_DISPLAY_XDISPLAY(gdk_window_get_display(window));
    Window focus = 0, root, parent, *children = nullptr;
    int revert;
    unsigned int count;
    XGetInputFocus(display, &focus, &revert);
    while (focus && focus != PointerRoot && focus != GDK_WINDOW_XID(window)) {
        if (!XQueryTree(display, focus, &root, &parent, &children, &count))
            return false;
        if (children)
            XFree(children);
        focus = parent == root ? 0 : parent;
    }
    return focus == GDK_WINDOW_XID(window);
}

GtkWindow* dialogUp()
{
    GtkWindow* found = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* w = windows; w; w = w->next)
        if (GTK_IS_DIALOG(w->data) && gtk_widget_get_visible(GTK_WIDGET(w->data)))
            found = GTK_WINDOW(w->data);
    g_list_free(windows);
    return found;
}

// Runs inside gtk_dialog_run's loop: looks at the dialog, then presses OK.
gboolean answerDialog(gpointer)
{
    GList* windows = gtk_window_list_toplevels();
    for (GList* w = windows; w; w = w->next) {
        if (!GTK_IS_MESSAGE_DIALOG(w->data) || !gtk_widget_get_visible(GTK_WIDGET(w->data)))
            continue;
        GtkWindow* window = GTK_WINDOW(w->data);
        seen.found = true;
        seen.title = gtk_window_get_title(window);
        gchar* text = nullptr;
        g_object_get(window, "text", &text, nullptr);
        seen.text = text ? text : "";
        g_free(text);
        seen.modal = gtk_window_get_modal(window);
        seen.transient = gtk_window_get_transient_for(window) != nullptr;
        seen.above = asksToStayAbove(GTK_WIDGET(window));
        seen.userTime = userTimeOf(GTK_WIDGET(window));
        seen.focused = hasKeyboard(GTK_WIDGET(window));
        gtk_container_forall(GTK_CONTAINER(window), countButtons, nullptr);
        seen.okButton = gtk_dialog_get_widget_for_response(GTK_DIALOG(window), GTK_RESPONSE_OK) != nullptr;
        gtk_dialog_response(GTK_DIALOG(window), GTK_RESPONSE_OK);
    }
    g_list_free(windows);
    return G_SOURCE_REMOVE;
}

int visibleToplevels()
{
    int n = 0;
    GList* windows = gtk_window_list_toplevels();
    for (GList* w = windows; w; w = w->next)
        if (gtk_widget_get_visible(GTK_WIDGET(w->data)))
            n++;
    g_list_free(windows);
    return n;
}

int frames, idleSteps;
void countFrame()
{
    frames++;
    glutSwapBuffers();
}
void countIdleStep()
{
    idleSteps++;
    glutPostRedisplay();
}

TEST(GtkDesktop, TheBoxIsAModalOwnerlessDialogWithOneOkButtonThatTakesTheKeyboard)
{
    ASSERT_EQ(startGtk(), &gtkDesktopBackend);
    desktopDisplayFunc(countFrame);
    installIdleStep(countIdleStep);
    frames = idleSteps = 0;
    glutPostRedisplay();  // as an expose would

    g_timeout_add(300, answerDialog, nullptr);
    showMessageBox(boxTitle, aboutText());
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.title, "使用說明");
    EXPECT_EQ(seen.text, big5ToUtf8(aboutText()));
    EXPECT_TRUE(seen.modal);
    EXPECT_FALSE(seen.transient);  // no owner window
    EXPECT_FALSE(seen.above);      // not over other programs
    // Mapped with a user time, so that focus-stealing prevention lets it
    // have the keyboard, and given it where no window manager runs.
    EXPECT_GT(seen.userTime, 0u);
    EXPECT_TRUE(seen.focused);
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_EQ(seen.buttonLabel, "_OK");
    EXPECT_TRUE(seen.okButton);
    EXPECT_EQ(visibleToplevels(), 0);  // gone before the call returned

    // Under the box the window is repainted, but no animation advances.
    EXPECT_GE(frames, 1);
    EXPECT_EQ(idleSteps, 0);
    installIdleStep(nullptr);
}

// The program's window takes the keyboard while the box is up, as a window
// manager gives it on a click or a restore; then the box is looked at.
gboolean focusProgramWindow(gpointer)
{
    Display* display = glXGetCurrentDisplay();
    XSetInputFocus(display, glXGetCurrentDrawable(), RevertToParent, CurrentTime);
    XSync(display, False);
    return G_SOURCE_REMOVE;
}
gboolean lookAndAnswer(gpointer)
{
    GtkWindow* window = dialogUp();
    if (!window)
        return G_SOURCE_REMOVE;
    seen.found = true;
    seen.focused = hasKeyboard(GTK_WIDGET(window));
    gtk_dialog_response(GTK_DIALOG(window), GTK_RESPONSE_OK);
    return G_SOURCE_REMOVE;
}

TEST(GtkDesktop, TheBoxTakesTheKeyboardBackFromTheProgramsWindow)
{
    ASSERT_EQ(startGtk(), &gtkDesktopBackend);
    seen = SeenDialog();
    g_timeout_add(300, focusProgramWindow, nullptr);
    g_timeout_add(900, lookAndAnswer, nullptr);
    showMessageBox(boxTitle, aboutText());
    ASSERT_TRUE(seen.found);
    EXPECT_TRUE(seen.focused);
}

gboolean closeMenu(gpointer)
{
    // The menu that is up holds GTK's grab.
    GtkWidget* grabbed = gtk_grab_get_current();
    if (grabbed && GTK_IS_MENU_SHELL(grabbed))
        gtk_menu_shell_deactivate(GTK_MENU_SHELL(grabbed));
    return G_SOURCE_REMOVE;
}

void chosen(int) { ADD_FAILURE() << "nothing was chosen"; }

TEST(GtkDesktop, TheAnimationGoesOnWhileTheMenuIsUp)
{
    ASSERT_EQ(startGtk(), &gtkDesktopBackend);
    int root = menuCreate(chosen);
    menuAddEntry("\xbf\x4f\xa5\xfa\xb6\x7d", 1);  // 燈光開
    desktopDisplayFunc(countFrame);
    installIdleStep(countIdleStep);
    frames = idleSteps = 0;

    g_timeout_add(400, closeMenu, nullptr);
    int menuId = 0, value = 0;
    bool picked = gtkDesktopBackend.runMenu(menusCreated(), root, &menuId, &value);
    EXPECT_FALSE(picked);
    EXPECT_GT(idleSteps, 5);
    EXPECT_GT(frames, 5);
    installIdleStep(nullptr);
}

std::string stderrOf(void (*action)())
{
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
}

TEST(GtkDesktop, OnlyTheNoteAboutOwnerlessDialogsIsKeptOffTheConsole)
{
    ASSERT_EQ(startGtk(), &gtkDesktopBackend);
    EXPECT_EQ(stderrOf([] {
                  g_log("Gtk", G_LOG_LEVEL_MESSAGE,
                        "GtkDialog mapped without a transient parent. This is discouraged.");
              }),
              "");
    EXPECT_NE(stderrOf([] { g_log("Gtk", G_LOG_LEVEL_MESSAGE, "something else"); }).find("something else"),
              std::string::npos);
}

}  // namespace
