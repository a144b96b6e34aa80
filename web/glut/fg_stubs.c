/* The rest of what fg_geometry.c links against, in place of freeglut's
 * structure, state, messages and GL 2 entry points. */
#include <stdarg.h>
#include <stdio.h>

#include "fg_internal.h"
#include "fg_gl2.h"

/* Defines the globals and message functions that the shape code links to. Both kinds of message go
   through say to stderr; fgError then ends the program with status 1, while fgWarning returns to
   its caller. */
SFG_Structure fgStructure;
SFG_State fgState = {GL_TRUE, GL_FALSE};

/* Globals without initialisers start as null, so a call through one of these pointers needs it set
   first. */
FGH_PFNGLGENBUFFERSPROC fghGenBuffers;
FGH_PFNGLDELETEBUFFERSPROC fghDeleteBuffers;
FGH_PFNGLBINDBUFFERPROC fghBindBuffer;
FGH_PFNGLBUFFERDATAPROC fghBufferData;
FGH_PFNGLENABLEVERTEXATTRIBARRAYPROC fghEnableVertexAttribArray;
FGH_PFNGLDISABLEVERTEXATTRIBARRAYPROC fghDisableVertexAttribArray;
FGH_PFNGLVERTEXATTRIBPOINTERPROC fghVertexAttribPointer;

static void say(const char* fmt, va_list args)
{
    fputs("freeglut: ", stderr);
    vfprintf(stderr, fmt, args);
    fputc('\n', stderr);
}

void fgError(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    say(fmt, args);
    va_end(args);
    exit(1);
}

void fgWarning(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    say(fmt, args);
    va_end(args);
}
