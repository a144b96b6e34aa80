// The batches: what the program draws between two changes of state, kept
// from frame to frame. A frame's batches are counted from its glClear, and
// each is compared, vertex by vertex, with the one of the same count in the
// last frame: while they agree nothing is stored and nothing is sent but
// the matrices and which triangles face the eye; from the first vertex
// that differs the batch is made anew, and its buffer given again when it
// is drawn.
//
// Each primitive takes the model-view matrix it comes under as one of its
// batch's transforms, which the shaders read; with the projection, a transform also
// gives its eye: the point of the model's space that the eye is, in
// homogeneous coordinates, (e, w) (w 0 for a parallel projection). A
// triangle (a, b, c) of plane n . x = d, n = (b - a) x (c - a), then faces
// away from the eye when n . e - d w > 0: the determinant of the
// triangle's clip-space x, y and w is exactly minus that, and its sign
// tells a back face from a front one even when a corner is behind the eye.
#include <cmath>
#include <cstring>

#include "gl_layer.h"

// ---- transforms ----

static float det3(float a, float b, float c, float d, float e, float f, float g, float h, float i)
{
    return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
}

// The current model-view into the batch's next transform: the matrix, the
// inverse transpose of its upper 3 x 3 and its eye.
static void takeTransform(GlLayer& gl)
{
    const float* m = currentMatrix(0).m;
    TransformMatrices& s = gl.transforms[gl.transformCount];
    std::memcpy(s.modelView, m, sizeof s.modelView);

    // The cofactors of the upper 3 x 3 divided by its determinant, column
    // by column as the shaders take them.
    const float a = m[0], b = m[4], c = m[8];
    const float d = m[1], e = m[5], f = m[9];
    const float g = m[2], h = m[6], i = m[10];
    const float n[9] = {e * i - f * h, f * g - d * i, d * h - e * g,   // row 0
                        c * h - b * i, a * i - c * g, b * g - a * h,   // row 1
                        b * f - c * e, c * d - a * f, a * e - b * d};  // row 2
    const float det = a * n[0] + b * n[1] + c * n[2];
    const float inv = det != 0 ? 1 / det : 0;
    for (int col = 0; col < 3; col++) {
        for (int row = 0; row < 3; row++)
            s.normalMatrix[col * 4 + row] = n[row * 3 + col] * inv;
        s.normalMatrix[col * 4 + 3] = 0;
    }

    // The rows x, y and w of projection times model-view; the eye is the
    // point they all take to 0: component j is the minor without column j,
    // signed (-1)^(j+1).
    const float* p = currentMatrix(1).m;
    float r[3][4];
    const int rows[3] = {0, 1, 3};
    for (int k = 0; k < 3; k++)
        for (int j = 0; j < 4; j++)
            r[k][j] = p[rows[k]] * m[j * 4] + p[4 + rows[k]] * m[j * 4 + 1] +
                      p[8 + rows[k]] * m[j * 4 + 2] + p[12 + rows[k]] * m[j * 4 + 3];
    float* eye = gl.transformEyes[gl.transformCount];
    for (int j = 0; j < 4; j++) {
        int c0 = j == 0 ? 1 : 0, c1 = j <= 1 ? 2 : 1, c2 = j <= 2 ? 3 : 2;
        const float minor = det3(r[0][c0], r[0][c1], r[0][c2], r[1][c0], r[1][c1], r[1][c2],
                                 r[2][c0], r[2][c1], r[2][c2]);
        eye[j] = j % 2 == 0 ? -minor : minor;
    }
    gl.transformCount++;
    gl.modelViewChanged = false;
}

// ---- opening, comparing, making anew ----

static void clearBatch(Batch& b, bool lines, GLenum shadeModel)
{
    b.lines = lines;
    b.shadeModel = shadeModel;
    b.full = false;
    b.vertices.clear();
    b.primitives.clear();
    b.triangles.clear();
    b.lineIndices.clear();
    b.groups.clear();
    b.uploaded = false;
}

static void openBatch(GlLayer& gl, bool lines)
{
    Batch* b = &gl.spare;
    b->buffer = keptBatches + 1;
    if (gl.kept.capacity() < (std::size_t)keptBatches)
        gl.kept.reserve(keptBatches);
    if (gl.nextBatch < keptBatches) {
        if ((int)gl.kept.size() == gl.nextBatch) {
            gl.kept.emplace_back();  // never moves the others: room for all was reserved
            gl.kept.back().buffer = (int)gl.kept.size();
        }
        b = &gl.kept[gl.nextBatch];
    }
    gl.replaying = b != &gl.spare && !b->primitives.empty() && b->lines == lines &&
                   b->shadeModel == gl.shadeModel;
    if (!gl.replaying)
        clearBatch(*b, lines, gl.shadeModel);
    gl.batch = b;
    gl.batchOpen = true;
    gl.vertexCursor = gl.primitiveCursor = 0;
    gl.transformCount = 0;
    gl.modelViewChanged = true;
    gl.transformLimit = webglTransformLimit();  // asked each time: the context may have come since
}

