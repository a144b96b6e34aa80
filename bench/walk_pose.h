// A pose from the middle of the walk, for the frame benchmarks.
#pragma once

// The walk's first pose followed by 50 frames of the walk.
void setMidWalkPose();
