// The GTK backend against real GTK: the fonts cover every text; the box is a
// modal dialog with one OK button, owned by no window and kept above; the
// program's loop keeps turning under the box and the menu; GTK's note about
// owner-less dialogs is kept off the console.
// gtest first: X11 defines names such as None and Bool as macros.
#include <gtest/gtest.h>

#include <GL/freeglut.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include "app/texts.h"
#include "gl_window.h"
#include "platform/desktop.h"
#include "platform/desktop_backend.h"
#include "platform/x11/gtk_desktop.h"
#include "platform/x11/gtk_font_coverage.h"
#include "platform/message_box.h"
#include "platform/popup_menu.h"
#include "platform/text_encoding.h"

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
bool countIdleStep()
{
    idleSteps++;
    glutPostRedisplay();
    return true;
}

TEST(GtkDesktop, TheBoxIsAModalOwnerlessDialogKeptAboveWithOneOkButton)
{
    ASSERT_EQ(startGtk(), &gtkDesktopBackend);
    glutDisplayFunc(countFrame);
    desktopSetIdleRunner(countIdleStep);
    frames = idleSteps = 0;
    glutPostRedisplay();  // as an expose would

    g_timeout_add(300, answerDialog, nullptr);
    showMessageBox(boxTitle, aboutText());
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.title, "使用說明");
    EXPECT_EQ(seen.text, big5ToUtf8(aboutText()));
    EXPECT_TRUE(seen.modal);
    EXPECT_FALSE(seen.transient);  // no owner window
    EXPECT_TRUE(seen.above);
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_EQ(seen.buttonLabel, "_OK");
    EXPECT_TRUE(seen.okButton);
    EXPECT_EQ(visibleToplevels(), 0);  // gone before the call returned

    // Under the box the window is repainted, but no animation advances.
    EXPECT_GE(frames, 1);
    EXPECT_EQ(idleSteps, 0);
    desktopSetIdleRunner(nullptr);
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
    glutDisplayFunc(countFrame);
    desktopSetIdleRunner(countIdleStep);
    frames = idleSteps = 0;

    g_timeout_add(400, closeMenu, nullptr);
    int menuId = 0, value = 0;
    bool picked = gtkDesktopBackend.runMenu(menusCreated(), root, &menuId, &value);
    EXPECT_FALSE(picked);
    EXPECT_GT(idleSteps, 5);
    EXPECT_GT(frames, 5);
    desktopSetIdleRunner(nullptr);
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
