// The part drawers, called by drawRobot in the frames it sets up.
#pragma once

// Body frame; returns with the matrix as found and culling enabled.
void drawTorso();
// Head frame; leaves the head turn on the matrix.
void drawHead();
// Shoulder frame of arm `side` (0 at +x, 1 at -x); leaves its transforms.
void drawArm(int side);
// Pelvis frame; returns with the matrix as found.
void drawPelvis();
// Hip frame of leg `side` (0 at +x, 1 at -x); leaves its transforms.
void drawLeg(int side);
