// Drawing helpers shared by the part drawers.
#pragma once

struct TextureImage;

// GLUT shapes drawn solid or wire as robot.solidMode says.
void switchedCube(double size);
void switchedSphere(double radius, int slices, int stacks);
void switchedDodecahedron();

// A red ball at a joint of an arm or a leg.
void drawJointBall(double radius);

// The upper arm or the thigh: a block of 8 x 16 x 8 in the given colour,
// hanging below the joint at the origin. Leaves the origin 24 lower, at the
// centre of the next joint.
void drawLimbSegment(float red, float green, float blue);

// Only while robot.texturing is 1: upload image into the one bound texture
// object (unless it holds that image already, see texture_upload.h) and
// enable 2D texturing; textureOff disables it again.
void textureOn(const TextureImage& image);
void textureOff();
