// Ties the buffer swap to the display's refresh, so a running animation
// draws at the display's rate instead of as fast as the GL can go.
#pragma once

// Asks for a swap interval of 1 on the current window, through
// GLX_EXT_swap_control or else GLX_MESA_swap_control; does nothing where
// the GL offers neither (or there is no current context). Call once, right
// after the window is created.
void requestVsync();
