// The calls into WebGL 2 (gl_webgl.h), each one call of gl_webgl.js.
#include <emscripten.h>

#include "gl_webgl.h"

// Carries the layer's drawing, state and texture calls out of C++ into the page's mekaGL object.
// Each webgl function turns its arguments into plain numbers and passes them to an EM_JS function,
// whose body is JavaScript. Pointers cross as byte addresses in the module's memory, so the
// vertices, matrices and pixels are to be read from there. No state is kept on this side; what the
// calls return is asked of mekaGL each time.
EM_JS(int, jsOpen, (), {
    return mekaGL.open(Module['canvas'], !!Module['preserveDrawingBuffer'],
                       Module['vertexUniformVectors'] | 0);
});
EM_JS(int, jsTransformLimit, (), { return mekaGL.transformLimit; });
EM_JS(int, jsRestored, (), { return mekaGL.restored; });
EM_JS(void, jsDraw,
      (int lines, int flat, int buffer, const void* vertices, int vertexCount, const void* indices,
       int indexCount, const float* uniforms, const float* transforms, int transformCount,
       double lineWidth),
      {
          mekaGL.draw(lines, flat, buffer, vertices, vertexCount, indices, indexCount, uniforms,
                      transforms, transformCount, lineWidth);
      });
EM_JS(void, jsEnable, (int cap, int on), { mekaGL.enable(cap, on); });
EM_JS(void, jsClear, (double r, double g, double b, double a, int mask),
      { mekaGL.clear(r, g, b, a, mask); });
EM_JS(void, jsViewport, (int x, int y, int width, int height),
      { mekaGL.viewport(x, y, width, height); });
EM_JS(void, jsBindTexture, (unsigned name), { mekaGL.bindTexture(name); });
EM_JS(void, jsDeleteTexture, (unsigned name), { mekaGL.deleteTexture(name); });
EM_JS(void, jsTexParameter, (int name, int value), { mekaGL.texParameter(name, value); });
EM_JS(void, jsTexImage, (int width, int height, int rowBytes, const unsigned char* pixels),
      { mekaGL.texImage(width, height, rowBytes, pixels); });
EM_JS(void, jsFinish, (), { mekaGL.finish(); });

bool webglOpen()
{
    return jsOpen() != 0;
}

int webglTransformLimit()
{
    const int limit = jsTransformLimit();
    // Keeps the answer within 1 to maxTransforms (64): 0 becomes 1, 30 stays 30, 200 becomes 64.
    return limit < 1 ? 1 : limit > maxTransforms ? maxTransforms : limit;
}

int webglRestored()
{
    return jsRestored();
}

void webglDraw(bool lines, bool flat, int buffer, const BatchVertex* vertices, int vertexCount,
               const BatchIndex* indices, int indexCount, const float* uniforms,
               const TransformMatrices* transforms, int transformCount, float lineWidth)
{
    static_assert(sizeof(BatchVertex) == 40, "gl_webgl.js reads 40 bytes a vertex");
    static_assert(sizeof(BatchIndex) == 2, "gl_webgl.js reads 16-bit indices");
    // 28 floats of 4 bytes are 112 bytes, the same as 7 vectors of 16; a field added to the struct
    // stops the build here instead of shifting every matrix after the first.
    static_assert(sizeof(TransformMatrices) == transformVectors * 16,
                  "gl_webgl.js reads 7 vectors a matrix");
    // The matrices go as the address of their first float, with each normalMatrix following its
    // modelView. Null is tested for first, since reaching a member through it is undefined, and
    // arrives in JavaScript as 0.
    jsDraw(lines, flat, buffer, vertices, vertexCount, indices, indexCount, uniforms,
           transforms ? transforms->modelView : nullptr, transformCount, lineWidth);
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

void webglDeleteTexture(unsigned name)
{
    jsDeleteTexture(name);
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
