// Textures: one unit, names handed out from 1, and its environment.
#include "gl_layer.h"

// The texture environment: how the texture and the colour combine.
void glTexEnvi(GLenum target, GLenum pname, GLint value)
{
    if (target != GL_TEXTURE_ENV || pname != GL_TEXTURE_ENV_MODE)
        return;
    if (value != GL_MODULATE && value != GL_REPLACE && value != GL_DECAL && value != GL_BLEND)
        return;
    flushBatch();
    glLayer().texEnvMode = (GLenum)value;
}

void glGenTextures(GLsizei n, GLuint* names)
{
    GlLayer& gl = glLayer();
    for (GLsizei i = 0; i < n; i++)
        names[i] = ++gl.nextTexture;
}

void glBindTexture(GLenum target, GLuint name)
{
    if (target != GL_TEXTURE_2D)
        return;
    flushBatch();
    GlLayer& gl = glLayer();
    if (gl.boundTexture != name)
        gl.textureHasImage = false;
    gl.boundTexture = name;
    webglBindTexture(name);
}

void glTexParameteri(GLenum target, GLenum pname, GLint value)
{
    if (target != GL_TEXTURE_2D)
        return;
    flushBatch();
    webglTexParameter(pname, value);
}

// The one form the programs upload: RGB bytes, internal format 3 or RGB.
// Rows start at multiples of 4 bytes, GL's unpack alignment.
void glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
                  GLint border, GLenum format, GLenum type, const void* pixels)
{
    if (target != GL_TEXTURE_2D || level != 0 || border != 0 || format != GL_RGB ||
        type != GL_UNSIGNED_BYTE || (internalFormat != 3 && internalFormat != GL_RGB) ||
        width < 0 || height < 0)
        return;
    flushBatch();
    GlLayer& gl = glLayer();
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    webglTexImage(width, height, rowBytes, (const unsigned char*)pixels);
    gl.textureHasImage = width > 0 && height > 0 && gl.boundTexture != 0;
}
