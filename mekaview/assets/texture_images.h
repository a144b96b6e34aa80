// The four texture images: headerless RGB rasters of fixed size, read once
// at start-up from the working directory and uploaded by the drawers. The
// sizes are written here only; tools/make_textures.cpp draws the files to
// them.
#pragma once

#include <cstddef>

// Width and height in pixels of each image.
constexpr int buttonWidth = 64, buttonHeight = 64;   // "button.raw", the pelvis ball
constexpr int footWidth = 128, footHeight = 256;     // "foot.raw", the shin of leg 1
constexpr int gunWidth = 32, gunHeight = 64;         // "gun.raw", the gun barrels
constexpr int winWidth = 128, winHeight = 64;        // "win.raw", the inner wing panels

struct TextureImage {
    const char* fileName;
    int width;
    int height;
    unsigned char* pixels;  // width * height * 3 bytes, row by row, RGB
};

inline std::size_t imageBytes(const TextureImage& image)
{
    return (std::size_t)image.width * image.height * 3;
}

extern TextureImage buttonImage;
extern TextureImage footImage;
extern TextureImage gunImage;
extern TextureImage winImage;

// Fills image from the file at path: at most imageBytes(image) bytes, the
// rest of the buffer is zeroed. Only regular files are read, so a FIFO or a
// device cannot block start-up. A file that cannot be opened or is shorter
// than the image gets one warning line. Returns the bytes read.
std::size_t loadTextureImage(TextureImage& image, const char* path);

// Reads the four images from the working directory, in the fixed order.
void loadTextureImages();
