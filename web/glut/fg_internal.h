/* What freeglut's fg_geometry.c needs of freeglut's internals, in place of
 * its own fg_internal.h: no current window (so every shape is drawn with
 * GL 1.1 client arrays, never the GL 2 buffers), and the messages. */
#ifndef MEKAVIEW_FG_INTERNAL_H
#define MEKAVIEW_FG_INTERNAL_H

#include <GL/freeglut.h>
#include <stdlib.h>

typedef struct {
    struct {
        GLint attribute_v_coord, attribute_v_normal, attribute_v_texture;
    } Window;
    struct {
        GLboolean VisualizeNormals;
    } State;
} SFG_Window;

typedef struct {
    SFG_Window* CurrentWindow;
} SFG_Structure;

typedef struct {
    GLboolean Initialised;
    GLboolean HasOpenGL20;
} SFG_State;

extern SFG_Structure fgStructure;
extern SFG_State fgState;

void fgError(const char* fmt, ...);
void fgWarning(const char* fmt, ...);

#define FREEGLUT_EXIT_IF_NOT_INITIALISED(string)

/* Only the normals' visualisation reads the current colour back, and it
 * is never on. */
#define glGetFloatv(pname, params) ((void)(pname), (params)[0] = (params)[1] = (params)[2] = (params)[3] = 0)

#endif
