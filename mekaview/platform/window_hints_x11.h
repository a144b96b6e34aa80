// What the window manager is told about the main window under X11.
#pragma once

// On the current GLUT window (the X window of the current GLX drawable):
// a size fixed at width x height (minimum = maximum in WM_NORMAL_HINTS,
// so maximising or tiling cannot cut the fixed viewports off) and the
// WM_CLASS instance and class names a desktop groups and names it by.
// Does nothing without a current GLX drawable. Call right after the window
// is created.
void setFixedSizeAndClass(int width, int height, const char* instance, const char* className);
