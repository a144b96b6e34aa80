// A shown frame is tied to the display's refresh by the buffer swap, and
// one idle step is one frame. A window that is not shown (unmapped,
// minimised) draws nothing and swaps nothing, and the idle steps would run
// as fast as the loop turns: those steps are paced at the display's
// refresh here instead, so an animation goes on at the rate it has on
// screen, at little cost. A frame that is drawn gets no wait.
#pragma once

// The display callback has drawn a frame.
void idleFrameDrawn();

// Before each idle step: when no frame was drawn since the last step,
// waits until one refresh period after it.
void paceIdleStep();

// The refresh rate of the display the current window is on, in Hz, or 0
// where the window system cannot tell. One file per platform
// (glx_refresh_rate.cpp, win32_refresh_rate.cpp).
double displayRefreshRate();
