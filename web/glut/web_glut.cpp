// GLUT on the page's canvas: the window is Module.canvas, its events are
// queued by web_glut.js and handed to the callbacks here, and the loop
// runs one turn per animation frame of the browser (requestAnimationFrame):
// the events, one idle step, then the display if one was asked for. The
// waits are async JavaScript under Asyncify, so a callback may block (a
// menu or a box turns the loop itself, with glutMainLoopEvent) as on the
// desktops.
#include <GL/freeglut.h>
#include <emscripten.h>

#include "gl_webgl.h"

namespace {

struct Glut {
    int initialWidth = 300, initialHeight = 300;
    bool created;
    bool redisplay;
    void (*display)();
    void (*keyboard)(unsigned char, int, int);
    void (*special)(int, int, int);
    void (*mouse)(int, int, int, int);
    void (*reshape)(int, int);
    void (*idle)();
    int nextMenu = 1;
};

Glut glut;

}  // namespace

// What web_glut.js queues: kind, two values, and the pointer's x and y. A
// redisplay comes when the canvas got a new backing store for the same
// window.
enum EventKind {
    EventKey = 1,
    EventSpecial = 2,
    EventMouse = 3,
    EventReshape = 4,
    EventRedisplay = 5
};

EM_JS(int, jsAttach, (int width, int height), { return mekaGlut.attach(Module, width, height); });
EM_JS(int, jsNextEvent, (int* event), { return mekaGlut.next(event); });
EM_JS(void, jsSwapped, (), { mekaGlut.swapped(Module); });
EM_JS(int, jsWindowSize, (int height), { return height ? mekaGlut.window.height : mekaGlut.window.width; });
EM_JS(void, jsNoWebgl2, (), {
    mekaGlut.fail(Module, 'This browser has no WebGL 2, which the page draws with. Try another ' +
                          'browser (a recent Firefox, Chrome, Edge or Safari), or turn on hardware ' +
                          "acceleration in this browser's settings, then reload the page.");
});
EM_ASYNC_JS(void, jsWaitFrame, (), { await mekaGlut.frame(); });

void glutInit(int*, char**) {}
void glutInitDisplayMode(unsigned int) {}
void glutInitWindowPosition(int, int) {}

void glutInitWindowSize(int width, int height)
{
    glut.initialWidth = width;
    glut.initialHeight = height;
}

int glutCreateWindow(const char*)
{
    if (glut.created)
        return 1;
    if (!jsAttach(glut.initialWidth, glut.initialHeight) || !webglOpen()) {
        jsNoWebgl2();
        emscripten_force_exit(1);
    }
    glut.created = true;
    glut.redisplay = true;
    return 1;
}

void glutDisplayFunc(void (*callback)()) { glut.display = callback; }
void glutKeyboardFunc(void (*callback)(unsigned char, int, int)) { glut.keyboard = callback; }
void glutSpecialFunc(void (*callback)(int, int, int)) { glut.special = callback; }
void glutMouseFunc(void (*callback)(int, int, int, int)) { glut.mouse = callback; }
void glutReshapeFunc(void (*callback)(int, int)) { glut.reshape = callback; }
void glutIdleFunc(void (*callback)()) { glut.idle = callback; }

// What the program asks of GLUT's state: whether it has started and the
// window's size.
int glutGet(GLenum what)
{
    switch (what) {
    case GLUT_INIT_STATE: return 1;
    case GLUT_WINDOW_WIDTH: return glut.created ? jsWindowSize(0) : 0;
    case GLUT_WINDOW_HEIGHT: return glut.created ? jsWindowSize(1) : 0;
    default: return 0;
    }
}

int glutGetWindow()
{
    return glut.created ? 1 : 0;
}

void glutPostRedisplay()
{
    glut.redisplay = true;
}

void glutSwapBuffers()
{
    glFlush();
    jsSwapped();  // the browser shows the frame when this turn of its loop ends
}

static void handle(const int* e)
{
    switch (e[0]) {
    case EventKey:
        if (glut.keyboard)
            glut.keyboard((unsigned char)e[1], e[3], e[4]);
        break;
    case EventSpecial:
        if (glut.special)
            glut.special(e[1], e[3], e[4]);
        break;
    case EventMouse:
        if (glut.mouse)
            glut.mouse(e[1], e[2], e[3], e[4]);
        break;
    case EventReshape:
        if (glut.reshape)
            glut.reshape(e[1], e[2]);
        else
            glViewport(0, 0, e[1], e[2]);
        glut.redisplay = true;
        break;
    case EventRedisplay:
        glut.redisplay = true;
        break;
    default:
        break;
    }
}

static void handleEvents()
{
    int event[5];
    while (jsNextEvent(event))
        handle(event);
}

static void displayIfAsked()
{
    if (glut.redisplay && glut.display) {
        glut.redisplay = false;
        glut.display();
    }
}

void glutMainLoopEvent()
{
    handleEvents();
    displayIfAsked();
}

void glutMainLoop()
{
    for (;;) {
        handleEvents();
        if (glut.idle)
            glut.idle();
        displayIfAsked();
        jsWaitFrame();
    }
}

// freeglut's own menus stand behind the page's menus, which always start:
// they are made and kept nowhere.
int glutCreateMenu(void (*)(int))
{
    return glut.nextMenu++;
}
void glutSetMenu(int) {}
void glutAddMenuEntry(const char*, int) {}
void glutAddSubMenu(const char*, int) {}
void glutAttachMenu(int) {}
