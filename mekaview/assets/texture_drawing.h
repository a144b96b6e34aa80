// The four texture images, drawn procedurally at the sizes the program
// reads (texture_images.h) as the bytes of their files: headerless RGB
// rasters, row by row, first row at t = 0. The images are modulated by the
// part colours, so they are mostly light:
//   button.raw  a round emblem for the pelvis ball
//   foot.raw    armour plating for the shin
//   gun.raw     barrel bands
//   win.raw     a wing panel
// tools/make_textures writes them into a build's bin/; the page's programs
// write them into their working folder at start (web_texture_files.cpp).
#pragma once

#include <vector>

struct DrawnTexture {
    const char* fileName;
    std::vector<unsigned char> bytes;
};

// The four images, in the order button, foot, gun, win; the same bytes on
// every build.
std::vector<DrawnTexture> drawTextures();
