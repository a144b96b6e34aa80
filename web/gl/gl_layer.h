// The browser's OpenGL 1.1, for exactly the calls mekaview, armview, GLU's
// quadrics and freeglut's shapes make: the fixed-function state is kept
// here, vertices are taken to eye space as they come (so a change of the
// model-view matrix costs no draw), and gathered, without the back faces
// while faces are culled, into one batch that is drawn by WebGL 2
// (gl_webgl.h) at the next change of any other state. Lighting, the
// texture environment and flat shading are done by the shaders in
// gl_webgl.js by the GL 1.1 equations.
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
//                   glClearColor glClear glViewport glFlush glFinish
#pragma once

#include <GL/gl.h>

#include <cstdint>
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

// A vertex's x, y and w in clip space: enough to tell which way its
// triangles face on the screen.
struct ClipPoint {
    float x, y, w;
};

// Where one client array is, as glVertexPointer and its kin give it.
struct ClientArray {
    bool enabled;
    int size;
    int stride;  // in bytes, 0: tightly packed
    const float* pointer;
};

constexpr int glLightCount = 2;  // GL_LIGHT0 and GL_LIGHT1: all the programs use

struct GlLayer {
    // Matrices: [0] model-view, [1] projection.
    std::vector<Matrix4> stacks[2];
    int matrixMode;
    bool normalMatrixStale;
    float normalMatrix[9];  // inverse transpose of the model-view's upper 3 x 3

    float color[4], normal[3], texCoord[2];
    // The current colour as a vertex takes it, and the current normal in
    // eye space: worked out once for the many vertices that share them.
    std::uint8_t colorBytes[4];
    float eyeNormal[3];
    bool eyeNormalStale;

    bool lighting, colorMaterial, texture2d, depthTest, cullFace, normalize;
    GLenum shadeModel;
    GLenum polygonMode;  // both faces: the programs never set them apart
    GLenum texEnvMode;
    float texEnvColor[4];
    float sceneAmbient[4];
    float materialAmbient[4], materialDiffuse[4], materialSpecular[4], materialEmission[4];
    float shininess;
    LightState lights[glLightCount];

    // The primitive between glBegin and glEnd, and at glEnd, while faces
    // are culled, its vertices' clip-space x, y and w.
    bool inBegin;
    GLenum primitive;
    std::vector<BatchVertex> vertices;
    std::vector<ClipPoint> clip;
    // Its filled triangles (indices into its vertices), and where each of
    // its vertices went in the batch: only the vertices a triangle uses go.
    std::vector<int> triangles;
    std::vector<int> placed;

    ClientArray vertexArray, normalArray, texCoordArray;

    // The batch: its vertices, and the indices of its triangles or lines,
    // drawn with the state it was made under.
    std::vector<BatchVertex> batch;
    std::vector<BatchIndex> indices;
    bool batchLines;

    // The shaders' uniforms as last sent, and whether they must be again.
    float uniforms[uniformVectors * 4];
    bool uniformsStale;

    float clearColor[4];
    unsigned nextTexture;    // the last name handed out
    unsigned boundTexture;
    bool textureHasImage;    // the bound texture has been given its pixels
};

// The GL's state, made before main. Reached from every call: inline, so
// that taking a vertex costs no call to find it.
extern GlLayer theGlLayer;
inline GlLayer& glLayer()
{
    return theGlLayer;
}

// Draws the batch, if any, with the state it was made under. Every call
// that changes a state the batch depends on calls this first.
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
