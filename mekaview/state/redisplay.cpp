/*
 * Counts each request before posting it; GLUT merges repeated posts, so requests can outnumber
 * redraws.
 */
#include "redisplay.h"

#include <GL/freeglut.h>

static unsigned long requests;

void requestRedisplay()
{
    requests++;
    glutPostRedisplay();
}

unsigned long redisplayRequests()
{
    return requests;
}
