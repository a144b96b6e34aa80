// The four texture images: headerless RGB rasters of fixed size, read once
// at start-up (from the working directory, or else from the folder they are
// installed in) and uploaded by the drawers. The
// sizes are written here only; tools/make_textures.cpp draws the files to
// them.
#pragma once

#include <cstddef>
#include <string>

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

// The folder the images are installed in, found from the program's own
// path (share/mekaview from its bin/; on Windows the .exe's folder).
std::string installedTextureFolder();

// Fills image from its file in the working directory; where that cannot be
// opened, from installedFolder. A file found is used as it is (a short one
// gets its warning); one found in neither gets one line naming both
// folders and stays black. Returns the bytes read.
std::size_t findTextureImage(TextureImage& image, const std::string& installedFolder);

// Finds the four images, in the fixed order.
void loadTextureImages();
