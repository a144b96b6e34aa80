// libFuzzer harness for the texture loader: any file contents, of any
// length, leave a full-size image holding the file's first bytes and zeros
// after them.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "assets/texture_images.h"

static std::string scratchPath()
{
    static std::string path = [] {
        const char* dir = std::getenv("TMPDIR");
        return std::string(dir ? dir : "/tmp") + "/texture_fuzz." + std::to_string(getpid()) + ".raw";
    }();
    return path;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // gun.raw is the smallest image; inputs run past its 6144 bytes too.
    TextureImage& image = gunImage;
    const std::string path = scratchPath();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        std::abort();
    if (size && std::fwrite(data, 1, size, f) != size)
        std::abort();
    std::fclose(f);

    std::size_t got = loadTextureImage(image, path.c_str());
    const std::size_t full = imageBytes(image);
    const std::size_t want = size < full ? size : full;
    if (got != want)
        std::abort();
    if (std::memcmp(image.pixels, data, want) != 0)
        std::abort();
    for (std::size_t i = want; i < full; i++)
        if (image.pixels[i] != 0)
            std::abort();
    unlink(path.c_str());
    return 0;
}
