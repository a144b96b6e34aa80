// The calls into WebGL 2 (gl_webgl.h), each one call of gl_webgl.js.
#include <emscripten.h>

#include "gl_webgl.h"

EM_JS(int, jsOpen, (), { return mekaGL.open(Module['canvas'], !!Module['preserveDrawingBuffer']); });
EM_JS(void, jsDraw, (int lines, int flat, const void* vertices, int vertexCount,
                     const void* indices, int indexCount, const float* uniforms),
      { mekaGL.draw(lines, flat, vertices, vertexCount, indices, indexCount, uniforms); });
EM_JS(void, jsEnable, (int cap, int on), { mekaGL.enable(cap, on); });
EM_JS(void, jsClear, (double r, double g, double b, double a, int mask),
      { mekaGL.clear(r, g, b, a, mask); });
EM_JS(void, jsViewport, (int x, int y, int width, int height),
      { mekaGL.viewport(x, y, width, height); });
EM_JS(void, jsBindTexture, (unsigned name), { mekaGL.bindTexture(name); });
EM_JS(void, jsTexParameter, (int name, int value), { mekaGL.texParameter(name, value); });
EM_JS(void, jsTexImage, (int width, int height, int rowBytes, const unsigned char* pixels),
      { mekaGL.texImage(width, height, rowBytes, pixels); });
EM_JS(void, jsFinish, (), { mekaGL.finish(); });

bool webglOpen()
{
    return jsOpen() != 0;
}

void webglDraw(bool lines, bool flat, const BatchVertex* vertices, int vertexCount,
               const BatchIndex* indices, int indexCount, const float* uniforms)
{
    static_assert(sizeof(BatchVertex) == 36, "gl_webgl.js reads 36 bytes a vertex");
    static_assert(sizeof(BatchIndex) == 2, "gl_webgl.js reads 16-bit indices");
    jsDraw(lines, flat, vertices, vertexCount, indices, indexCount, uniforms);
}

void webglEnable(GLenum cap, bool on)
{
    jsEnable((int)cap, on);
}

void webglClear(const float color[4], GLbitfield mask)
{
    jsClear(color[0], color[1], color[2], color[3], (int)mask);
}

void webglViewport(int x, int y, int width, int height)
{
    jsViewport(x, y, width, height);
}

void webglBindTexture(unsigned name)
{
    jsBindTexture(name);
}

void webglTexParameter(GLenum name, GLint value)
{
    jsTexParameter((int)name, value);
}

void webglTexImage(int width, int height, int rowBytes, const unsigned char* pixels)
{
    jsTexImage(width, height, rowBytes, pixels);
}

void webglFinish()
{
    jsFinish();
}
