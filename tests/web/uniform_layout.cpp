// The uniform layout as both sides of the page's GL layer read it: state
// set by GL calls, each value one found nowhere else, packed as a batch is
// drawn with (gl_state.cpp's packUniforms), then read in JavaScript as
// gl_webgl.js reads it, by the names of gl_uniforms.js. What it read is
// left in window.layout for uniform_layout.test.js.
#include <GL/gl.h>
#include <emscripten.h>

#include "gl_layer.h"

// JavaScript: clang-format would take it for C++.
// clang-format off
EM_JS(void, readBack, (const float* u, int count), {
    var at = mekaUniforms;
    u = HEAPF32.subarray(u >> 2, (u >> 2) + count);
    var vector = function(v) { return Array.from(u.subarray(4 * v, 4 * v + 4)); };
    var light = function(i, v) { return vector(at.lights + at.lightVectors * i + v); };
    mekaGL.uniforms.set(u);
    var key = mekaGL.switches(false), on = [];
    mekaGL.switchNames.forEach(function(name, i) {
        if (key & 1 << i)
            on.push(name);
    });
    var shaders = mekaGL.vertexShader + mekaGL.fragmentShader;
    var defines = mekaGL.defines(key);
    window.layout = {
        vectors: count / 4,
        tableVectors: at.vectors,
        switchesOn: on,
        projectionColumn3: vector(at.projection + 3),
        switches: vector(at.switches),
        materialAmbient: vector(at.materialAmbient),
        material: vector(at.material),
        light0Diffuse: light(0, at.light.diffuse),
        light1Position: light(1, at.light.position),
        light1Spot: light(1, at.light.spot),
        light1Cutoff: light(1, at.light.cutoff)[0],
        undefinedNames: (shaders.match(/U_[A-Z_]+/g) || []).filter(function(n) {
            return defines.indexOf('#define ' + n + ' ') < 0;
        }),
    };
});
// clang-format on

int main()
{
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT1);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_NORMALIZE);
    const GLfloat diffuse[4] = {0.25f, 0.5f, 0.75f, 1};
    const GLfloat position[4] = {1, 2, 3, 1};
    const GLfloat ambient[4] = {0.125f, 0.375f, 0.625f, 1};
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT1, GL_POSITION, position);
    glLightf(GL_LIGHT1, GL_SPOT_CUTOFF, 30);
    glLightf(GL_LIGHT1, GL_SPOT_EXPONENT, 7);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambient);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 42);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_BLEND);
    glMatrixMode(GL_PROJECTION);
    glTranslatef(5, 6, 7);

    float u[uniformVectors * 4];
    packUniforms(glLayer(), u);
    readBack(u, uniformVectors * 4);
    return 0;
}
