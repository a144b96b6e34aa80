#include "texture_images.h"

#include <cstdio>
#include <cstring>

#include "base/warn.h"
#include "regular_file.h"

static unsigned char buttonPixels[buttonWidth * buttonHeight * 3];
static unsigned char footPixels[footWidth * footHeight * 3];
static unsigned char gunPixels[gunWidth * gunHeight * 3];
static unsigned char winPixels[winWidth * winHeight * 3];

TextureImage buttonImage = {"button.raw", buttonWidth, buttonHeight, buttonPixels};
TextureImage footImage = {"foot.raw", footWidth, footHeight, footPixels};
TextureImage gunImage = {"gun.raw", gunWidth, gunHeight, gunPixels};
TextureImage winImage = {"win.raw", winWidth, winHeight, winPixels};

std::size_t loadTextureImage(TextureImage& image, const char* path)
{
    const std::size_t want = imageBytes(image);
    std::memset(image.pixels, 0, want);

    const char* why = "";
    FILE* file = openRegularFile(path, &why);
    if (!file) {
        warn("%s: cannot read (%s); read 0 of %zu bytes, image left black", path, why, want);
        return 0;
    }
    std::size_t got = std::fread(image.pixels, 1, want, file);
    bool failed = std::ferror(file);
    std::fclose(file);
    if (got < want)
        warn("%s: %s; read %zu of %zu bytes, rest left black", path,
             failed ? "read error" : "file too short", got, want);
    return got;
}

void loadTextureImages()
{
    TextureImage* images[] = {&buttonImage, &footImage, &gunImage, &winImage};
    for (TextureImage* image : images)
        loadTextureImage(*image, image->fileName);
}
