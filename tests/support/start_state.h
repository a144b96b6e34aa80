// Back to the state mekaview is in after start-up, for a test's set-up and
// tear-down, so that no test sees what an earlier one left.
#pragma once

// No idle step; the settings of start-up (solid, smooth, textured, and the
// GL switches the menus flip: depth test and lighting on, textures in
// MODULATE); the robot form in the rest pose at z 0; no fire blink, the
// fingers' cycles and every animation counter at zero.
void resetToStart();
