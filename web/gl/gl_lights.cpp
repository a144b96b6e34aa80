// Lights and material: kept in the layer's state, lit by the shaders.
#include <cstring>

#include "gl_layer.h"

void glLightfv(GLenum light, GLenum pname, const GLfloat* p)
{
    if (light != GL_LIGHT0 && light != GL_LIGHT1)
        return;
    flushBatch();
    LightState& l = glLayer().lights[light - GL_LIGHT0];
    const float* m = currentMatrix(0).m;
    switch (pname) {
    case GL_AMBIENT: std::memcpy(l.ambient, p, 16); break;
    case GL_DIFFUSE: std::memcpy(l.diffuse, p, 16); break;
    case GL_SPECULAR: std::memcpy(l.specular, p, 16); break;
    case GL_POSITION:
        // Into eye space by the model-view matrix of the moment.
        for (int r = 0; r < 4; r++)
            l.position[r] = m[r] * p[0] + m[4 + r] * p[1] + m[8 + r] * p[2] + m[12 + r] * p[3];
        break;
    case GL_SPOT_DIRECTION:
        for (int r = 0; r < 3; r++)
            l.spotDirection[r] = m[r] * p[0] + m[4 + r] * p[1] + m[8 + r] * p[2];
        break;
    case GL_SPOT_EXPONENT: l.spotExponent = p[0]; break;
    case GL_SPOT_CUTOFF: l.spotCutoff = p[0]; break;
    case GL_CONSTANT_ATTENUATION: l.attenuation[0] = p[0]; break;
    case GL_LINEAR_ATTENUATION: l.attenuation[1] = p[0]; break;
    case GL_QUADRATIC_ATTENUATION: l.attenuation[2] = p[0]; break;
    default: break;
    }
}

void glLightf(GLenum light, GLenum pname, GLfloat value)
{
    glLightfv(light, pname, &value);
}

// Two-sided lighting is off: the back faces are lit with the front
// material, so only that one is kept.
void glMaterialfv(GLenum face, GLenum pname, const GLfloat* p)
{
    if (face != GL_FRONT && face != GL_FRONT_AND_BACK)
        return;
    flushBatch();
    GlLayer& gl = glLayer();
    switch (pname) {
    case GL_AMBIENT: std::memcpy(gl.materialAmbient, p, 16); break;
    case GL_DIFFUSE: std::memcpy(gl.materialDiffuse, p, 16); break;
    case GL_AMBIENT_AND_DIFFUSE:
        std::memcpy(gl.materialAmbient, p, 16);
        std::memcpy(gl.materialDiffuse, p, 16);
        break;
    case GL_SPECULAR: std::memcpy(gl.materialSpecular, p, 16); break;
    case GL_EMISSION: std::memcpy(gl.materialEmission, p, 16); break;
    case GL_SHININESS: gl.shininess = p[0]; break;
    default: break;
    }
}

void glMaterialf(GLenum face, GLenum pname, GLfloat value)
{
    glMaterialfv(face, pname, &value);
}

// The colour drives the ambient and diffuse material (the one mode the
// programs use) whenever GL_COLOR_MATERIAL is on.
void glColorMaterial(GLenum, GLenum) {}
