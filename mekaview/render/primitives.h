// Drawing helpers shared by the part drawers.
#pragma once

struct TextureImage;

// GLUT shapes drawn solid or wire as robot.solidMode says.
void switchedCube(double size);
void switchedSphere(double radius, int slices, int stacks);
void switchedDodecahedron();

// Only while robot.texturing is 1: upload image into the one bound texture
// object (unless it holds that image already, see texture_upload.h) and
// enable 2D texturing; textureOff disables it again.
void textureOn(const TextureImage& image);
void textureOff();
