#include "program_options.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "shown_text.h"

// What went to stdout has reached it: buffered text is written now, so that
// a full disk or a closed stream (made unwritable at start) is seen here
// and said, not lost at exit with status 0.
static int flushedStatus(const ProgramOptions& options)
{
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    options.sayWriteError(std::strerror(errno ? errno : EIO));
    return 1;
}

bool answerProgramOptions(int argc, char** argv, const ProgramOptions& options, int* status)
{
#ifdef SIGPIPE
    // A stream whose reader has gone is a write error to say in one line,
    // not a silent end: here, and later (a warning, the password prompt),
    // where the program goes on without the line.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    for (int i = 1; i < argc; i++) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "-display") == 0 || std::strcmp(arg, "-geometry") == 0) {
            i++;  // GLUT's, with its value
            continue;
        }
        if (std::strcmp(arg, "--") == 0)
            break;
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            errno = 0;
            options.printUsage();
            *status = flushedStatus(options);
            return true;
        }
        if (std::strcmp(arg, "--version") == 0) {
            errno = 0;
            std::printf("%s %s\n", options.name, options.version);
            *status = flushedStatus(options);
            return true;
        }
        if (options.valueOption &&
            std::strncmp(arg, options.valueOption, std::strlen(options.valueOption)) == 0)
            continue;
        if (std::strncmp(arg, "--", 2) == 0) {
            options.sayUnknown(escapeControls(arg).c_str());
            *status = 2;
            return true;
        }
    }
    return false;
}
