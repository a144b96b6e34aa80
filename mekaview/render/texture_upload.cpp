#include "texture_upload.h"

#include <GL/gl.h>

#include "assets/texture_images.h"
#include "frame_shortcuts.h"

// The pixels the bound texture holds since our last upload, with their
// size; no pixels while that is not known.
static TextureImage held;
static long uploads = 0;

// This is the one place where our GL calls differ from uploading the image
// at every textured draw. An upload left out would have specified the same
// level 0, from the same pixels, at the same size and format, as the
// texture holds already; it changes no other GL state. So every draw
// samples the very texture it would have sampled, and every pixel is the
// same. It is worth doing because llvmpipe, asked to rewrite a texture that
// queued draws still read, first finishes drawing them, and the CPU and the
// rasteriser threads stop working side by side.
void uploadTextureImage(const TextureImage& image)
{
    if (held.pixels && !drawingWithoutShortcuts() && held.pixels == image.pixels &&
        held.width == image.width && held.height == image.height)
        return;
    glTexImage2D(GL_TEXTURE_2D, 0, 3, image.width, image.height, 0,
                 GL_RGB, GL_UNSIGNED_BYTE, image.pixels);
    uploads++;
    held = image;
}

void forgetTextureUpload()
{
    held.pixels = nullptr;
}

long textureUploadCount()
{
    return uploads;
}
