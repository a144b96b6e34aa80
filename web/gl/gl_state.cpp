// The fixed-function state the batch is drawn under, made as GL starts:
// the enables, shading, polygon mode, the frame buffer calls, and the
// packing of the whole state (lights and material from gl_lights.cpp, the
// texture's from gl_texture.cpp) into the shaders' uniforms.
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
    gl.modelViewChanged = true;
    for (std::uint8_t& c : gl.current.color)
        c = 255;
    gl.current.normal[2] = 1;
    gl.shadeModel = GL_SMOOTH;
    gl.polygonMode = GL_FILL;
    gl.lineWidth = 1;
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

// ---- uniforms ----

void packUniforms(const GlLayer& gl, float* u)
{
    static_assert(uniformLights + glLightCount * lightVectors <= uniformVectors,
                  "gl_uniforms.txt holds the lights");
    // Vector v of u, and of light i's block.
    auto at = [u](int v) { return u + 4 * v; };
    auto light = [u](int i, int v) { return u + 4 * (uniformLights + lightVectors * i + v); };
    std::memset(u, 0, uniformVectors * 4 * sizeof(float));
    std::memcpy(at(uniformProjection), gl.stacks[1].back().m, 16 * sizeof(float));
    int envMode = 0;
    switch (gl.texEnvMode) {
    case GL_REPLACE: envMode = 1; break;
    case GL_DECAL: envMode = 2; break;
    case GL_BLEND: envMode = 3; break;
    default: break;
    }
    const bool textured = gl.texture2d && gl.boundTexture != 0 &&
                          gl.boundTexture < gl.textureNames.size() &&
                          gl.textureNames[gl.boundTexture].hasImage;
    set4(at(uniformSwitches), gl.lighting, textured, (float)envMode, gl.colorMaterial);
    std::memcpy(at(uniformSceneAmbient), gl.sceneAmbient, 16);
    std::memcpy(at(uniformMaterialAmbient), gl.materialAmbient, 16);
    std::memcpy(at(uniformMaterialDiffuse), gl.materialDiffuse, 16);
    std::memcpy(at(uniformMaterialSpecular), gl.materialSpecular, 16);
    std::memcpy(at(uniformMaterialEmission), gl.materialEmission, 16);
    set4(at(uniformMaterial), gl.shininess, gl.lights[0].enabled, gl.lights[1].enabled,
         gl.normalize);
    std::memcpy(at(uniformEnvColor), gl.texEnvColor, 16);
    for (int i = 0; i < glLightCount; i++) {
        const LightState& l = gl.lights[i];
        std::memcpy(light(i, lightAmbient), l.ambient, 16);
        std::memcpy(light(i, lightDiffuse), l.diffuse, 16);
        std::memcpy(light(i, lightSpecular), l.specular, 16);
        std::memcpy(light(i, lightPosition), l.position, 16);
        set4(light(i, lightSpot), l.spotDirection[0], l.spotDirection[1], l.spotDirection[2],
             l.spotExponent);
        set4(light(i, lightCutoff), l.spotCutoff, std::cos(l.spotCutoff * (float)M_PI / 180.0f), 0,
             0);
        set4(light(i, lightAttenuation), l.attenuation[0], l.attenuation[1], l.attenuation[2], 0);
    }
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
    case GL_NORMALIZE: gl.normalize = on; break;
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

// ---- shading ----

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

// Lines are drawn this many of the window's pixels wide, whatever the
// canvas's pixels are (gl_webgl.js).
void glLineWidth(GLfloat width)
{
    if (!(width > 0) || width == glLayer().lineWidth)
        return;
    flushBatch();
    glLayer().lineWidth = width;
}

// ---- the frame buffer ----

void glClearColor(GLclampf r, GLclampf g, GLclampf b, GLclampf a)
{
    set4(glLayer().clearColor, r, g, b, a);
}

// A context given back after a loss holds nothing of the layer's: the
// batches' vertices and indices are given again at their next draw, the
// uniforms sent again, the enables set again, and the textures made again
// from the images held.
void remakeContext(GlLayer& gl)
{
    for (Batch& b : gl.kept) {
        b.uploaded = false;
        b.drawnCount = -1;
    }
    gl.spare.uploaded = false;
    gl.spare.drawnCount = -1;
    gl.uniformsStale = true;
    webglEnable(GL_DEPTH_TEST, gl.depthTest);
    webglEnable(GL_CULL_FACE, gl.cullFace);
    remakeTextures(gl);
}

void glClear(GLbitfield mask)
{
    startFrame();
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
