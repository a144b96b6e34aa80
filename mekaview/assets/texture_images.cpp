/*
 * Fills four static pixel buffers from raw files, trying the working directory first and the
 * installed folder second. loadTextureImages works out the installed folder once and hands it to
 * findTextureImage for each image, which blanks the buffer, opens a file and leaves reading,
 * closing and the short-read warning to readImage. A failed open or a short read ends in a warning
 * and black pixels, not in a stop.
 */
#include "texture_images.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "base/build_info.h"
#include "base/program_path.h"
#include "base/regular_file.h"
#include "base/warn.h"

// Sized by the same constants as the records below, so imageBytes(image) is exactly the buffer's
// size: 64 * 64 * 3 = 12288 bytes for the button.
static unsigned char buttonPixels[buttonWidth * buttonHeight * 3];
static unsigned char footPixels[footWidth * footHeight * 3];
static unsigned char gunPixels[gunWidth * gunHeight * 3];
static unsigned char winPixels[winWidth * winHeight * 3];

TextureImage buttonImage = {"button.raw", buttonWidth, buttonHeight, buttonPixels};
TextureImage footImage = {"foot.raw", footWidth, footHeight, footPixels};
TextureImage gunImage = {"gun.raw", gunWidth, gunHeight, gunPixels};
TextureImage winImage = {"win.raw", winWidth, winHeight, winPixels};

// Reads the opened file into the zeroed image and closes it; a short read
// gets one line naming path.
static std::size_t readImage(TextureImage& image, FILE* file, const char* path)
{
    const std::size_t want = imageBytes(image);
    std::size_t got = std::fread(image.pixels, 1, want, file);
    // Asked before fclose, which ends the stream; it tells a read error from a file that is merely
    // short.
    bool failed = std::ferror(file);
    std::fclose(file);
    if (got < want)
        warn("%s: %s; read %zu of %zu bytes, rest left black", path,
             failed ? "read error" : "file too short", got, want);
    return got;
}

std::size_t loadTextureImage(TextureImage& image, const char* path)
{
    const std::size_t want = imageBytes(image);
    // Zeroed before the open, so the image is black both when no file opens and past the end of a
    // short one.
    std::memset(image.pixels, 0, want);

    const char* why = "";
    FILE* file = openRegularFile(path, &why);
    if (!file) {
        warn("%s: cannot read (%s); read 0 of %zu bytes, image left black", path, why, want);
        return 0;
    }
    return readImage(image, file, path);
}

std::string installedTextureFolder()
{
    return pathFromProgram(MEKAVIEW_DATA_FROM_PROGRAM);
}

static std::string workingDirectory()
{
    // getcwd returns null when the path and its closing null do not fit; the name only goes into a
    // warning, so a placeholder will do.
    char cwd[4096];
    return getcwd(cwd, sizeof cwd) ? std::string(cwd) : std::string("(unknown)");
}

std::size_t findTextureImage(TextureImage& image, const std::string& installedFolder)
{
    const std::size_t want = imageBytes(image);
    std::memset(image.pixels, 0, want);

    // A file that is there is the one used, short or not; only one that
    // cannot be opened (missing, unreadable, not a regular file) sends the
    // lookup on to the installed folder.
    const char* whyHere = "";
    FILE* file = openRegularFile(image.fileName, &whyHere);
    if (file)
        return readImage(image, file, image.fileName);

    const char* whyThere = "the program's folder is unknown";
    std::string path =
        installedFolder.empty() ? std::string() : installedFolder + "/" + image.fileName;
    // With no installed folder, file is still null from the first try and whyThere keeps its
    // initial text for the warning.
    if (!path.empty())
        file = openRegularFile(path.c_str(), &whyThere);
    if (file)
        return readImage(image, file, path.c_str());

    warn("%s: cannot read from the working directory %s (%s) nor from %s (%s); image left black",
         image.fileName, workingDirectory().c_str(), whyHere,
         installedFolder.empty() ? "the installed folder" : installedFolder.c_str(), whyThere);
    return 0;
}

void loadTextureImages()
{
    const std::string installed = installedTextureFolder();
    TextureImage* images[] = {&buttonImage, &footImage, &gunImage, &winImage};
    for (TextureImage* image : images)
        findTextureImage(*image, installed);
}
