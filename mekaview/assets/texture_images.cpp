#include "texture_images.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/warn.h"

// For openRegularFile only, the one POSIX-specific step of the loader.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

static unsigned char buttonPixels[buttonWidth * buttonHeight * 3];
static unsigned char footPixels[footWidth * footHeight * 3];
static unsigned char gunPixels[gunWidth * gunHeight * 3];
static unsigned char winPixels[winWidth * winHeight * 3];

TextureImage buttonImage = {"button.raw", buttonWidth, buttonHeight, buttonPixels};
TextureImage footImage = {"foot.raw", footWidth, footHeight, footPixels};
TextureImage gunImage = {"gun.raw", gunWidth, gunHeight, gunPixels};
TextureImage winImage = {"win.raw", winWidth, winHeight, winPixels};

// Opens path for reading only if it is a regular file; otherwise sets why.
// O_NONBLOCK keeps the open itself from waiting on a FIFO with no writer.
// Everything system-specific of the loader is here, so another system
// replaces this function alone.
static FILE* openRegularFile(const char* path, const char** why)
{
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *why = std::strerror(errno);
        return nullptr;
    }
    struct stat st;
    if (fstat(fd, &st) != 0) {
        *why = std::strerror(errno);
        close(fd);
        return nullptr;
    }
    if (!S_ISREG(st.st_mode)) {
        *why = S_ISDIR(st.st_mode) ? "is a directory" : "not a regular file";
        close(fd);
        return nullptr;
    }
    FILE* file = fdopen(fd, "rb");
    if (!file) {
        *why = std::strerror(errno);
        close(fd);
    }
    return file;
}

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
