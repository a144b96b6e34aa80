// The bridge to WebGL 2, whose side is in gl_webgl.js (the shaders, the
// buffers, the texture names): everything the GL layer and GLUT draw with
// goes through these calls, into the page's canvas, Module.canvas.
#pragma once

#include <GL/gl.h>

#include <cstddef>
#include <cstdint>

#include "gl_uniforms.h"

// A vertex as the program gave it and the shaders take it: its position
// and the current normal in the model's space, the current colour (in
// bytes, as the frame buffer keeps it) and texture coordinates, and which
// of its batch's model-view matrices it was given under (a small whole
// number, exact as a float). The shaders take it to eye space.
struct BatchVertex {
    float position[3];
    float normal[3];
    std::uint8_t color[4];
    float texCoord[2];
    float transform;
};

// A batch is drawn before it grows past this: its indices are 16 bits, half
// the bytes of 32-bit ones to send to the GL for every draw.
constexpr std::size_t batchVertexLimit = 1 << 16;
using BatchIndex = std::uint16_t;

// The shaders' uniforms are uniformVectors vectors of four floats, laid
// out by gl_uniforms.txt (gl_uniforms.h, written from it at build time);
// gl_state.cpp's packUniforms fills them.

// One model-view matrix of a batch as the shaders take it: the matrix, then
// the inverse transpose of its upper 3 x 3 (which takes normals to eye
// space), column by column, each column a vector of four.
struct TransformMatrices {
    float modelView[16];
    float normalMatrix[12];
};
constexpr int transformVectors = 7;
// Never more matrices a batch than this, whatever the GL allows.
constexpr int maxTransforms = 64;

// Opens the context (no alpha, a depth buffer, no antialiasing, as the
// programs' X visual) and sets up the shaders; called by the window's
// creation (web/glut). False where the browser has no WebGL 2.
bool webglOpen();
// How many model-view matrices one draw can take: as many as the GL's
// vertex uniforms hold beside the others, at most maxTransforms.
int webglTransformLimit();

// How many times the context has been given back after a loss: when that
// changes, nothing the layer made in WebGL is left (buffers, textures,
// enables), and it is made again from what the layer keeps.
int webglRestored();

// Draws a batch's triangles (or lines, `lineWidth` of the program's
// window pixels wide): its vertices and indices are those
// in WebGL buffers `buffer` (1, 2, ... a vertex and an index buffer for
// each batch the layer keeps), each given anew first when `vertices` or
// `indices` is not null; its matrices and uniforms (those last sent when
// `uniforms` is null) with it.
void webglDraw(bool lines, bool flat, int buffer, const BatchVertex* vertices, int vertexCount,
               const BatchIndex* indices, int indexCount, const float* uniforms,
               const TransformMatrices* transforms, int transformCount, float lineWidth);
void webglEnable(GLenum cap, bool on);
void webglClear(const float color[4], GLbitfield mask);
void webglViewport(int x, int y, int width, int height);
// Textures by the layer's own numbers from 1 (0: none), made when first bound.
void webglBindTexture(unsigned name);
void webglDeleteTexture(unsigned name);
void webglTexParameter(GLenum name, GLint value);
void webglTexImage(int width, int height, int rowBytes, const unsigned char* pixels);
// Waits until everything drawn so far is in the frame buffer.
void webglFinish();
