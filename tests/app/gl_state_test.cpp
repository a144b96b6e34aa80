// The fixed GL state that start-up leaves, read back from the real context.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "state/robot_state.h"

namespace {

// Compares only as many components as want lists, four at most, so a scalar such as the spot
// cutoff is passed as a one-element list.
void expectVec(GLenum light, GLenum what, std::initializer_list<float> want)
{
    GLfloat got[4] = {};
    glGetLightfv(light, what, got);
    int i = 0;
    for (float w : want) {
        EXPECT_FLOAT_EQ(got[i], w) << "light " << light - GL_LIGHT0 << " param 0x" << std::hex << what << " [" << i << "]";
        i++;
    }
}

TEST(InitRendering, Capabilities)
{
    // Enabling a light is separate from setting its parameters: light 1 must be off here although
    // the Lights test expects it fully configured.
    const struct { GLenum cap; bool on; const char* name; } caps[] = {
        {GL_DEPTH_TEST, true, "depth test"},   {GL_CULL_FACE, true, "culling"},
        {GL_NORMALIZE, true, "normalize"},     {GL_LIGHTING, true, "lighting"},
        {GL_LIGHT0, true, "light 0"},          {GL_LIGHT1, false, "light 1"},
        {GL_COLOR_MATERIAL, true, "colour material"}, {GL_TEXTURE_2D, false, "texture 2D"},
        {GL_BLEND, false, "blend"},
    };
    for (const auto& c : caps)
        EXPECT_EQ((bool)glIsEnabled(c.cap), c.on) << c.name;

    // Back faces and counter-clockwise fronts are also GL's own defaults, so this catches a change
    // to them, not a missing call.
    GLint mode = 0;
    glGetIntegerv(GL_CULL_FACE_MODE, &mode);
    EXPECT_EQ(mode, GL_BACK);
    glGetIntegerv(GL_FRONT_FACE, &mode);
    EXPECT_EQ(mode, GL_CCW);
}

TEST(InitRendering, Lights)
{
    expectVec(GL_LIGHT0, GL_AMBIENT, {0.3f, 0.3f, 0.3f, 1.0f});
    expectVec(GL_LIGHT0, GL_DIFFUSE, {0.6f, 0.6f, 0.6f, 1.0f});
    expectVec(GL_LIGHT0, GL_SPECULAR, {0.8f, 0.8f, 0.8f, 1.0f});
    expectVec(GL_LIGHT0, GL_POSITION, {0, 0, 1, 0});  // the default: directional
    // 180 is GL's special cutoff for no cone at all; other cutoffs must lie between 0 and 90.
    expectVec(GL_LIGHT0, GL_SPOT_CUTOFF, {180});

    expectVec(GL_LIGHT1, GL_AMBIENT, {0.9f, 0.1f, 0.1f, 1.0f});
    expectVec(GL_LIGHT1, GL_DIFFUSE, {0.9f, 0.1f, 0.1f, 1.0f});
    expectVec(GL_LIGHT1, GL_SPECULAR, {0.3f, 0.3f, 0.3f, 1.3f});
    // Like the position, the direction is transformed by the model-view matrix current when it is
    // set. The cutoff below is measured from this axis, so 60 gives a cone 120 degrees wide.
    expectVec(GL_LIGHT1, GL_SPOT_DIRECTION, {0, 0, -1});
    expectVec(GL_LIGHT1, GL_SPOT_CUTOFF, {60});
    expectVec(GL_LIGHT1, GL_SPOT_EXPONENT, {100});
    // Given under the identity model-view, so stored in eye space unchanged.
    expectVec(GL_LIGHT1, GL_POSITION, {0, 20, -100, 1});
}

TEST(InitRendering, MaterialAndColourTracking)
{
    GLint v = 0;
    glGetIntegerv(GL_COLOR_MATERIAL_FACE, &v);
    EXPECT_EQ(v, GL_FRONT_AND_BACK);
    // glColor drives ambient and diffuse while tracking is on, so only specular and shininess are
    // fixed values worth reading back.
    glGetIntegerv(GL_COLOR_MATERIAL_PARAMETER, &v);
    EXPECT_EQ(v, GL_AMBIENT_AND_DIFFUSE);

    GLfloat specular[4] = {}, shininess = 0;
    glGetMaterialfv(GL_FRONT, GL_SPECULAR, specular);
    glGetMaterialfv(GL_FRONT, GL_SHININESS, &shininess);
    for (int i = 0; i < 3; i++)
        EXPECT_FLOAT_EQ(specular[i], 0.8f);
    EXPECT_FLOAT_EQ(specular[3], 1.0f);
    // 128 is the largest shininess GL accepts.
    EXPECT_FLOAT_EQ(shininess, 128);
}

TEST(InitRendering, OneBoundTextureObjectAndItsParameters)
{
    // Zero names GL's default texture and is never handed out by glGenTextures, so a nonzero id
    // shows that a name was generated.
    EXPECT_NE(robot.textureIds[0], 0u);
    EXPECT_NE(robot.textureIds[1], 0u);
    EXPECT_NE(robot.textureIds[0], robot.textureIds[1]);
    GLint bound = 0;
    // The parameters read below belong to whichever object is bound, so this check ties them to
    // textureIds[0]; nothing here reads those of textureIds[1].
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ((GLuint)bound, robot.textureIds[0]);

    // The default minifying filter uses mipmaps, and a texture without them would count as
    // incomplete, so GL_LINEAR has to be set explicitly.
    const struct { GLenum pname; GLint want; } params[] = {
        {GL_TEXTURE_WRAP_S, GL_REPEAT}, {GL_TEXTURE_WRAP_T, GL_REPEAT},
        {GL_TEXTURE_MAG_FILTER, GL_LINEAR}, {GL_TEXTURE_MIN_FILTER, GL_LINEAR},
    };
    for (const auto& p : params) {
        GLint got = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, p.pname, &got);
        EXPECT_EQ(got, p.want) << std::hex << p.pname;
    }
    // The environment mode belongs to the texture unit, not to the bound object.
    GLint env = 0;
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &env);
    EXPECT_EQ(env, GL_MODULATE);
}

TEST(InitRendering, ClearColourAndQuadric)
{
    GLfloat c[4] = {};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, c);
    EXPECT_FLOAT_EQ(c[0], 0.58f);
    EXPECT_FLOAT_EQ(c[1], 0.71f);
    EXPECT_FLOAT_EQ(c[2], 0.91f);
    EXPECT_FLOAT_EQ(c[3], 0.0f);
    EXPECT_NE(robot.quadric, nullptr);
}

}  // namespace
