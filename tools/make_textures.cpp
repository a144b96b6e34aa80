// Writes mekaview's four texture images, as texture_drawing.cpp draws
// them, into OUTPUT_DIR: button.raw, foot.raw, gun.raw and win.raw.
//
// usage: make_textures OUTPUT_DIR

#include <cstdio>
#include <string>

#include "assets/texture_drawing.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_textures OUTPUT_DIR\n");
        return 2;
    }
    bool ok = true;
    for (const DrawnTexture& texture : drawTextures()) {
        std::string path = std::string(argv[1]) + "/" + texture.fileName;
        FILE* out = std::fopen(path.c_str(), "wb");
        if (!out) {
            std::perror(path.c_str());
            ok = false;
            continue;
        }
        bool written =
            std::fwrite(texture.bytes.data(), 1, texture.bytes.size(), out) == texture.bytes.size();
        written = std::fclose(out) == 0 && written;
        if (!written)
            std::fprintf(stderr, "make_textures: cannot write %s\n", path.c_str());
        ok = ok && written;
    }
    return ok ? 0 : 1;
}
