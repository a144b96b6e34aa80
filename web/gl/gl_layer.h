// The browser's OpenGL 1.1, for exactly the calls mekaview, armview, GLU's
// quadrics and freeglut's shapes make: the fixed-function state is kept
// here; vertices are kept as the program gives them, in the model's space,
// each with the model-view matrix it came under (one of its batch's
// "transforms", so a change of the matrix costs no draw), and gathered into one
// batch that is drawn by WebGL 2 (gl_webgl.h) at the next change of any
// other state. The shaders in gl_webgl.js take the vertices to eye space
// and do lighting, the texture environment and flat shading by the GL 1.1
// equations.
//
// The batches of a frame are kept, each in a WebGL buffer of its own, and
// when the next frame gives the same vertices again (as a frame that only
// moves the parts does) each is only compared with what it was and drawn
// again with the new matrices: the frame is not sent again. While faces
// are culled, every batch's back faces are left out of what it draws, by
// its triangles' planes and where the eye is (gl_batch.cpp).
//
// The entry points, all of them; any other GL call fails to link.
//   gl_matrix.cpp   glMatrixMode glLoadIdentity glPushMatrix glPopMatrix
//                   glMultMatrixf glMultMatrixd glTranslatef glTranslated
//                   glScalef glRotatef
//   gl_vertex.cpp   glBegin glEnd glVertex3f glColor3f glColor4f glColor3ub
//                   glNormal3f glTexCoord2f glEnableClientState
//                   glDisableClientState glVertexPointer glNormalPointer
//                   glTexCoordPointer glDrawArrays glDrawElements
//   gl_lights.cpp   glLightfv glLightf glMaterialfv glMaterialf
//                   glColorMaterial
//   gl_texture.cpp  glTexEnvi glGenTextures glBindTexture glTexParameteri
//                   glTexImage2D
//   gl_state.cpp    glEnable glDisable (GL_LIGHTING, GL_LIGHT0, GL_LIGHT1,
//                   GL_COLOR_MATERIAL, GL_TEXTURE_2D, GL_NORMALIZE,
//                   GL_DEPTH_TEST, GL_CULL_FACE) glShadeModel glPolygonMode
//                   glLineWidth glClearColor glClear glViewport glFlush
//                   glFinish
// gl_batch.cpp (the batches: kept, compared, culled and drawn) and
// gl_cut.cpp (primitives cut into triangles and lines) hold none.
#pragma once

#include <GL/gl.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "gl_webgl.h"

// One matrix, column by column as GL keeps it.
struct Matrix4 {
    float m[16];
};

constexpr Matrix4 identityMatrix = {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};

struct LightState {
    bool enabled;
    float ambient[4], diffuse[4], specular[4];
    float position[4];       // in eye coordinates, as given to glLightfv
    float spotDirection[3];  // likewise
    float spotExponent, spotCutoff;
    float attenuation[3];    // constant, linear, quadratic
};

// Where one client array is, as glVertexPointer and its kin give it.
struct ClientArray {
    bool enabled;
    int size;
    int stride;  // in bytes, 0: tightly packed
    const float* pointer;
};

constexpr int glLightCount = 2;  // GL_LIGHT0 and GL_LIGHT1: all the programs use

// One primitive of a batch, as glBegin and glEnd gave it.
struct BatchPrimitive {
    GLenum mode;
    int transform;
    int firstVertex;
    int taken;        // the vertices the program gave
    int vertexCount;  // with the copies made for flat outlines (after those given)
    int firstTriangle, triangleCount;  // filled: into the batch's triangles
    int firstGroup, groupCount;        // lines and outlines: into its groups
};

// A filled triangle: its vertices (the last gives the colour in flat
// shading, as WebGL's flat varyings take it) and its plane in the model's
// space, n . x = d, n being (b - a) x (c - a) made of length 1.
struct BatchTriangle {
    BatchIndex v[3];
    float plane[4];
};

// Lines to draw: a primitive's lines, never culled, or one polygon's
// outline, culled when the sum of its fan's planes faces away.
struct LineGroup {
    int first, count;  // into the batch's lineIndices
    bool cullable;
    float plane[4];
};

// What the program drew between two changes of state, kept to compare the
// next frame's with, and the WebGL buffer that holds its vertices.
struct Batch {
    bool lines;
    GLenum shadeModel;  // which way quads are cut
    // Drawn before its next primitive would have made it too big: the
    // next frame's is cut at the same place.
    bool full;
    std::vector<BatchVertex> vertices;
    std::vector<BatchPrimitive> primitives;
    std::vector<BatchTriangle> triangles;
    std::vector<BatchIndex> lineIndices;
    std::vector<LineGroup> groups;
    int buffer;     // its WebGL buffers, from 1
    bool uploaded;  // the vertex buffer holds these vertices (or more, of which these are the first)
    // What its index buffer holds: the indices it drew last, which a
    // batch that moved little draws again.
    std::vector<BatchIndex> drawn;
    int drawnCount;
};

// A texture's parameters, as GL keeps them for each texture name.
struct TextureParameters {
    GLint minFilter, magFilter, wrapS, wrapT;
};
constexpr TextureParameters initialTextureParameters = {GL_NEAREST_MIPMAP_LINEAR, GL_LINEAR,
                                                        GL_REPEAT, GL_REPEAT};

