// A primitive cut into the batch's triangles or lines, once, when it is
// first given (a batch drawn again keeps its cut): filled polygons into
// triangles, each with its plane in the model's space, by which the batch
// leaves out its back faces whenever it is drawn (gl_batch.cpp);
// outlines into their edges, with the sum of their fan's planes. A
// triangle's last vertex is the one GL takes the colour of in flat
// shading, as WebGL's flat varyings do.
#include <cmath>
#include <cstring>

#include "gl_layer.h"

// The plane of triangle (a, b, c) of the batch: n = (b - a) x (c - a) and
// d = n . a, so that n . x - d is 0 on it.
static void trianglePlane(const std::vector<BatchVertex>& v, int a, int b, int c, float plane[4])
{
    const float* p = v[a].position;
    const float* q = v[b].position;
    const float* r = v[c].position;
    const float u[3] = {q[0] - p[0], q[1] - p[1], q[2] - p[2]};
    const float w[3] = {r[0] - p[0], r[1] - p[1], r[2] - p[2]};
    plane[0] = u[1] * w[2] - u[2] * w[1];
    plane[1] = u[2] * w[0] - u[0] * w[2];
    plane[2] = u[0] * w[1] - u[1] * w[0];
    plane[3] = plane[0] * p[0] + plane[1] * p[1] + plane[2] * p[2];
}

// One polygon of GL: its vertices (indices into the primitive, whose
// vertices start at `base` in the batch) in order round the boundary, of
// which p[provoking] gives the colour when shading is flat, and the
// triangles it is cut into (indices into p; the provoking one last).
// Filled, its triangles go to the batch; outlined, its edges, as one group.
static void addPolygon(GlLayer& gl, int base, const int* p, int n,
                       const int (*triangles)[3], int triangleCount, int provoking)
{
    Batch& b = *gl.batch;
    if (gl.polygonMode == GL_FILL) {
        for (int t = 0; t < triangleCount; t++) {
            BatchTriangle tri;
            for (int k = 0; k < 3; k++)
                tri.v[k] = (BatchIndex)(base + p[triangles[t][k]]);
            trianglePlane(b.vertices, tri.v[0], tri.v[1], tri.v[2], tri.plane);
            // Of unit normal: the test of its facing then needs only the
            // eye's size for its tolerance. A degenerate one stays 0, and
            // is never left out.
            const float* n = tri.plane;
            const float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
            if (length > 0)
                for (float& f : tri.plane)
                    f /= length;
            b.triangles.push_back(tri);
        }
        return;
    }
    // Outlines: faced as the sum of the fan's planes faces; in flat shading
    // every edge ends in a copy of its far vertex with the provoking
    // vertex's colour and normal.
    LineGroup group = {(int)b.lineIndices.size(), 2 * n, true, {0, 0, 0, 0}};
    for (int k = 1; k + 1 < n; k++) {
        float plane[4];
        trianglePlane(b.vertices, base + p[0], base + p[k], base + p[k + 1], plane);
        for (int i = 0; i < 4; i++)
            group.plane[i] += plane[i];
    }
    for (int k = 0; k < n; k++) {
        const int next = p[(k + 1) % n];
        int far = base + next;
        if (gl.shadeModel == GL_FLAT && next != p[provoking]) {
            BatchVertex copy = b.vertices[far];
            const BatchVertex& from = b.vertices[base + p[provoking]];
            std::memcpy(copy.color, from.color, sizeof copy.color);
            std::memcpy(copy.normal, from.normal, sizeof copy.normal);
            far = (int)b.vertices.size();
            b.vertices.push_back(copy);
        }
        b.lineIndices.push_back((BatchIndex)(base + p[k]));
        b.lineIndices.push_back((BatchIndex)far);
    }
    b.groups.push_back(group);
}

// Lines, never culled: one group of the primitive's pairs.
static void addLines(GlLayer& gl, int base, int n)
{
    Batch& b = *gl.batch;
    LineGroup group = {(int)b.lineIndices.size(), 0, false, {0, 0, 0, 0}};
    auto line = [&b](int from, int to) {
        b.lineIndices.push_back((BatchIndex)from);
        b.lineIndices.push_back((BatchIndex)to);
    };
    if (gl.primitive == GL_LINES) {
        for (int k = 0; k + 1 < n; k += 2)
            line(base + k, base + k + 1);
    } else {
        for (int k = 0; k + 1 < n; k++)
            line(base + k, base + k + 1);
        if (gl.primitive == GL_LINE_LOOP && n > 2)
            line(base + n - 1, base);
    }
    group.count = (int)b.lineIndices.size() - group.first;
    b.groups.push_back(group);
}

void cutPrimitive()
{
    GlLayer& gl = glLayer();
    Batch& b = *gl.batch;
    const int base = gl.primitiveFirst;
    const int n = gl.vertexCursor - base;
    const int transform = (int)gl.current.transform;
    BatchPrimitive prim = {gl.primitive, transform, base, n, 0, (int)b.triangles.size(), 0,
                           (int)b.groups.size(), 0};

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
    case GL_LINE_STRIP:
    case GL_LINE_LOOP:
        addLines(gl, base, n);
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
        break;  // points are never drawn by the programs
    }
    prim.vertexCount = (int)b.vertices.size() - base;
    prim.triangleCount = (int)b.triangles.size() - prim.firstTriangle;
    prim.groupCount = (int)b.groups.size() - prim.firstGroup;
    b.primitives.push_back(prim);
    gl.vertexCursor = (int)b.vertices.size();
    gl.primitiveCursor = (int)b.primitives.size();
}
