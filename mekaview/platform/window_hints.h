// What the window system is told about the main window, one file per
// platform (window_hints_x11.cpp, window_hints_win32.cpp).
#pragma once

// On the current GLUT window: a size fixed at width x height, so that
// maximising or tiling cannot cut the fixed viewports off, and, where the
// window system names windows so (X11's WM_CLASS), the instance and class
// names a desktop groups and names it by, and, where the window system
// takes it from the window (X11's _NET_WM_ICON), the program's icon. Does
// nothing without a current window. Call right after the window is created.
void setFixedSizeAndClass(int width, int height, const char* instance, const char* className);
