// The real GTK side: the fonts cover every text, and the message box is a
// modal GTK dialog with the title, the text and one OK button, gone once
// the call returns.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include "app/menus.h"
#include "app/texts.h"
#include "platform/font_coverage.h"
#include "platform/gtk_desktop.h"
#include "platform/message_box.h"
#include "platform/text_encoding.h"

namespace {

TEST(GtkDesktop, InstalledFontsShowEveryLabelAndText)
{
    buildMenus();
    ASSERT_TRUE(desktopStart());
    EXPECT_EQ(uncoveredCharacters(), "");
}

struct SeenDialog {
    bool found = false;
    std::string title;
    std::string text;
    bool modal = false;
    bool transient = true;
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

TEST(GtkDesktop, MessageBoxIsAModalDialogWithOneOkButton)
{
    ASSERT_TRUE(desktopStart());
    setMessageBoxHook(nullptr);
    g_timeout_add(300, answerDialog, nullptr);
    showHelpBox(aboutText());
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.title, "使用說明");
    EXPECT_EQ(seen.text, big5ToUtf8(aboutText()));
    EXPECT_TRUE(seen.modal);
    EXPECT_FALSE(seen.transient);  // no owner window
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_EQ(seen.buttonLabel, "_OK");
    EXPECT_TRUE(seen.okButton);
    EXPECT_EQ(visibleToplevels(), 0);  // gone before the call returned
}

}  // namespace
