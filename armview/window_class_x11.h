// The WM_CLASS of armview's window under X11, by which a desktop groups and
// names it, and its icon (_NET_WM_ICON).
#pragma once

// Sets instance and class names and the icon on the current GLUT window
// (the X window of the current GLX drawable); does nothing without one.
// Call right after the window is created.
void setWindowClass(const char* instance, const char* className);
