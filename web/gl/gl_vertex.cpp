// Immediate mode and client arrays: vertices are taken to eye space as they
// come, and each primitive is cut at glEnd into the triangles or lines of
// the batch. A triangle's last vertex is the one GL takes the colour of in
// flat shading, as WebGL's flat varyings do.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "gl_layer.h"

// ---- the current attributes ----

void glColor3f(GLfloat r, GLfloat g, GLfloat b)
{
    glColor4f(r, g, b, 1);
}

void glColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a)
{
    float* c = glLayer().color;
    c[0] = r, c[1] = g, c[2] = b, c[3] = a;
}

void glColor3ub(GLubyte r, GLubyte g, GLubyte b)
{
    glColor4f(r / 255.0f, g / 255.0f, b / 255.0f, 1);
}

void glNormal3f(GLfloat x, GLfloat y, GLfloat z)
{
    float* n = glLayer().normal;
    n[0] = x, n[1] = y, n[2] = z;
}

void glTexCoord2f(GLfloat s, GLfloat t)
{
    float* c = glLayer().texCoord;
    c[0] = s, c[1] = t;
}

void glVertex3f(GLfloat x, GLfloat y, GLfloat z)
{
    takeVertex(x, y, z);
}

// ---- eye space ----

static void updateNormalMatrix(GlLayer& gl)
{
    const float* m = currentMatrix(0).m;
    // The cofactors of the upper 3 x 3 divided by its determinant: the
    // inverse transpose, which takes normals to eye space.
    const float a = m[0], b = m[4], c = m[8];
    const float d = m[1], e = m[5], f = m[9];
    const float g = m[2], h = m[6], i = m[10];
    float* n = gl.normalMatrix;  // row-major: n[row * 3 + col]
    n[0] = e * i - f * h, n[1] = f * g - d * i, n[2] = d * h - e * g;
    n[3] = c * h - b * i, n[4] = a * i - c * g, n[5] = b * g - a * h;
    n[6] = b * f - c * e, n[7] = c * d - a * f, n[8] = a * e - b * d;
    const float det = a * n[0] + b * n[1] + c * n[2];
    const float inv = det != 0 ? 1 / det : 0;
    for (int k = 0; k < 9; k++)
        n[k] *= inv;
    gl.normalMatrixStale = false;
}

void takeVertex(float x, float y, float z)
{
    GlLayer& gl = glLayer();
    if (!gl.inBegin)
        return;
    const float* m = currentMatrix(0).m;
    BatchVertex v;
    for (int r = 0; r < 3; r++)
        v.position[r] = m[r] * x + m[4 + r] * y + m[8 + r] * z + m[12 + r];
    if (gl.lighting) {
        if (gl.normalMatrixStale)
            updateNormalMatrix(gl);
        const float* n = gl.normalMatrix;
        const float* in = gl.normal;
        float length2 = 0;
        for (int r = 0; r < 3; r++) {
            v.normal[r] = n[r * 3] * in[0] + n[r * 3 + 1] * in[1] + n[r * 3 + 2] * in[2];
            length2 += v.normal[r] * v.normal[r];
        }
        if (gl.normalize && length2 > 0) {
            const float scale = 1 / std::sqrt(length2);
            for (float& c : v.normal)
                c *= scale;
        }
    } else {
        v.normal[0] = v.normal[1] = v.normal[2] = 0;
    }
    for (int c = 0; c < 4; c++) {
        const float f = gl.color[c] < 0 ? 0 : gl.color[c] > 1 ? 1 : gl.color[c];
        v.color[c] = (std::uint8_t)(f * 255.0f + 0.5f);
    }
    std::memcpy(v.texCoord, gl.texCoord, sizeof v.texCoord);
    gl.vertices.push_back(v);
}

// ---- cutting primitives into the batch ----
//
// A primitive's vertices go into the batch once, as they came; what is
// drawn of them is a list of indices, three a triangle or two a line.

static void addLine(GlLayer& gl, std::uint32_t a, std::uint32_t b)
{
    gl.indices.push_back(a);
    gl.indices.push_back(b);
}

// Whether the polygon through p (n vertices) faces away from the viewer
// on the screen, counter-clockwise being the front as GL's default.
static bool facesAway(const GlLayer& gl, const std::uint32_t* p, int n)
{
    const float* proj = currentMatrix(1).m;
    float area = 0, px = 0, py = 0, fx = 0, fy = 0;
    for (int k = 0; k < n; k++) {
        const float* e = gl.batch[p[k]].position;
        const float cx = proj[0] * e[0] + proj[4] * e[1] + proj[8] * e[2] + proj[12];
        const float cy = proj[1] * e[0] + proj[5] * e[1] + proj[9] * e[2] + proj[13];
        const float cw = proj[3] * e[0] + proj[7] * e[1] + proj[11] * e[2] + proj[15];
        const float x = cx / cw, y = cy / cw;
        if (k == 0)
            fx = x, fy = y;
        else
            area += px * y - x * py;
        px = x, py = y;
    }
    area += px * fy - fx * py;
    return area < 0;
}

