// The bridge to WebGL 2, whose side is in gl_webgl.js (the shaders, the
// buffers, the texture names): everything the GL layer and GLUT draw with
// goes through these calls, into the page's canvas, Module.canvas.
#pragma once

#include <GL/gl.h>

#include <cstddef>
#include <cstdint>

// A vertex as the shaders take it: eye-space position and normal, the
// current colour (in bytes, as the frame buffer keeps it) and texture
// coordinates.
struct BatchVertex {
    float position[3];
    float normal[3];
    std::uint8_t color[4];
    float texCoord[2];
};

// A batch is drawn before it grows past this: its indices are 16 bits, half
// the bytes of 32-bit ones to send to the GL for every draw.
constexpr std::size_t batchVertexLimit = 1 << 16;
using BatchIndex = std::uint16_t;

// The shaders' uniforms, vectors of four floats (gl_state.cpp's
// packUniforms fills them).
constexpr int uniformVectors = 28;

// Opens the context (no alpha, a depth buffer, no antialiasing, as the
// programs' X visual) and sets up the shaders; called by the window's
// creation (web/glut). False where the browser has no WebGL 2.
bool webglOpen();

// Draws a batch's triangles (or lines), with the uniforms, or with those
// last sent when `uniforms` is null.
void webglDraw(bool lines, bool flat, const BatchVertex* vertices, int vertexCount,
               const BatchIndex* indices, int indexCount, const float* uniforms);
void webglEnable(GLenum cap, bool on);
void webglClear(const float color[4], GLbitfield mask);
void webglViewport(int x, int y, int width, int height);
void webglBindTexture(unsigned name);
void webglTexParameter(GLenum name, GLint value);
void webglTexImage(int width, int height, int rowBytes, const unsigned char* pixels);
// Waits until everything drawn so far is in the frame buffer.
void webglFinish();
