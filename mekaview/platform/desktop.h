// The desktop layer as the program uses it: which backend shows the menus
// and boxes, the program's input callbacks (dropped while a menu or a box
// is up), and the loop that keeps turning meanwhile.
#pragma once

#include <vector>

struct DesktopBackend;

// Registers the GLUT keyboard, mouse and special-key callbacks. While a
// menu or a box is up their events are dropped, not queued for later. The
// right button belongs to the pop-up menu and never reaches mouse.
void desktopKeyboardFunc(void (*key)(unsigned char key, int x, int y));
void desktopMouseFunc(void (*mouse)(int button, int state, int x, int y));
void desktopSpecialFunc(void (*special)(int key, int x, int y));

// Who takes the right button's release instead of the mouse callback
// (nullptr: nobody, the button goes to freeglut or to the callback).
void desktopSetRightButtonHandler(void (*onRelease)());

// How the loop runs the installed idle step while a menu is up: step runs
// it once and says whether one was installed.
void desktopSetIdleRunner(bool (*step)());

// The backend in use: the build's primary one, or freeglut's if that is
// missing or could not start. Started on the first call.
const DesktopBackend* desktopBackend();

// Whether the tree is shown by freeglut's own menus from the start (no
// primary backend in this build), so they must be built as the tree is.
bool desktopUsesGlutMenus();

// Every label and text (Big5) the menus and boxes may show, handed to the
// backend when it starts, so that it can check its fonts show them all.
void desktopSetTexts(const std::vector<const char*>& big5Texts);

// For tests: use backend instead of the build's (nullptr: the build's).
void desktopUseBackend(const DesktopBackend* backend);

// Waits until fd has something to read (or its end, or an error), the
// loop turning meanwhile as under a box: no idle step, keys and clicks
// dropped, an expose repainted, a close request ends the program. False
// if a signal cut the wait short (look again, then call again). Without a
// window it only waits.
bool desktopWaitForInput(int fd);

// Runs a menu or box of the backend: input to the program's window is
// dropped from begin to end, and what was queued meanwhile too.
void desktopBeginModal();
void desktopEndModal();