// The batch keeps what it was given up to the cursors: its vertices, and
// its primitives before the one under way, with their triangles and lines.
static void keepToCursors(GlLayer& gl)
{
    Batch& b = *gl.batch;
    if ((std::size_t)gl.primitiveCursor < b.primitives.size()) {
        const BatchPrimitive& p = b.primitives[gl.primitiveCursor];
        b.triangles.resize(p.firstTriangle);
        b.lineIndices.resize((std::size_t)p.firstGroup < b.groups.size()
                                 ? b.groups[p.firstGroup].first
                                 : b.lineIndices.size());
        b.groups.resize(p.firstGroup);
        b.primitives.resize(gl.primitiveCursor);
    }
    b.vertices.resize(gl.vertexCursor);
}

// Inside a primitive, the vertex cursor from where the replay got to.
static void leavePrimitiveReplay(GlLayer& gl)
{
    if (gl.replayAt)
        gl.vertexCursor = (int)(gl.replayAt - gl.batch->vertices.data());
    gl.replayAt = gl.replayEnd = nullptr;
}

void stopReplaying()
{
    GlLayer& gl = glLayer();
    leavePrimitiveReplay(gl);
    keepToCursors(gl);
    gl.replaying = false;
    gl.batch->full = false;
    gl.batch->uploaded = false;
}

void beginPrimitive(GLenum mode)
{
    GlLayer& gl = glLayer();
    const bool lineMode = mode == GL_LINES || mode == GL_LINE_STRIP || mode == GL_LINE_LOOP;
    const bool drawn = lineMode || (mode >= GL_TRIANGLES && mode <= GL_POLYGON);
    bool lines = lineMode || gl.polygonMode != GL_FILL;
    if (!drawn)
        lines = gl.batchOpen ? gl.batch->lines : lines;  // points go where they are: nowhere
    if (gl.batchOpen) {
        const Batch& b = *gl.batch;
        if (b.lines != lines ||
            (gl.replaying && b.full && (std::size_t)gl.primitiveCursor == b.primitives.size()) ||
            (gl.modelViewChanged && gl.transformCount == gl.transformLimit))
            flushBatch();
    }
    if (!gl.batchOpen)
        openBatch(gl, lines);
    if (gl.modelViewChanged)
        takeTransform(gl);
    gl.current.transform = (float)(gl.transformCount - 1);
    if (gl.replaying) {
        const std::vector<BatchPrimitive>& prims = gl.batch->primitives;
        if ((std::size_t)gl.primitiveCursor >= prims.size() ||
            prims[gl.primitiveCursor].mode != mode ||
            prims[gl.primitiveCursor].transform != gl.transformCount - 1) {
            stopReplaying();
            return;
        }
        const std::vector<BatchVertex>& kept = gl.batch->vertices;
        gl.replayAt = kept.data() + gl.vertexCursor;
        gl.replayEnd = kept.data() + kept.size();
    }
}

// A primitive of more vertices than the batch has room for goes into the
// next batch, as it would have, had its size been known at glBegin; one
// too big for any batch is left out (the programs never make one).
static void moveToNextBatch(GlLayer& gl)
{
    Batch& b = *gl.batch;
    std::vector<BatchVertex> moved(b.vertices.begin() + gl.primitiveFirst, b.vertices.end());
    gl.vertexCursor = gl.primitiveFirst;
    b.vertices.resize(gl.vertexCursor);
    b.full = true;
    flushBatch();
    beginPrimitive(gl.primitive);
    gl.primitiveFirst = gl.vertexCursor;
    gl.inBegin = true;
    const float transform = gl.current.transform;
    for (const BatchVertex& v : moved) {
        gl.current = v;
        gl.current.transform = transform;
        takeVertex(v.position[0], v.position[1], v.position[2]);
    }
    gl.inBegin = false;
}

void endPrimitive()
{
    GlLayer& gl = glLayer();
    leavePrimitiveReplay(gl);
    const int taken = gl.vertexCursor - gl.primitiveFirst;
    if (gl.replaying) {
        const BatchPrimitive& p = gl.batch->primitives[gl.primitiveCursor];
        if (p.taken == taken) {
            gl.vertexCursor = p.firstVertex + p.vertexCount;
            gl.primitiveCursor++;
            return;
        }
        stopReplaying();
    }
    // Room for its vertices and the copies an outline may make of them.
    if (2 * (std::size_t)taken > batchVertexLimit) {
        gl.vertexCursor = gl.primitiveFirst;
        gl.batch->vertices.resize(gl.vertexCursor);
        return;
    }
    if (gl.primitiveFirst + 2 * (std::size_t)taken > batchVertexLimit) {
        moveToNextBatch(gl);
        endPrimitive();
        return;
    }
    cutPrimitive();
}

