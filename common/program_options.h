// The options both programs answer themselves, before GLUT or the X
// display is touched; everything else on the command line is GLUT's.
#pragma once

struct ProgramOptions {
    const char* name;                        // the program's, for --version
    const char* version;                     // printed after the name
    void (*printUsage)();                    // --help / -h, on stdout
    void (*sayUnknown)(const char* arg);     // the one line for another "--" option
    void (*sayWriteError)(const char* why);  // the one line when stdout takes nothing
    const char* valueOption;                 // "--name=": the program's own, read elsewhere
};

// --help / -h prints the usage and --version the name and version, on
// stdout; an option starting with "--" that is neither gets one line
// naming it. Standard output that cannot be written (a full disk, a closed
// stream) is an error, as GNU tools have it: one line "write error" with
// the cause, and status 1. True when the program is to end there, with
// *status (0, 1 for a write error, or 2 for an unknown option). The values
// of GLUT's -display and -geometry are skipped; "--" ends the options
// looked at. From here on SIGPIPE is ignored (where there is one): a
// closed pipe gives the same line and status whatever the parent left
// for SIGPIPE. The unknown option is handed on with its control
// characters shown as escapes (shown_text.h).
bool answerProgramOptions(int argc, char** argv, const ProgramOptions& options, int* status);
