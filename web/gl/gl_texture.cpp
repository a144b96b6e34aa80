// Textures: one unit, names handed out from 1, and its environment.
//
// A program may give one name image after image, the same few again and
// again (mekaview gives four in turn, eight times a frame). WebGL would
// take each upload as new, and stop its drawing for it; so each different
// image is held by a WebGL texture of its own, and pixels given again are
// only compared with those held, and that texture bound under the name.
// The name keeps its parameters, which follow it to the texture it binds.
#include "gl_layer.h"

// Images above this are uploaded as they come, never held to compare.
static const std::size_t largestHeldImage = 1 << 20;
// Images held beyond those the names hold: the least lately used go.
static const std::size_t spareHeldImages = 16;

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

static TextureName& textureName(GlLayer& gl, unsigned name)
{
    if (gl.textureNames.size() <= name)
        gl.textureNames.resize(name + 1, TextureName{initialTextureParameters, 0, false});
    return gl.textureNames[name];
}

static HeldImage* heldImage(GlLayer& gl, int id)
{
    for (HeldImage& image : gl.heldImages)
        if (image.id == id)
            return &image;
    return nullptr;
}

// Gives the bound WebGL texture (image's) the name's parameters, where
// it has others.
static void applyParameters(HeldImage& image, const TextureParameters& want)
{
    const GLenum names[4] = {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER, GL_TEXTURE_WRAP_S,
                             GL_TEXTURE_WRAP_T};
    GLint* have = &image.parameters.minFilter;
    const GLint* to = &want.minFilter;
    for (int k = 0; k < 4; k++)
        if (have[k] != to[k]) {
            webglTexParameter(names[k], to[k]);
            have[k] = to[k];
        }
}

// Binds, for the bound name, the WebGL texture of its image.
static void bindNamed(GlLayer& gl)
{
    TextureName& name = textureName(gl, gl.boundTexture);
    HeldImage* image = heldImage(gl, name.image);
    webglBindTexture(image ? image->id : 0);
    if (image)
        applyParameters(*image, name.parameters);
}

void glBindTexture(GLenum target, GLuint name)
{
    if (target != GL_TEXTURE_2D)
        return;
    flushBatch();
    GlLayer& gl = glLayer();
    gl.boundTexture = name;
    bindNamed(gl);
}

void glTexParameteri(GLenum target, GLenum pname, GLint value)
{
    if (target != GL_TEXTURE_2D)
        return;
    flushBatch();
    GlLayer& gl = glLayer();
    TextureName& name = textureName(gl, gl.boundTexture);
    HeldImage* image = heldImage(gl, name.image);
    GLint* kept = nullptr;
    switch (pname) {
    case GL_TEXTURE_MIN_FILTER: kept = &name.parameters.minFilter; break;
    case GL_TEXTURE_MAG_FILTER: kept = &name.parameters.magFilter; break;
    case GL_TEXTURE_WRAP_S: kept = &name.parameters.wrapS; break;
    case GL_TEXTURE_WRAP_T: kept = &name.parameters.wrapT; break;
    default: break;
    }
    if (!kept) {
        webglTexParameter(pname, value);  // to the bound WebGL texture, as it comes
        return;
    }
    *kept = value;
    if (image)
        applyParameters(*image, name.parameters);
}

static HeldImage* findImage(GlLayer& gl, int width, int height, const unsigned char* pixels,
                            std::size_t bytes)
{
    for (HeldImage& image : gl.heldImages)
        if (image.found && image.width == width && image.height == height &&
            sameBytes(image.pixels.data(), pixels, bytes))
            return &image;
    return nullptr;
}

static bool heldByAName(const GlLayer& gl, int id)
{
    for (const TextureName& name : gl.textureNames)
        if (name.image == id)
            return true;
    return false;
}

// Lets go of the images no name holds, the least lately used first, past
// the spare ones kept.
static void letGoOfImages(GlLayer& gl)
{
    for (;;) {
        std::size_t spare = 0;
        HeldImage* oldest = nullptr;
        for (HeldImage& image : gl.heldImages)
            if (!heldByAName(gl, image.id)) {
                spare++;
                if (!oldest || image.lastUsed < oldest->lastUsed)
                    oldest = &image;
            }
        if (spare <= spareHeldImages)
            return;
        webglDeleteTexture(oldest->id);
        gl.heldImages.erase(gl.heldImages.begin() + (oldest - gl.heldImages.data()));
    }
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
    TextureName& name = textureName(gl, gl.boundTexture);
    const unsigned char* bytes = (const unsigned char*)pixels;
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    const std::size_t size = width > 0 && height > 0 ? (std::size_t)rowBytes * (height - 1) + width * 3 : 0;
    const bool comparable = bytes && size > 0 && size <= largestHeldImage;
    gl.imageClock++;

    HeldImage* image = comparable ? findImage(gl, width, height, bytes, size) : nullptr;
    if (!image) {
        // Into the name's own image, if it has one no other can find;
        // else into a new one.
        image = heldImage(gl, name.image);
        if (!image || image->found) {
            gl.heldImages.push_back(HeldImage{++gl.lastImageId, false, 0, 0, {},
                                              initialTextureParameters, 0});
            image = &gl.heldImages.back();
        }
        image->width = width;
        image->height = height;
        image->found = comparable;
        if (comparable)
            image->pixels.assign(bytes, bytes + size);
        else
            image->pixels.clear();
        webglBindTexture(image->id);
        webglTexImage(width, height, rowBytes, bytes);
    }
    image->lastUsed = gl.imageClock;
    name.image = image->id;
    name.hasImage = width > 0 && height > 0;
    letGoOfImages(gl);
    bindNamed(gl);
}

// The images held, in a context given back after a loss: each WebGL
// texture made again with its pixels (black where they were too many to
// keep, until the program gives them again) and WebGL's first parameters,
// which a name's own follow when it is bound.
void remakeTextures(GlLayer& gl)
{
    for (HeldImage& image : gl.heldImages) {
        const int rowBytes = (image.width * 3 + 3) / 4 * 4;
        webglBindTexture(image.id);
        webglTexImage(image.width, image.height, rowBytes,
                      image.found ? image.pixels.data() : nullptr);
        image.parameters = initialTextureParameters;
    }
    bindNamed(gl);
}