// One polygon of GL: its vertices (batch indices) in order round the
// boundary, of which p[provoking] gives the colour when shading is flat,
// and the triangles it is cut into (indices into p; the provoking one
// last, as WebGL's flat colour is the last vertex's).
static void addPolygon(GlLayer& gl, const std::uint32_t* p, int n, const int (*triangles)[3],
                       int triangleCount, int provoking)
{
    if (gl.polygonMode == GL_FILL) {
        for (int t = 0; t < triangleCount; t++)
            for (int k = 0; k < 3; k++)
                gl.indices.push_back(p[triangles[t][k]]);
        return;
    }
    // Outlines: faces are culled as filled ones would be; in flat shading
    // every edge ends in a copy of its far vertex with the provoking
    // vertex's colour and normal.
    if (gl.cullFace && facesAway(gl, p, n))
        return;
    for (int k = 0; k < n; k++) {
        std::uint32_t far = p[(k + 1) % n];
        if (gl.shadeModel == GL_FLAT && far != p[provoking]) {
            BatchVertex copy = gl.batch[far];
            const BatchVertex& from = gl.batch[p[provoking]];
            std::memcpy(copy.color, from.color, sizeof copy.color);
            std::memcpy(copy.normal, from.normal, sizeof copy.normal);
            far = (std::uint32_t)gl.batch.size();
            gl.batch.push_back(copy);
        }
        addLine(gl, p[k], far);
    }
}

static void assemble(GlLayer& gl)
{
    const int n = (int)gl.vertices.size();
    bool lines = gl.primitive == GL_LINES || gl.primitive == GL_LINE_STRIP ||
                 gl.primitive == GL_LINE_LOOP;
    if (gl.primitive == GL_POINTS || n == 0)
        return;  // points are never drawn by the programs
    if (!lines)
        lines = gl.polygonMode != GL_FILL;
    if (gl.batchLines != lines || gl.batch.size() + 2 * (std::size_t)n > batchVertexLimit)
        flushBatch();
    gl.batchLines = lines;
    const std::uint32_t base = (std::uint32_t)gl.batch.size();
    gl.batch.insert(gl.batch.end(), gl.vertices.begin(), gl.vertices.end());
    auto v = [base](int k) { return base + (std::uint32_t)k; };

    static const int oneTriangle[1][3] = {{0, 1, 2}};
    // GL_QUADS and GL_QUAD_STRIP cut as Mesa cuts them, which shows where
    // a texture is mapped onto a quad that is no parallelogram: it bends
    // along the diagonal. Smooth: from the first vertex; flat: along the
    // diagonal that ends at the provoking vertex.
    static const int smoothQuad[2][3] = {{0, 1, 2}, {0, 2, 3}};
    static const int flatQuad[2][3] = {{0, 1, 3}, {1, 2, 3}};
    const int(*quadTriangles)[3] = gl.shadeModel == GL_FLAT ? flatQuad : smoothQuad;
    switch (gl.primitive) {
    case GL_LINES:
        for (int k = 0; k + 1 < n; k += 2)
            addLine(gl, v(k), v(k + 1));
        break;
    case GL_LINE_STRIP:
    case GL_LINE_LOOP:
        for (int k = 0; k + 1 < n; k++)
            addLine(gl, v(k), v(k + 1));
        if (gl.primitive == GL_LINE_LOOP && n > 2)
            addLine(gl, v(n - 1), v(0));
        break;
    case GL_TRIANGLES:
        for (int k = 0; k + 2 < n; k += 3) {
            const std::uint32_t p[3] = {v(k), v(k + 1), v(k + 2)};
            addPolygon(gl, p, 3, oneTriangle, 1, 2);
        }
        break;
    case GL_TRIANGLE_STRIP:
        for (int k = 0; k + 2 < n; k++) {
            // Every other triangle turns the other way round: swap its first two.
            const std::uint32_t p[3] = {v(k + (k & 1)), v(k + 1 - (k & 1)), v(k + 2)};
            addPolygon(gl, p, 3, oneTriangle, 1, 2);
        }
        break;
    case GL_TRIANGLE_FAN:
        for (int k = 1; k + 1 < n; k++) {
            const std::uint32_t p[3] = {v(0), v(k), v(k + 1)};
            addPolygon(gl, p, 3, oneTriangle, 1, 2);
        }
        break;
    case GL_QUADS:
        for (int k = 0; k + 3 < n; k += 4) {
            const std::uint32_t p[4] = {v(k), v(k + 1), v(k + 2), v(k + 3)};
            addPolygon(gl, p, 4, quadTriangles, 2, 3);
        }
        break;
    case GL_QUAD_STRIP:
        for (int k = 0; k + 3 < n; k += 2) {
            // Round the boundary from the quad's second pair: 2, 0, 1, 3.
            const std::uint32_t p[4] = {v(k + 2), v(k), v(k + 1), v(k + 3)};
            addPolygon(gl, p, 4, quadTriangles, 2, 3);
        }
        break;
    case GL_POLYGON:
        // Flat shading takes a polygon's first vertex: each fan triangle
        // is turned round (same winding) to end with it.
        for (int k = 1; k + 1 < n; k++) {
            const std::uint32_t p[3] = {v(k), v(k + 1), v(0)};
            addPolygon(gl, p, 3, oneTriangle, 1, 2);
        }
        break;
    default:
        break;
    }
}

void glBegin(GLenum mode)
{
    GlLayer& gl = glLayer();
    gl.inBegin = true;
    gl.primitive = mode;
    gl.vertices.clear();
}

void glEnd()
{
    GlLayer& gl = glLayer();
    if (!gl.inBegin)
        return;
    gl.inBegin = false;
    assemble(gl);
    gl.vertices.clear();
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
        std::memcpy(gl.normal, element(gl.normalArray, index), sizeof gl.normal);
    if (gl.texCoordArray.enabled && gl.texCoordArray.pointer)
        std::memcpy(gl.texCoord, element(gl.texCoordArray, index), sizeof gl.texCoord);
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
    std::memcpy(normal, gl.normal, sizeof normal);
    std::memcpy(texCoord, gl.texCoord, sizeof texCoord);
    glBegin(mode);
    for (int k = 0; k < count; k++)
        arrayElement(gl, indexAt(k));
    glEnd();
    std::memcpy(gl.normal, normal, sizeof normal);
    std::memcpy(gl.texCoord, texCoord, sizeof texCoord);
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
