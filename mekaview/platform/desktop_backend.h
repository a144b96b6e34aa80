// How the pop-up menu tree and the modal box reach the desktop: a table of
// functions that one backend fills, in the manner of GLFW's platform
// table. One file per backend, chosen by CMake:
//
//   gtk_desktop.cpp     GTK 3 menus and dialogs (X11), in mekaview-gtk.so,
//                       which gtk_desktop_loader.cpp opens
//   glut_desktop.cpp    freeglut's own menus, boxes printed on stderr
//   win32_desktop.cpp   Win32 menus and MessageBoxW
//   web_desktop.cpp     HTML menus, <dialog> boxes and word dialog, in the
//                       browser
//
// The core (desktop.cpp) never includes a backend: it calls the start that
// primaryDesktopStart() names for this build, and uses the table that start
// returns, or the freeglut backend's when it returns none.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "menu_tree.h"

// What the core offers a backend. A table rather than plain calls because
// the GTK backend lives in mekaview-gtk.so, which cannot link back into the
// program: the core hands the module this table when it starts it.
struct DesktopHost {
    // One turn of the program's loop while a menu or a box is up: the GLUT
    // window's pending events are handled with keys and clicks dropped (an
    // expose is repainted, a close request ends the program) and, if
    // animate, the installed idle step runs once. True if an idle step ran:
    // call again as soon as the desktop is idle, as GLUT's loop would;
    // false: wait for events, or some 10 ms.
    bool (*turnLoopWhileModal)(bool animate);
};

// How a word dialog ended.
enum class WordDialog {
    Typed,      // OK (or Return): the entry's text was given
    Cancelled,  // Cancel, Escape or the dialog closed
    Absent,     // this backend has no such dialog (noWordDialog)
};

struct DesktopBackend {
    const char* name;

    // The menu comes one of two ways; a backend fills one of these two
    // entries and leaves the other nullptr.
    //
    // runMenu: the core opens it at the right button's release. Pops up
    // menus[root - 1] with its submenus at the pointer, built from the
    // whole tree, and returns when it closes: true with the chosen entry's
    // menu id and value. Keeps calling host->turnLoopWhileModal(true)
    // meanwhile.
    bool (*runMenu)(const std::vector<MenuRecord>& menus, int root, int* menuId, int* value);

    // attachMenus: the toolkit's own menu takes the right button
    // (freeglut's) and runs itself. Gives it the whole tree, menus[root - 1]
    // on the button: when the tree is attached, or at the first right click
    // if this backend started after that (the menu then opens from the
    // next click on); and again each time the tree grows after it was
    // attached, as the submenus are filled after the main menu is.
    void (*attachMenus)(const std::vector<MenuRecord>& menus, int root);

    // A modal box with the title, the text and one OK button, owned by no
    // window, in front of the program's window with the keyboard (but above
    // no other program's); calls host->turnLoopWhileModal(false) while it is
    // up and returns once dismissed.
    void (*runBox)(const char* titleUtf8, const char* textUtf8);

    // A modal dialog with the title, the prompt, an entry that hides what is
    // typed, OK and Cancel, in front of the program's window like the box;
    // calls host->turnLoopWhileModal(false) while it is up. Typed: the
    // entry's text (UTF-8, no terminator) is in bytes, as far as capacity
    // holds it, and *length is its whole length, which may be more. The
    // entry is wiped before it returns, whatever the answer.
    WordDialog (*askWord)(const char* titleUtf8, const char* promptUtf8, char* bytes,
                          std::size_t capacity, std::size_t* length);

    // A click or a key reached the program's window while a box or the word
    // dialog is up (and was dropped there): the box comes back in front of
    // the window with the keyboard. Nothing where none is up, or where the
    // box cannot go behind the window (noRecall).
    void (*recallBox)();
};

// Starts a backend, once, with every menu label and box text the program
// may show (for a check that the fonts can show them): the table to use,
// or nullptr when it cannot run here, with cause set to why, as one phrase
// ("GTK could not start (...)"); the core says what happens instead.
using DesktopStartFunction = const DesktopBackend* (*)(const DesktopHost* host,
                                                       const std::vector<std::string>& textsUtf8,
                                                       std::string* cause);

struct DesktopStart {
    DesktopStartFunction start;
    // True: started at the first right click or box (GTK, so that start-up
    // pays for none of its libraries). False: when the tree is attached to
    // the right button, as freeglut's own menu must hold the button before
    // the first click.
    bool atFirstUse;
};

// The backend this build prefers. Defined by exactly one file per build.
DesktopStart primaryDesktopStart();

// freeglut's menus and boxes on stderr: always there, the fallback.
extern const DesktopBackend glutDesktopBackend;
const DesktopBackend* startGlutDesktop(const DesktopHost* host,
                                       const std::vector<std::string>& textsUtf8,
                                       std::string* cause);

// The freeglut menu made for menu id, or 0 (read by the tests).
int glutMenuOf(int id);

// recallBox of a backend whose boxes never go behind the program's window.
inline void noRecall() {}

// askWord of a backend with no word dialog: the console reads the word.
inline WordDialog noWordDialog(const char*, const char*, char*, std::size_t, std::size_t*)
{
    return WordDialog::Absent;
}
