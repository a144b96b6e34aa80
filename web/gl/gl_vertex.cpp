// Immediate mode and client arrays: the current attributes, and each
// vertex taken as it comes into the batch (gl_batch.cpp) as the program
// gave it, or, while the batch repeats the last frame's, compared with the
// vertex it had there.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "gl_layer.h"

// ---- the current attributes ----

void glColor3f(GLfloat r, GLfloat g, GLfloat b)
{
    glColor4f(r, g, b, 1);
}

void setColor(float r, float g, float b, float a)
{
    const float c[4] = {r, g, b, a};
    for (int k = 0; k < 4; k++) {
        const float f = c[k] < 0 ? 0 : c[k] > 1 ? 1 : c[k];
        glLayer().current.color[k] = (std::uint8_t)(f * 255.0f + 0.5f);
    }
}

void glColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a)
{
    setColor(r, g, b, a);
}

void glColor3ub(GLubyte r, GLubyte g, GLubyte b)
{
    setColor(r / 255.0f, g / 255.0f, b / 255.0f, 1);
}

void setNormal(const float n[3])
{
    std::memcpy(glLayer().current.normal, n, sizeof(float[3]));
}

void glNormal3f(GLfloat x, GLfloat y, GLfloat z)
{
    float* n = glLayer().current.normal;
    n[0] = x, n[1] = y, n[2] = z;
}

void glTexCoord2f(GLfloat s, GLfloat t)
{
    float* c = glLayer().current.texCoord;
    c[0] = s, c[1] = t;
}

void glVertex3f(GLfloat x, GLfloat y, GLfloat z)
{
    takeVertex(x, y, z);
}

// ---- vertices ----

// Whether the kept vertex `at` is the one at (x, y, z) with the current
// attributes, to the bit: its position, then the 28 bytes after it (normal,
// colour, texture coordinates and transform) as one 4-byte and three 8-byte
// words, which the compiler loads as such.
static bool sameVertex(const BatchVertex& at, float x, float y, float z, const BatchVertex& current)
{
    static_assert(sizeof(BatchVertex) == 40 && offsetof(BatchVertex, normal) == 12,
                  "a position, then 28 bytes of attributes");
    std::uint32_t p[3], q[3];
    const float position[3] = {x, y, z};
    std::memcpy(p, at.position, sizeof p);
    std::memcpy(q, position, sizeof q);
    std::uint32_t a0, b0;
    std::uint64_t a[3], b[3];
    const char* from = (const char*)&at + 12;
    const char* to = (const char*)&current + 12;
    std::memcpy(&a0, from, 4);
    std::memcpy(&b0, to, 4);
    std::memcpy(a, from + 4, sizeof a);
    std::memcpy(b, to + 4, sizeof b);
    return ((p[0] ^ q[0]) | (p[1] ^ q[1]) | (p[2] ^ q[2]) | (a0 ^ b0)) == 0 &&
           ((a[0] ^ b[0]) | (a[1] ^ b[1]) | (a[2] ^ b[2])) == 0;
}

// A vertex that is not the next kept one, or any vertex of a batch being
// made: into the batch as it is.
static void addVertex(float x, float y, float z)
{
    GlLayer& gl = glLayer();
    if (!gl.inBegin)
        return;
    if (gl.replaying)
        stopReplaying();
    BatchVertex& v = gl.current;
    v.position[0] = x, v.position[1] = y, v.position[2] = z;
    gl.batch->vertices.push_back(v);
    gl.vertexCursor++;
}

// While the batch repeats the last frame's, gl.replayAt is the vertex
// that should come next, and this compares and goes on; whatever else
// (no primitive under way, a batch being made, a vertex that differs)
// goes the longer way.
void takeVertex(float x, float y, float z)
{
    GlLayer& gl = glLayer();
    const BatchVertex* at = gl.replayAt;
    if (at != gl.replayEnd && sameVertex(*at, x, y, z, gl.current)) {
        gl.replayAt = at + 1;
        return;
    }
    addVertex(x, y, z);
}

