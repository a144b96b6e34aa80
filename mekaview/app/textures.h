// The four texture images: headerless RGB rasters of fixed size, read once
// at start-up from the working directory and uploaded by the drawers.
#pragma once

#include <cstddef>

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

extern TextureImage buttonImage;  // "button.raw",  64 x  64, the pelvis ball
extern TextureImage footImage;    // "foot.raw",   128 x 256, the shin of leg 1
extern TextureImage gunImage;     // "gun.raw",     32 x  64, the gun barrels
extern TextureImage winImage;     // "win.raw",    128 x  64, the inner wing panels

// Fills image from the file at path: at most imageBytes(image) bytes, the
// rest of the buffer is zeroed. Only regular files are read, so a FIFO or a
// device cannot block start-up. A file that cannot be opened or is shorter
// than the image gets one line on stderr. Returns the bytes read.
std::size_t loadTextureImage(TextureImage& image, const char* path);

// Reads the four images from the working directory, in the fixed order.
void loadTextureImages();
