// The page's canvas has no window class.
#include "window_class_x11.h"

void setWindowClass(const char*, const char*) {}
