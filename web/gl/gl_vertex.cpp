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

void setColor(float r, float g, float b, float a)
{
    GlLayer& gl = glLayer();
    float* c = gl.color;
    c[0] = r, c[1] = g, c[2] = b, c[3] = a;
    for (int k = 0; k < 4; k++) {
        const float f = c[k] < 0 ? 0 : c[k] > 1 ? 1 : c[k];
        gl.colorBytes[k] = (std::uint8_t)(f * 255.0f + 0.5f);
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

// The same normal again, as GLU gives both vertices of a strip's rung,
// keeps the eye-space normal already worked out.
void setNormal(const float n[3])
{
    GlLayer& gl = glLayer();
    if (std::memcmp(gl.normal, n, sizeof gl.normal) == 0)
        return;
    std::memcpy(gl.normal, n, sizeof gl.normal);
    gl.eyeNormalStale = true;
}

void glNormal3f(GLfloat x, GLfloat y, GLfloat z)
{
    const float n[3] = {x, y, z};
    setNormal(n);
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

// The current normal in eye space, normalised while GL_NORMALIZE is on.
static void updateEyeNormal(GlLayer& gl)
{
    if (gl.normalMatrixStale)
        updateNormalMatrix(gl);
    const float* n = gl.normalMatrix;
    const float* in = gl.normal;
    float* out = gl.eyeNormal;
    float length2 = 0;
    for (int r = 0; r < 3; r++) {
        out[r] = n[r * 3] * in[0] + n[r * 3 + 1] * in[1] + n[r * 3 + 2] * in[2];
        length2 += out[r] * out[r];
    }
    if (gl.normalize && length2 > 0) {
        const float scale = 1 / std::sqrt(length2);
        for (int r = 0; r < 3; r++)
            out[r] *= scale;
    }
    gl.eyeNormalStale = false;
}

void takeVertex(float x, float y, float z)
{
    GlLayer& gl = glLayer();
    if (!gl.inBegin)
        return;
    const float* m = currentMatrix(0).m;
    gl.vertices.emplace_back();
    BatchVertex& v = gl.vertices.back();
    for (int r = 0; r < 3; r++)
        v.position[r] = m[r] * x + m[4 + r] * y + m[8 + r] * z + m[12 + r];
    if (gl.lighting) {
        if (gl.eyeNormalStale || gl.normalMatrixStale)
            updateEyeNormal(gl);
        std::memcpy(v.normal, gl.eyeNormal, sizeof v.normal);
    } else {
        v.normal[0] = v.normal[1] = v.normal[2] = 0;
    }
    std::memcpy(v.color, gl.colorBytes, sizeof v.color);
    std::memcpy(v.texCoord, gl.texCoord, sizeof v.texCoord);
}

// ---- cutting primitives into the batch ----
//
// A primitive's vertices go into the batch once each, those of lines as
// they came, those of filled triangles only if a triangle uses them; what
// is drawn of them is a list of indices, three a triangle or two a line.
// While faces are culled, the back faces are left out here: the GL would
// cull them only after lighting their vertices and setting them up, which
// for the robot's round parts is half the triangles of the frame.

static void addLine(GlLayer& gl, BatchIndex a, BatchIndex b)
{
    gl.indices.push_back(a);
    gl.indices.push_back(b);
}

// The primitive's vertices in clip space, by the projection of the moment.
static void projectPrimitive(GlLayer& gl)
{
    const float* proj = currentMatrix(1).m;
    gl.clip.resize(gl.vertices.size());
    for (std::size_t k = 0; k < gl.vertices.size(); k++) {
        const float* e = gl.vertices[k].position;
        ClipPoint& c = gl.clip[k];
        c.x = proj[0] * e[0] + proj[4] * e[1] + proj[8] * e[2] + proj[12];
        c.y = proj[1] * e[0] + proj[5] * e[1] + proj[9] * e[2] + proj[13];
        c.w = proj[3] * e[0] + proj[7] * e[1] + proj[11] * e[2] + proj[15];
    }
}

// The determinant of the clip-space (x, y, w) of triangle (a, b, c) of the
// primitive, and the terms it is the sum of. Its sign tells on which side
// of the triangle's plane the eye is: that of the area on the screen of
// whatever of the triangle is in front of the eye, even when a corner is
// behind (where dividing by w would turn the projected winding round).
struct Orientation {
    float det, size;  // size: the sum of the terms' magnitudes
};

static Orientation orientation(const GlLayer& gl, int a, int b, int c)
{
    const ClipPoint& p = gl.clip[a];
    const ClipPoint& q = gl.clip[b];
    const ClipPoint& r = gl.clip[c];
    const float t0 = p.x * (q.y * r.w - r.y * q.w);
    const float t1 = p.y * (q.x * r.w - r.x * q.w);
    const float t2 = p.w * (q.x * r.y - r.x * q.y);
    return {t0 - t1 + t2, std::fabs(t0) + std::fabs(t1) + std::fabs(t2)};
}

// Whether the polygon through p (n vertices of the primitive) faces away
// from the viewer, counter-clockwise on the screen being the front as
// GL's default: the sum of its fan's orientations.
static bool facesAway(const GlLayer& gl, const int* p, int n)
{
    float sum = 0;
    for (int k = 1; k + 1 < n; k++)
        sum += orientation(gl, p[0], p[k], p[k + 1]).det;
    return sum < 0;
}

// Whether triangle (a, b, c) is surely a back face. One so near edge-on
// that rounding could turn the sign is left to the GL's own culling.
static bool surelyBack(const GlLayer& gl, int a, int b, int c)
{
    const Orientation o = orientation(gl, a, b, c);
    return o.det < -1e-4f * o.size;
}

// One polygon of GL: its vertices (indices into the primitive) in order
// round the boundary, of which p[provoking] gives the colour when shading
// is flat, and the triangles it is cut into (indices into p; the provoking
// one last, as WebGL's flat colour is the last vertex's). Filled, its
// triangles go to gl.triangles; outlined, its edges to the batch, where the
// primitive's vertices start at `base`.
static void addPolygon(GlLayer& gl, BatchIndex base, const int* p, int n,
                       const int (*triangles)[3], int triangleCount, int provoking)
{
    if (gl.polygonMode == GL_FILL) {
        for (int t = 0; t < triangleCount; t++) {
            const int a = p[triangles[t][0]], b = p[triangles[t][1]], c = p[triangles[t][2]];
            if (gl.cullFace && surelyBack(gl, a, b, c))
                continue;
            gl.triangles.push_back(a);
            gl.triangles.push_back(b);
            gl.triangles.push_back(c);
        }
        return;
    }
    // Outlines: faces are culled as filled ones would be; in flat shading
    // every edge ends in a copy of its far vertex with the provoking
    // vertex's colour and normal.
    if (gl.cullFace && facesAway(gl, p, n))
        return;
    for (int k = 0; k < n; k++) {
        const int next = p[(k + 1) % n];
        BatchIndex far = (BatchIndex)(base + next);
        if (gl.shadeModel == GL_FLAT && next != p[provoking]) {
            BatchVertex copy = gl.batch[far];
            const BatchVertex& from = gl.batch[base + p[provoking]];
            std::memcpy(copy.color, from.color, sizeof copy.color);
            std::memcpy(copy.normal, from.normal, sizeof copy.normal);
            far = (BatchIndex)gl.batch.size();
            gl.batch.push_back(copy);
        }
        addLine(gl, (BatchIndex)(base + p[k]), far);
    }
}

// The filled triangles into the batch, with the vertices they use, each
// once, in the order they are first used.
static void placeTriangles(GlLayer& gl)
{
    if (gl.triangles.empty())
        return;
    gl.placed.assign(gl.vertices.size(), -1);
    for (int k : gl.triangles) {
        int& at = gl.placed[k];
        if (at < 0) {
            at = (int)gl.batch.size();
            gl.batch.push_back(gl.vertices[k]);
        }
        gl.indices.push_back((BatchIndex)at);
    }
    gl.triangles.clear();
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
    if (2 * (std::size_t)n > batchVertexLimit)
        return;  // more than a batch can index: the programs never make one
    gl.batchLines = lines;
    // Lines and outlines index the primitive's vertices where they are put
    // here; filled triangles take theirs at the end.
    const BatchIndex base = (BatchIndex)gl.batch.size();
    if (lines)
        gl.batch.insert(gl.batch.end(), gl.vertices.begin(), gl.vertices.end());
    if (gl.cullFace)
        projectPrimitive(gl);

    static const int oneTriangle[1][3] = {{0, 1, 2}};
    // GL_QUADS and GL_QUAD_STRIP cut as Mesa cuts them, which shows where
    // a texture is mapped onto a quad that is no parallelogram: it bends
    // along the diagonal. Smooth: from the first vertex; flat: along the
    // diagonal that ends at the provoking vertex.
    static const int smoothQuad[2][3] = {{0, 1, 2}, {0, 2, 3}};
    static const int flatQuad[2][3] = {{0, 1, 3}, {1, 2, 3}};
    const int(*quadTriangles)[3] = gl.shadeModel == GL_FLAT ? flatQuad : smoothQuad;
    auto line = [&gl, base](int a, int b) {
        addLine(gl, (BatchIndex)(base + a), (BatchIndex)(base + b));
    };
    switch (gl.primitive) {
    case GL_LINES:
        for (int k = 0; k + 1 < n; k += 2)
            line(k, k + 1);
        break;
    case GL_LINE_STRIP:
    case GL_LINE_LOOP:
        for (int k = 0; k + 1 < n; k++)
            line(k, k + 1);
        if (gl.primitive == GL_LINE_LOOP && n > 2)
            line(n - 1, 0);
        break;
    case GL_TRIANGLES:
        for (int k = 0; k + 2 < n; k += 3) {
            const int p[3] = {k, k + 1, k + 2};
            addPolygon(gl, base, p, 3, oneTriangle, 1, 2);
        }
        break;
    case GL_TRIANGLE_STRIP:
        for (int k = 0; k + 2 < n; k++) {
            // Every other triangle turns the other way round: swap its first two.
            const int p[3] = {k + (k & 1), k + 1 - (k & 1), k + 2};
            addPolygon(gl, base, p, 3, oneTriangle, 1, 2);
        }
        break;
    case GL_TRIANGLE_FAN:
        for (int k = 1; k + 1 < n; k++) {
            const int p[3] = {0, k, k + 1};
            addPolygon(gl, base, p, 3, oneTriangle, 1, 2);
        }
        break;
    case GL_QUADS:
        for (int k = 0; k + 3 < n; k += 4) {
            const int p[4] = {k, k + 1, k + 2, k + 3};
            addPolygon(gl, base, p, 4, quadTriangles, 2, 3);
        }
        break;
    case GL_QUAD_STRIP:
        for (int k = 0; k + 3 < n; k += 2) {
            // Round the boundary from the quad's second pair: 2, 0, 1, 3.
            const int p[4] = {k + 2, k, k + 1, k + 3};
            addPolygon(gl, base, p, 4, quadTriangles, 2, 3);
        }
        break;
    case GL_POLYGON:
        // Flat shading takes a polygon's first vertex: each fan triangle
        // is turned round (same winding) to end with it.
        for (int k = 1; k + 1 < n; k++) {
            const int p[3] = {k, k + 1, 0};
            addPolygon(gl, base, p, 3, oneTriangle, 1, 2);
        }
        break;
    default:
        break;
    }
    placeTriangles(gl);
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
        setNormal(element(gl.normalArray, index));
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
    setNormal(normal);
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
