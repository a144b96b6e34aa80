// The operating system's side of base/ under POSIX, for Linux and the
// page (emscripten's POSIX layer): the program's folder, the standard
// streams and the regular-file check.
#include "base/program_path.h"
#include "base/regular_file.h"
#include "base/std_streams.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// /proc/self/exe is the file the kernel started, whatever argv[0] says.
// The page has no such file (its textures lie in its working folder,
// where the page's files are put): there the folder is "".
std::string programFolder()
{
    std::string path(256, '\0');
    for (;;) {
        ssize_t n = readlink("/proc/self/exe", &path[0], path.size());
        if (n < 0)
            return "";
        if ((std::size_t)n < path.size()) {
            path.resize((std::size_t)n);
            break;
        }
        path.resize(path.size() * 2);
    }
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return "";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string workingFolder()
{
    char cwd[4096];
    return getcwd(cwd, sizeof cwd) ? std::string(cwd) : std::string("(unknown)");
}

std::string pathFromProgram(const char* relative)
{
    std::string folder = programFolder();
    if (folder.empty())
        return "";
    // The folder is real (no symlinks), so each leading ".." may simply
    // take its last part off: /usr/bin and ../share give /usr/share.
    std::string rest = relative;
    while ((rest == ".." || rest.compare(0, 3, "../") == 0) && folder != "/") {
        std::size_t slash = folder.rfind('/');
        folder = slash == 0 ? std::string("/") : folder.substr(0, slash);
        rest.erase(0, rest.size() > 2 ? 3 : 2);
    }
    if (rest.empty())
        return folder;
    return folder == "/" ? "/" + rest : folder + "/" + rest;
}

// A standard stream closed by whoever started us would be taken by the next
// file opened, the X connection, and the password prompt would then read
// and write the X protocol. Each closed one is opened on /dev/null first,
// for reading only: a stream that was closed stays one that takes no
// output, so that --help into a closed stdout is a write error, as it is
// for any program that finds the stream closed.
void openClosedStandardStreams()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; fd++)
        if (fcntl(fd, F_GETFD) < 0)
            open("/dev/null", O_RDONLY);
}

// O_NONBLOCK keeps the open itself from waiting on a FIFO with no writer.
FILE* openRegularFile(const char* path, const char** why)
{
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *why = std::strerror(errno);
        return nullptr;
    }
    struct stat st;
    if (fstat(fd, &st) != 0) {
        *why = std::strerror(errno);
        close(fd);
        return nullptr;
    }
    if (!S_ISREG(st.st_mode)) {
        *why = S_ISDIR(st.st_mode) ? "is a directory" : "not a regular file";
        close(fd);
        return nullptr;
    }
    FILE* file = fdopen(fd, "rb");
    if (!file) {
        *why = std::strerror(errno);
        close(fd);
    }
    return file;
}