void glBegin(GLenum mode)
{
    GlLayer& gl = glLayer();
    if (gl.inBegin)
        return;
    beginPrimitive(mode);
    gl.inBegin = true;
    gl.primitive = mode;
    gl.primitiveFirst = gl.vertexCursor;
}

void glEnd()
{
    GlLayer& gl = glLayer();
    if (!gl.inBegin)
        return;
    gl.inBegin = false;
    endPrimitive();
}

// ---- client arrays ----

static ClientArray* clientArray(GLenum array)
{
    GlLayer& gl = glLayer();
    switch (array) {
    case GL_VERTEX_ARRAY: return &gl.vertexArray;
    case GL_NORMAL_ARRAY: return &gl.normalArray;
    case GL_TEXTURE_COORD_ARRAY: return &gl.texCoordArray;
    default: return nullptr;
    }
}

void glEnableClientState(GLenum array)
{
    if (ClientArray* a = clientArray(array))
        a->enabled = true;
}

void glDisableClientState(GLenum array)
{
    if (ClientArray* a = clientArray(array))
        a->enabled = false;
}

static void setArray(ClientArray& array, int size, GLenum type, GLsizei stride, const void* pointer)
{
    if (type != GL_FLOAT)
        return;  // the shapes give floats only
    array.size = size;
    array.stride = stride;
    array.pointer = (const float*)pointer;
}

void glVertexPointer(GLint size, GLenum type, GLsizei stride, const void* pointer)
{
    setArray(glLayer().vertexArray, size, type, stride, pointer);
}

void glNormalPointer(GLenum type, GLsizei stride, const void* pointer)
{
    setArray(glLayer().normalArray, 3, type, stride, pointer);
}

void glTexCoordPointer(GLint size, GLenum type, GLsizei stride, const void* pointer)
{
    setArray(glLayer().texCoordArray, size, type, stride, pointer);
}

static const float* element(const ClientArray& array, int index)
{
    const int stride = array.stride ? array.stride : array.size * (int)sizeof(float);
    return (const float*)((const char*)array.pointer + (long)index * stride);
}

// Array element `index` as glNormal, glTexCoord and glVertex would give it.
// The current normal and texture coordinates are left as they were.
static void arrayElement(GlLayer& gl, int index)
{
    if (gl.normalArray.enabled && gl.normalArray.pointer)
        setNormal(element(gl.normalArray, index));
    if (gl.texCoordArray.enabled && gl.texCoordArray.pointer)
        std::memcpy(gl.current.texCoord, element(gl.texCoordArray, index), sizeof(float[2]));
    const float* p = element(gl.vertexArray, index);
    takeVertex(p[0], p[1], gl.vertexArray.size > 2 ? p[2] : 0);
}

template <typename Index>
static void drawArray(GLenum mode, int count, Index indexAt)
{
    GlLayer& gl = glLayer();
    if (!gl.vertexArray.enabled || !gl.vertexArray.pointer || gl.inBegin || count <= 0)
        return;
    float normal[3], texCoord[2];
    std::memcpy(normal, gl.current.normal, sizeof normal);
    std::memcpy(texCoord, gl.current.texCoord, sizeof texCoord);
    glBegin(mode);
    for (int k = 0; k < count; k++)
        arrayElement(gl, indexAt(k));
    glEnd();
    setNormal(normal);
    std::memcpy(gl.current.texCoord, texCoord, sizeof texCoord);
}

void glDrawArrays(GLenum mode, GLint first, GLsizei count)
{
    drawArray(mode, count, [first](int k) { return first + k; });
}

void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices)
{
    switch (type) {
    case GL_UNSIGNED_BYTE:
        drawArray(mode, count, [indices](int k) { return (int)((const GLubyte*)indices)[k]; });
        break;
    case GL_UNSIGNED_SHORT:
        drawArray(mode, count, [indices](int k) { return (int)((const GLushort*)indices)[k]; });
        break;
    case GL_UNSIGNED_INT:
        drawArray(mode, count, [indices](int k) { return (int)((const GLuint*)indices)[k]; });
        break;
    default:
        break;
    }
}
