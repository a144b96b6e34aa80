/*
 * The type is checked on the open descriptor, not on the path, so the file tested is the very file
 * that gets read.
 */
#include "regular_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
        // fdopen takes over the descriptor only when it succeeds; here it must still be closed by
        // hand.
        close(fd);
    }
    return file;
}
