// The page's programs draw the four texture images into their working
// folder as they start, from the same code as the build's make_textures,
// rather than fetching them: the page sends no image bytes, and the program
// reads its files as on every other platform. Linked by
// mekaview_web_program() alone.

#include <cstdio>

#include "base/warn.h"
#include "texture_drawing.h"

namespace {

// Runs before main, with the browser's file system up: the files are there
// when main looks for them.
__attribute__((constructor)) void writeTextureFiles()
{
    for (const DrawnTexture& texture : drawTextures()) {
        FILE* out = std::fopen(texture.fileName, "wb");
        bool written = out && std::fwrite(texture.bytes.data(), 1, texture.bytes.size(), out) ==
                                  texture.bytes.size();
        if (out)
            written = std::fclose(out) == 0 && written;
        if (!written)
            warn("cannot write the texture image %s", texture.fileName);
    }
}

}  // namespace
