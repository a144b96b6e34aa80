// The fixed-function state the batch is drawn under: enables, lights,
// material, texture environment, shading, polygon mode, the frame buffer
// calls, and the packing of it all into the shaders' uniforms.
#include <cmath>
#include <cstring>

#include "gl_layer.h"

static void set4(float* to, float a, float b, float c, float d)
{
    to[0] = a, to[1] = b, to[2] = c, to[3] = d;
}

// GL's initial state.
static GlLayer makeInitial()
{
    GlLayer gl{};
    for (std::vector<Matrix4>& stack : gl.stacks)
        stack.push_back(identityMatrix);
    gl.normalMatrixStale = true;
    gl.eyeNormalStale = true;
    set4(gl.color, 1, 1, 1, 1);
    for (std::uint8_t& c : gl.colorBytes)
        c = 255;
    gl.normal[2] = 1;
    gl.shadeModel = GL_SMOOTH;
    gl.polygonMode = GL_FILL;
    gl.texEnvMode = GL_MODULATE;
    set4(gl.sceneAmbient, 0.2f, 0.2f, 0.2f, 1);
    set4(gl.materialAmbient, 0.2f, 0.2f, 0.2f, 1);
    set4(gl.materialDiffuse, 0.8f, 0.8f, 0.8f, 1);
    set4(gl.materialSpecular, 0, 0, 0, 1);
    set4(gl.materialEmission, 0, 0, 0, 1);
    for (int i = 0; i < glLightCount; i++) {
        LightState& l = gl.lights[i];
        const float on = i == 0 ? 1.0f : 0.0f;  // light 0 starts white, the others black
        set4(l.ambient, 0, 0, 0, 1);
        set4(l.diffuse, on, on, on, 1);
        set4(l.specular, on, on, on, 1);
        set4(l.position, 0, 0, 1, 0);
        l.spotDirection[2] = -1;
        l.spotCutoff = 180;
        l.attenuation[0] = 1;
    }
    gl.uniformsStale = true;
    return gl;
}

GlLayer theGlLayer = makeInitial();

// ---- uniforms and the draw ----

static void packUniforms(const GlLayer& gl, float* u)
{
    std::memset(u, 0, uniformVectors * 4 * sizeof(float));
    std::memcpy(u, currentMatrix(1).m, 16 * sizeof(float));
    int envMode = 0;
    switch (gl.texEnvMode) {
    case GL_REPLACE: envMode = 1; break;
    case GL_DECAL: envMode = 2; break;
    case GL_BLEND: envMode = 3; break;
    default: break;
    }
    set4(u + 16, gl.lighting, gl.texture2d && gl.textureHasImage, (float)envMode,
         gl.colorMaterial);
    std::memcpy(u + 20, gl.sceneAmbient, 16);
    std::memcpy(u + 24, gl.materialAmbient, 16);
    std::memcpy(u + 28, gl.materialDiffuse, 16);
    std::memcpy(u + 32, gl.materialSpecular, 16);
    std::memcpy(u + 36, gl.materialEmission, 16);
    set4(u + 40, gl.shininess, gl.lights[0].enabled, gl.lights[1].enabled, 0);
    std::memcpy(u + 44, gl.texEnvColor, 16);
    for (int i = 0; i < glLightCount; i++) {
        const LightState& l = gl.lights[i];
        float* b = u + 48 + 32 * i;
        std::memcpy(b, l.ambient, 16);
        std::memcpy(b + 4, l.diffuse, 16);
        std::memcpy(b + 8, l.specular, 16);
        std::memcpy(b + 12, l.position, 16);
        set4(b + 16, l.spotDirection[0], l.spotDirection[1], l.spotDirection[2], l.spotExponent);
        set4(b + 20, l.spotCutoff, std::cos(l.spotCutoff * (float)M_PI / 180.0f), 0, 0);
        set4(b + 24, l.attenuation[0], l.attenuation[1], l.attenuation[2], 0);
    }
}

void flushBatch()
{
    GlLayer& gl = glLayer();
    if (gl.indices.empty()) {
        gl.batch.clear();
        return;
    }
    float u[uniformVectors * 4];
    packUniforms(gl, u);
    const bool changed = gl.uniformsStale || std::memcmp(u, gl.uniforms, sizeof u) != 0;
    if (changed)
        std::memcpy(gl.uniforms, u, sizeof u);
    gl.uniformsStale = false;
    webglDraw(gl.batchLines, gl.shadeModel == GL_FLAT, gl.batch.data(), (int)gl.batch.size(),
              gl.indices.data(), (int)gl.indices.size(), changed ? gl.uniforms : nullptr);
    gl.batch.clear();
    gl.indices.clear();
}

// ---- enables ----

