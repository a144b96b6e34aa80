// Where the running program's own file lies, asked of the system rather
// than read from argv[0] or the working directory, so that a symlink, a
// start from another folder or a library wrapped round dlopen changes
// nothing.
#pragma once

#include <string>

// The folder of the program's real file, symlinks resolved, with no
// separator at the end; "" if the system cannot tell.
std::string programFolder();

// relative (a path from the folder of the installed program, fixed at
// configure time) joined to programFolder(); "" if that is unknown.
std::string pathFromProgram(const char* relative);
