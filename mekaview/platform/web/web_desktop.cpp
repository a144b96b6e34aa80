// The page's desktop: the pop-up menu as HTML at the pointer, boxes and the
// word dialog as <dialog>s (web_desktop.js), modal: nothing reaches the
// program's canvas while one is up. Meanwhile the loop is turned from here
// once per animation frame of the browser, awaited under Asyncify.
#include <emscripten.h>

#include <cstdio>
#include <string>

#include "platform/desktop_backend.h"
#include "platform/text_encoding.h"
#include "platform/translation.h"

// What the backend keeps between calls, never seen outside this file.
struct WebState {
    const DesktopHost* host;
};
static WebState web;

EM_JS(void, jsOpenMenu, (const char* treeJson, int root),
      { mekaDesktop.openMenu(Module, JSON.parse(UTF8ToString(treeJson)), root); });
EM_JS(void, jsOpenBox, (const char* title, const char* text),
      { mekaDesktop.openBox(Module, UTF8ToString(title), UTF8ToString(text)); });
// One animation frame, or less if the menu or box closes first; true once
// it is closed.
EM_ASYNC_JS(int, jsTurn, (), { return await mekaDesktop.turn(); });
EM_JS(int, jsMenuChoice, (int* menuId, int* value), { return mekaDesktop.choice(menuId, value); });
EM_JS(void, jsOpenWordDialog, (const char* title, const char* prompt),
      { mekaDesktop.openWordDialog(Module, UTF8ToString(title), UTF8ToString(prompt)); });
// The language of the texts shown (a BCP 47 tag), for the elements' lang.
EM_JS(void, jsSetLanguage, (const char* tag), { mekaDesktop.lang = UTF8ToString(tag); });
EM_JS(int, jsTakeWord, (char* bytes, std::size_t capacity, std::size_t* length),
      { return mekaDesktop.takeWord(bytes, capacity, length); });

static void appendJsonString(std::string& out, const std::string& text)
{
    out += '"';
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += (char)c;
        } else if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else {
            out += (char)c;
        }
    }
    out += '"';
}

// [[{"label": ..., "own": ..., "value": v, "sub": id}, ...], ...]: menu id
// n at n - 1; "own" is the program's own label, whatever the language.
static std::string treeJson(const std::vector<MenuRecord>& menus)
{
    std::string out = "[";
    for (std::size_t m = 0; m < menus.size(); m++) {
        out += m ? ",[" : "[";
        for (std::size_t i = 0; i < menus[m].items.size(); i++) {
            const MenuItemRecord& item = menus[m].items[i];
            out += i ? ",{\"label\":" : "{\"label\":";
            appendJsonString(out, item.labelUtf8);
            out += ",\"own\":";
            appendJsonString(out, big5ToUtf8(item.label.c_str()));
            out += ",\"value\":" + std::to_string(item.value) +
                   ",\"sub\":" + std::to_string(item.subMenu) + "}";
        }
        out += "]";
    }
    return out + "]";
}

// The menu is made from the whole tree each time it opens.
static bool runWebMenu(const std::vector<MenuRecord>& menus, int root, int* menuId, int* value)
{
    jsOpenMenu(treeJson(menus).c_str(), root);
    // The animation goes on under the menu, one step a frame.
    do
        web.host->turnLoopWhileModal(true);
    while (!jsTurn());
    return jsMenuChoice(menuId, value) != 0;
}

static void runWebBox(const char* titleUtf8, const char* textUtf8)
{
    jsOpenBox(titleUtf8, textUtf8);
    do
        web.host->turnLoopWhileModal(false);
    while (!jsTurn());
}

// The dialog is titled as the desktops' is; its field is labelled by the
// prompt.
static WordDialog askWebWord(const char* titleUtf8, const char* promptUtf8, char* bytes,
                             std::size_t capacity, std::size_t* length)
{
    jsOpenWordDialog(titleUtf8, promptUtf8);
    do
        web.host->turnLoopWhileModal(false);
    while (!jsTurn());
    return jsTakeWord(bytes, capacity, length) ? WordDialog::Typed : WordDialog::Cancelled;
}

// The page's boxes are in the page itself, over the canvas.
static const DesktopBackend webDesktopBackend = {"page",    runWebMenu, nullptr,
                                                 runWebBox, askWebWord, noRecall};

static const DesktopBackend* startWeb(const DesktopHost* host, const std::vector<std::string>&,
                                      std::string*)
{
    web.host = host;
    jsSetLanguage(shownLanguage());
    return &webDesktopBackend;
}

// The page has no other desktop layer to prefer; started at the first
// right click or box.
DesktopStart primaryDesktopStart()
{
    return {startWeb, true};
}