static void setCap(GLenum cap, bool on)
{
    GlLayer& gl = glLayer();
    flushBatch();
    switch (cap) {
    case GL_LIGHTING: gl.lighting = on; break;
    case GL_LIGHT0: gl.lights[0].enabled = on; break;
    case GL_LIGHT1: gl.lights[1].enabled = on; break;
    case GL_COLOR_MATERIAL: gl.colorMaterial = on; break;
    case GL_TEXTURE_2D: gl.texture2d = on; break;
    case GL_NORMALIZE:
        gl.normalize = on;
        gl.eyeNormalStale = true;
        break;
    case GL_DEPTH_TEST:
        gl.depthTest = on;
        webglEnable(cap, on);
        break;
    case GL_CULL_FACE:
        gl.cullFace = on;
        webglEnable(cap, on);
        break;
    default: break;
    }
}

void glEnable(GLenum cap)
{
    setCap(cap, true);
}

void glDisable(GLenum cap)
{
    setCap(cap, false);
}

// ---- lights and material ----

void glLightfv(GLenum light, GLenum pname, const GLfloat* p)
{
    if (light != GL_LIGHT0 && light != GL_LIGHT1)
        return;
    flushBatch();
    LightState& l = glLayer().lights[light - GL_LIGHT0];
    const float* m = currentMatrix(0).m;
    switch (pname) {
    case GL_AMBIENT: std::memcpy(l.ambient, p, 16); break;
    case GL_DIFFUSE: std::memcpy(l.diffuse, p, 16); break;
    case GL_SPECULAR: std::memcpy(l.specular, p, 16); break;
    case GL_POSITION:
        // Into eye space by the model-view matrix of the moment.
        for (int r = 0; r < 4; r++)
            l.position[r] = m[r] * p[0] + m[4 + r] * p[1] + m[8 + r] * p[2] + m[12 + r] * p[3];
        break;
    case GL_SPOT_DIRECTION:
        for (int r = 0; r < 3; r++)
            l.spotDirection[r] = m[r] * p[0] + m[4 + r] * p[1] + m[8 + r] * p[2];
        break;
    case GL_SPOT_EXPONENT: l.spotExponent = p[0]; break;
    case GL_SPOT_CUTOFF: l.spotCutoff = p[0]; break;
    case GL_CONSTANT_ATTENUATION: l.attenuation[0] = p[0]; break;
    case GL_LINEAR_ATTENUATION: l.attenuation[1] = p[0]; break;
    case GL_QUADRATIC_ATTENUATION: l.attenuation[2] = p[0]; break;
    default: break;
    }
}

void glLightf(GLenum light, GLenum pname, GLfloat value)
{
    glLightfv(light, pname, &value);
}

// Two-sided lighting is off: the back faces are lit with the front
// material, so only that one is kept.
void glMaterialfv(GLenum face, GLenum pname, const GLfloat* p)
{
    if (face != GL_FRONT && face != GL_FRONT_AND_BACK)
        return;
    flushBatch();
    GlLayer& gl = glLayer();
    switch (pname) {
    case GL_AMBIENT: std::memcpy(gl.materialAmbient, p, 16); break;
    case GL_DIFFUSE: std::memcpy(gl.materialDiffuse, p, 16); break;
    case GL_AMBIENT_AND_DIFFUSE:
        std::memcpy(gl.materialAmbient, p, 16);
        std::memcpy(gl.materialDiffuse, p, 16);
        break;
    case GL_SPECULAR: std::memcpy(gl.materialSpecular, p, 16); break;
    case GL_EMISSION: std::memcpy(gl.materialEmission, p, 16); break;
    case GL_SHININESS: gl.shininess = p[0]; break;
    default: break;
    }
}

void glMaterialf(GLenum face, GLenum pname, GLfloat value)
{
    glMaterialfv(face, pname, &value);
}

// The colour drives the ambient and diffuse material (the one mode the
// programs use) whenever GL_COLOR_MATERIAL is on.
void glColorMaterial(GLenum, GLenum) {}

void glShadeModel(GLenum mode)
{
    if (mode != GL_FLAT && mode != GL_SMOOTH)
        return;
    flushBatch();
    glLayer().shadeModel = mode;
}

void glPolygonMode(GLenum, GLenum mode)
{
    if (mode != GL_FILL && mode != GL_LINE)
        return;
    flushBatch();
    glLayer().polygonMode = mode;
}

void glTexEnvi(GLenum target, GLenum pname, GLint value)
{
    if (target != GL_TEXTURE_ENV || pname != GL_TEXTURE_ENV_MODE)
        return;
    if (value != GL_MODULATE && value != GL_REPLACE && value != GL_DECAL && value != GL_BLEND)
        return;
    flushBatch();
    glLayer().texEnvMode = (GLenum)value;
}

// ---- textures: one unit, names handed out from 1 ----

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

// ---- the frame buffer ----

void glClearColor(GLclampf r, GLclampf g, GLclampf b, GLclampf a)
{
    set4(glLayer().clearColor, r, g, b, a);
}

void glClear(GLbitfield mask)
{
    flushBatch();
    webglClear(glLayer().clearColor, mask);
}

void glViewport(GLint x, GLint y, GLsizei width, GLsizei height)
{
    flushBatch();
    webglViewport(x, y, width, height);
}

void glFlush()
{
    flushBatch();
}

void glFinish()
{
    flushBatch();
    webglFinish();
}
