// The program's own options, answered before GLUT or the X display is
// touched; everything else on the command line is GLUT's.
#pragma once

// --help / -h prints the usage and --version the version, on stdout; an
// option starting with "--" that is neither gets one line naming it. True
// when the program is to end there, with *status (0, or 2 for an unknown
// option). The values of GLUT's -display and -geometry are skipped; "--"
// ends the options looked at.
bool answerCommandLine(int argc, char** argv, int* status);
