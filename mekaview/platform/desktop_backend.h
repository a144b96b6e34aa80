// How the pop-up menu tree and the modal box reach the desktop: a table of
// functions that one backend fills, in the manner of GLFW's platform
// table. One file per backend, chosen by CMake:
//
//   gtk_desktop.cpp     GTK 3 menus and dialogs (X11)
//   glut_desktop.cpp    freeglut's own menus, boxes printed on stderr
//   win32_desktop.cpp   Win32 menus and MessageBoxW
//   web_desktop.cpp     HTML menus and <dialog> boxes, in the browser
//
// The core (desktop.cpp) never includes a backend; it asks the one file
// that defines primaryDesktopBackend() for this build, and falls back to
// the freeglut backend when that one cannot start.
#pragma once

#include <string>
#include <vector>

#include "menu_tree.h"

// What the core offers a backend.
struct DesktopHost {
    // One turn of the program's loop while a menu or a box is up: the GLUT
    // window's pending events are handled with keys and clicks dropped (an
    // expose is repainted, a close request ends the program) and, if
    // animate, the installed idle step runs once. True if an idle step ran:
    // call again as soon as the desktop is idle, as GLUT's loop would;
    // false: wait for events, or some 10 ms.
    bool (*modalTurn)(bool animate);
};

struct DesktopBackend {
    const char* name;

    // Called once, on first use, with every menu label and box text the
    // program may show (for a check that the fonts can show them). False if
    // the backend cannot run here; it has then said why in one line.
    bool (*start)(const DesktopHost* host, const std::vector<std::string>* textsUtf8);

    // Pops up menus[root - 1] with its submenus at the pointer and returns
    // when it closes: true with the chosen entry's menu id and value. Keeps
    // calling host->modalTurn(true) meanwhile. nullptr: this backend shows
    // the tree with freeglut's own menus, attached to the right button.
    bool (*runMenu)(const std::vector<MenuRecord>& menus, int root, int* menuId, int* value);

    // A modal box with the title, the text and one OK button, owned by no
    // window and kept above the program's window; calls
    // host->modalTurn(false) while it is up and returns once dismissed.
    void (*runBox)(const char* titleUtf8, const char* textUtf8);
};

// The backend this build prefers (nullptr: none but freeglut's). Defined by
// exactly one file per build.
const DesktopBackend* primaryDesktopBackend();

// freeglut's menus and boxes on stderr: always there, the fallback.
extern const DesktopBackend glutDesktopBackend;
