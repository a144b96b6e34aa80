// The probe's frame on Linux: read back from the back buffer, which
// Mesa's swap leaves as it was, and written top row first as a PPM.
#include <GL/gl.h>

#include <cstdio>
#include <vector>

#include "probe_frame.h"

bool saveProbeFrame(const char* path)
{
    if (!path)
        return true;
    const int width = 1200, height = 600;
    std::vector<unsigned char> rgb((std::size_t)width * height * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    FILE* f = std::fopen(path, "wb");
    if (!f) {
        std::perror(path);
        return false;
    }
    std::fprintf(f, "P6\n%d %d\n255\n", width, height);
    for (int y = height - 1; y >= 0; y--)
        std::fwrite(&rgb[(std::size_t)y * width * 3], 1, (std::size_t)width * 3, f);
    return std::fclose(f) == 0;
}
