// The model-view and projection matrix stacks, in single precision as Mesa
// keeps them.
#include <cmath>
#include <cstring>

#include "gl_layer.h"


// As deep as Mesa's stacks: 32 model-view, 32 projection.
static const std::size_t stackDepth = 32;

// Before the current matrix changes: the projection is a uniform of the
// batch, the model-view only gives the next primitive a transform of its own.
static Matrix4& changing()
{
    GlLayer& gl = glLayer();
    // The flush must come before the caller writes: packUniforms reads the top of the projection
    // stack, so the batch under way would otherwise take the new matrix.
    if (gl.matrixMode == 1)
        flushBatch();
    else
        gl.modelViewChanged = true;
    return currentMatrix(gl.matrixMode);
}

// Makes the current matrix a times b, so b acts on a vertex before what was there already.
static void multiply(const float b[16])
{
    Matrix4& a = changing();
    // Gathered apart, as each column of the product needs all of the old a.
    float r[16];
    for (int col = 0; col < 4; col++)
        for (int row = 0; row < 4; row++) {
            float s = 0;
            for (int k = 0; k < 4; k++)
                s += a.m[k * 4 + row] * b[col * 4 + k];
            r[col * 4 + row] = s;
        }
    std::memcpy(a.m, r, sizeof r);
}

void glMatrixMode(GLenum mode)
{
    // The mode indexes the layer's two stacks, so any other is ignored.
    if (mode == GL_MODELVIEW || mode == GL_PROJECTION)
        glLayer().matrixMode = mode == GL_PROJECTION ? 1 : 0;
}

void glLoadIdentity()
{
    changing() = identityMatrix;
}

// The new top equals the old, so nothing is flushed or marked changed; at full depth the push is
// dropped.
void glPushMatrix()
{
    GlLayer& gl = glLayer();
    Matrix4 top = currentMatrix(gl.matrixMode);
    if (gl.stacks[gl.matrixMode].size() < stackDepth)
        gl.stacks[gl.matrixMode].push_back(top);
}

void glPopMatrix()
{
    GlLayer& gl = glLayer();
    // The last matrix stays, since currentMatrix takes back() unchecked.
    if (gl.stacks[gl.matrixMode].size() > 1) {
        // Called while the old top is still there, for the flush to draw with.
        changing();
        gl.stacks[gl.matrixMode].pop_back();
    }
}

void glMultMatrixf(const GLfloat* m)
{
    multiply(m);
}

void glMultMatrixd(const GLdouble* m)
{
    float f[16];
    for (int i = 0; i < 16; i++)
        f[i] = (float)m[i];
    multiply(f);
}

void glTranslatef(GLfloat x, GLfloat y, GLfloat z)
{
    // Only the last column changes: after a scale by 2 of the identity, x = 1 gives m[12] = 2 * 1
    // + 0 = 2.
    Matrix4& a = changing();
    for (int row = 0; row < 4; row++)
        a.m[12 + row] = a.m[row] * x + a.m[4 + row] * y + a.m[8 + row] * z + a.m[12 + row];
}

void glTranslated(GLdouble x, GLdouble y, GLdouble z)
{
    glTranslatef((float)x, (float)y, (float)z);
}

void glScalef(GLfloat x, GLfloat y, GLfloat z)
{
    Matrix4& a = changing();
    for (int row = 0; row < 4; row++) {
        a.m[row] *= x;
        a.m[4 + row] *= y;
        a.m[8 + row] *= z;
    }
}

void glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z)
{
    float length = std::sqrt(x * x + y * y + z * z);
    // A zero axis leaves the matrix as it was, before any division by the length.
    if (length == 0)
        return;
    x /= length;
    y /= length;
    z /= length;
    const float radians = angle * (float)M_PI / 180.0f;
    const float s = std::sin(radians), c = std::cos(radians), t = 1 - c;
    // Each row written here is a column: 90 degrees about z gives about (0, 1, 0, 0) first, taking
    // x to y.
    const float r[16] = {
        x * x * t + c,     y * x * t + z * s, x * z * t - y * s, 0,
        x * y * t - z * s, y * y * t + c,     y * z * t + x * s, 0,
        x * z * t + y * s, y * z * t - x * s, z * z * t + c,     0,
        0,                 0,                 0,                 1,
    };
    multiply(r);
}
