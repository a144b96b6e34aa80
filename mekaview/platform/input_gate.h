// The program's input callbacks, behind a gate: while a menu or a box is up
// their events are dropped, not queued for later, and the right button
// belongs to the pop-up menu.
#pragma once

// Registers the GLUT keyboard, mouse and special-key callbacks. The right
// button never reaches mouse once a menu is attached to it: its release
// opens the menu.
void desktopKeyboardFunc(void (*key)(unsigned char key, int x, int y));
void desktopMouseFunc(void (*mouse)(int button, int state, int x, int y));
void desktopSpecialFunc(void (*special)(int key, int x, int y));