// An image given to glTexImage2D, held by a WebGL texture of its own, with
// the parameters that texture has; kept with its pixels to be found again
// when the same pixels are given again, whatever the name.
struct HeldImage {
    int id;  // its WebGL texture, from 1
    bool found;  // its pixels are kept here, to be compared
    int width, height;
    std::vector<unsigned char> pixels;
    TextureParameters parameters;
    unsigned long lastUsed;
};

// A texture name: its parameters, and the image it holds (0: none yet).
struct TextureName {
    TextureParameters parameters;
    int image;
    bool hasImage;  // one of some size
};

// The batches kept: those of a frame, counted from its glClear; past
// that, a batch is made in a spare one and never compared again.
constexpr int keptBatches = 48;

struct GlLayer {
    // Matrices: [0] model-view, [1] projection.
    std::vector<Matrix4> stacks[2];
    int matrixMode;
    // The model-view has changed since the current transform was taken from it.
    bool modelViewChanged;

    // The current normal, colour (in bytes) and texture coordinates as a
    // vertex takes them, with its transform: the position is filled in when a
    // vertex comes.
    BatchVertex current;

    bool lighting, colorMaterial, texture2d, depthTest, cullFace, normalize;
    GLenum shadeModel;
    GLenum polygonMode;  // both faces: the programs never set them apart
    float lineWidth;     // in the window's pixels
    GLenum texEnvMode;
    float texEnvColor[4];
    float sceneAmbient[4];
    float materialAmbient[4], materialDiffuse[4], materialSpecular[4], materialEmission[4];
    float shininess;
    LightState lights[glLightCount];

    // The primitive between glBegin and glEnd.
    bool inBegin;
    GLenum primitive;
    int primitiveFirst;  // where its vertices start in the batch

    ClientArray vertexArray, normalArray, texCoordArray;

    // The batch under way, if open: one of `kept` or `spare`. While it
    // repeats the one kept from the last frame (`replaying`), the cursors
    // say how far; once it does not, from there on it is made anew.
    bool batchOpen;
    Batch* batch;
    bool replaying;
    int vertexCursor, primitiveCursor;
    // Inside a primitive that repeats: the kept vertex the next one should
    // be, and the end of the kept ones (both null elsewhere, where the
    // vertex cursor counts instead).
    const BatchVertex* replayAt;
    const BatchVertex* replayEnd;
    std::vector<Batch> kept;
    Batch spare;
    int nextBatch;  // which of `kept` the next batch of the frame is
    // The batch's transforms: their matrices as the shaders take them and, for
    // culling, each one's eye (see gl_batch.cpp); and the indices drawn.
    int transformCount, transformLimit;
    TransformMatrices transforms[maxTransforms];
    float transformEyes[maxTransforms][4];
    std::vector<BatchIndex> indices;  // the first indexCount: never made smaller
    int indexCount;

    // The shaders' uniforms as last sent, and whether they must be again.
    float uniforms[uniformVectors * 4];
    bool uniformsStale;

    float clearColor[4];
    unsigned nextTexture;    // the last name handed out
    unsigned boundTexture;
    std::vector<TextureName> textureNames;  // by name, from 0
    std::vector<HeldImage> heldImages;
    int lastImageId;
    unsigned long imageClock;  // counts the uploads asked for, to tell which image went unused longest

    int restored;  // the contexts given back after a loss, as last seen
};

// Whether n bytes at a and b are the same, eight at a time.
inline bool sameBytes(const void* a, const void* b, std::size_t n)
{
    const unsigned char* x = (const unsigned char*)a;
    const unsigned char* y = (const unsigned char*)b;
    std::size_t k = 0;
    for (; k + 8 <= n; k += 8) {
        std::uint64_t p, q;
        std::memcpy(&p, x + k, 8);
        std::memcpy(&q, y + k, 8);
        if (p != q)
            return false;
    }
    return std::memcmp(x + k, y + k, n - k) == 0;
}

// The GL's state, made before main. Reached from every call: inline, so
// that taking a vertex costs no call to find it.
extern GlLayer theGlLayer;
inline GlLayer& glLayer()
{
    return theGlLayer;
}

// Draws the batch, if any, with the state it was made under. Every call
// that changes a state the batch depends on calls this first; between
// glBegin and glEnd, where GL takes no such call, it does nothing.
void flushBatch();

// The current matrix of mode 0 (model-view) or 1 (projection); neither
// stack is ever empty.
inline Matrix4& currentMatrix(int mode)
{
    return theGlLayer.stacks[mode].back();
}

// Takes a vertex at (x, y, z) with the current attributes into the
// primitive under way.
void takeVertex(float x, float y, float z);

// Sets the current colour, or normal, as glColor and glNormal do.
void setColor(float r, float g, float b, float a);
void setNormal(const float n[3]);

// The batch (gl_batch.cpp): glBegin's part, before the primitive's first
// vertex (the batch it goes into, its transform, whether it repeats the last
// frame's); glEnd's, after its last; the batch made anew from the vertex
// under way, where it stops repeating; and the start of a frame (glClear).
void beginPrimitive(GLenum mode);
void endPrimitive();
void stopReplaying();
void startFrame();
// The primitive just ended (its vertices from gl.primitiveFirst to the
// cursor) cut into the batch's triangles or lines (gl_cut.cpp).
void cutPrimitive();
// Everything made again in a context given back after a loss
// (gl_state.cpp), the textures among it (gl_texture.cpp).
void remakeContext(GlLayer& gl);
void remakeTextures(GlLayer& gl);
// The shaders' uniforms for the state of the moment (gl_state.cpp).
void packUniforms(const GlLayer& gl, float* u);
