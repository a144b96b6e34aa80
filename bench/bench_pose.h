// The poses the frame benchmarks draw: the rest pose and one from the middle
// of the walk, each with the start-up settings (solid, smooth, textured).
#pragma once

enum Pose { restPose = 0, walkPose = 1 };

// "rest" or "walk", for the benchmark's name.
const char* poseName(int pose);

// Puts the robot in pose with the start-up settings.
void setPose(int pose);

// The walk's first pose followed by 50 frames of the walk.
void setMidWalkPose();
