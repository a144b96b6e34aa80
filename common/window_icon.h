// The program's icon, built in from data/icons by mekaview/platform/x11/x11_window_icon.cmake
// so that a run from the build folder shows it too. It is laid out as X11's
// _NET_WM_ICON: for each size its width, its height and then its pixels
// from the top row, each 0xAARRGGBB (not premultiplied) in one long.
#pragma once

extern const unsigned long windowIcon[];
extern const unsigned long windowIconLength;  // in longs