// ---- drawing ----

// The indices the batch draws this time, into gl.indices (gl.indexCount
// of them): its triangles, or its lines, but while faces are culled not
// those surely facing away. A triangle so near edge-on that rounding
// could turn the sign of n . e - d w is left to the GL's culling: that is
// one within 1e-4 of |e| + |d w| (n being of length 1), more than any
// rounding of the terms.
static void gatherIndices(GlLayer& gl)
{
    const Batch& b = *gl.batch;
    std::vector<BatchIndex>& out = gl.indices;
    const std::size_t most = b.lines ? b.lineIndices.size() : 3 * b.triangles.size();
    if (out.size() < most)
        out.resize(most);
    BatchIndex* to = out.data();
    if (b.lines) {
        for (const BatchPrimitive& p : b.primitives) {
            const float* e = gl.transformEyes[p.transform];
            for (int k = p.firstGroup; k < p.firstGroup + p.groupCount; k++) {
                const LineGroup& g = b.groups[k];
                const float* n = g.plane;
                if (gl.cullFace && g.cullable &&
                    n[0] * e[0] + n[1] * e[1] + n[2] * e[2] - n[3] * e[3] > 0)
                    continue;
                std::memcpy(to, b.lineIndices.data() + g.first, g.count * sizeof *to);
                to += g.count;
            }
        }
        gl.indexCount = (int)(to - out.data());
        return;
    }
    for (const BatchPrimitive& p : b.primitives) {
        const BatchTriangle* t = b.triangles.data() + p.firstTriangle;
        const BatchTriangle* end = t + p.triangleCount;
        if (!gl.cullFace) {
            for (; t < end; t++, to += 3)
                std::memcpy(to, t->v, sizeof t->v);
            continue;
        }
        const float* e = gl.transformEyes[p.transform];
        const float e0 = e[0], e1 = e[1], e2 = e[2], w = e[3];
        const float slack = 1e-4f * std::sqrt(e0 * e0 + e1 * e1 + e2 * e2);
        const float slackW = 1e-4f * std::fabs(w);
        for (; t < end; t++) {
            const float* n = t->plane;
            if (n[0] * e0 + n[1] * e1 + n[2] * e2 - n[3] * w > slack + std::fabs(n[3]) * slackW)
                continue;
            std::memcpy(to, t->v, sizeof t->v);
            to += 3;
        }
    }
    gl.indexCount = (int)(to - out.data());
}

void flushBatch()
{
    GlLayer& gl = glLayer();
    if (!gl.batchOpen || gl.inBegin)
        return;
    gl.batchOpen = false;
    if (gl.nextBatch < keptBatches)
        gl.nextBatch++;
    Batch& b = *gl.batch;
    // Ended before the one it repeats did: the rest is not this frame's.
    // Its buffer still holds the vertices kept, first.
    if (gl.replaying)
        keepToCursors(gl);
    gl.replaying = false;
    gatherIndices(gl);
    if (gl.indexCount == 0)
        return;
    float u[uniformVectors * 4];
    packUniforms(gl, u);
    const bool changed = gl.uniformsStale || std::memcmp(u, gl.uniforms, sizeof u) != 0;
    if (changed)
        std::memcpy(gl.uniforms, u, sizeof u);
    gl.uniformsStale = false;
    const bool sameIndices = b.drawnCount == gl.indexCount &&
                             sameBytes(b.drawn.data(), gl.indices.data(),
                                       gl.indexCount * sizeof(BatchIndex));
    if (!sameIndices) {
        std::swap(b.drawn, gl.indices);
        b.drawnCount = gl.indexCount;
    }
    webglDraw(b.lines, gl.shadeModel == GL_FLAT, b.buffer, b.uploaded ? nullptr : b.vertices.data(),
              (int)b.vertices.size(), sameIndices ? nullptr : b.drawn.data(), b.drawnCount,
              changed ? gl.uniforms : nullptr, gl.transforms, gl.transformCount, gl.lineWidth);
    b.uploaded = true;
}

// A new frame: its batches are compared with the last one's from the first.
void startFrame()
{
    flushBatch();
    GlLayer& gl = glLayer();
    gl.nextBatch = 0;
    const int restored = webglRestored();
    if (restored != gl.restored) {
        gl.restored = restored;
        remakeContext(gl);
    }
}
