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
