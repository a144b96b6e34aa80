/*
 * Runs freeglut's event loop a fixed number of rounds, then returns.
 */
#include "glut_events.h"

#include <GL/freeglut.h>

void pumpEvents(int rounds)
{
    for (int i = 0; i < rounds; i++)
        glutMainLoopEvent();
}
