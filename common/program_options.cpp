#include "program_options.h"

#include <cstdio>
#include <cstring>

bool answerProgramOptions(int argc, char** argv, const ProgramOptions& options, int* status)
{
    for (int i = 1; i < argc; i++) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "-display") == 0 || std::strcmp(arg, "-geometry") == 0) {
            i++;  // GLUT's, with its value
            continue;
        }
        if (std::strcmp(arg, "--") == 0)
            break;
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            options.printUsage();
            *status = 0;
            return true;
        }
        if (std::strcmp(arg, "--version") == 0) {
            std::printf("%s %s\n", options.name, options.version);
            *status = 0;
            return true;
        }
        if (std::strncmp(arg, "--", 2) == 0) {
            options.sayUnknown(arg);
            *status = 2;
            return true;
        }
    }
    return false;
}
