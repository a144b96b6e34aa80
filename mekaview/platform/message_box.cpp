#include "message_box.h"

#include <cstdio>

#include "text_encoding.h"
#if MEKAVIEW_WITH_GTK
#include "gtk_desktop.h"
#endif

static MessageBoxHook boxHook;
static std::vector<std::string> boxTexts;

void setMessageBoxHook(MessageBoxHook hook)
{
    boxHook = hook;
}

void noteBoxText(const char* big5Text)
{
    if (big5Text)
        boxTexts.push_back(big5Text);
}

const std::vector<std::string>& notedBoxTexts()
{
    return boxTexts;
}

void showMessageBox(const char* big5Title, const char* big5Text)
{
    const char* title = big5ToUtf8(big5Title);
    const char* text = big5ToUtf8(big5Text);
    if (boxHook) {
        boxHook(title, text);
        return;
    }
#if MEKAVIEW_WITH_GTK
    if (desktopStart()) {
        desktopRunMessageBox(title, text);
        return;
    }
#endif
    std::fprintf(stderr, "[%s]\n%s\n", title, text);
    std::fflush(stderr);
}
