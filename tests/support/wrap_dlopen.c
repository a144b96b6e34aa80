/* Preloaded in front of dlopen, as a GL call tracer or a remote-rendering
 * wrapper is: every dlopen of the program goes through here, so "$ORIGIN"
 * in a path would be this library's folder. Built at -O0: the call to the
 * real dlopen stays a call, not a jump that keeps the program's frame.
 * With MEKAVIEW_DLOPEN_LOG naming a file, each name asked for is added to
 * it, one a line, so a test can tell how a library was looked up. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static void record(const char* file)
{
    const char* log = getenv("MEKAVIEW_DLOPEN_LOG");
    if (!log || !*log)
        return;
    int fd = open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    const char* name = file ? file : "(the program)";
    /* One write a line, so lines of two threads do not mix. */
    size_t length = strlen(name);
    char* line = malloc(length + 1);
    if (line) {
        memcpy(line, name, length);
        line[length] = '\n';
        ssize_t written = write(fd, line, length + 1);
        (void)written;
        free(line);
    }
    close(fd);
}

void* dlopen(const char* file, int mode)
{
    record(file);
    void* (*real)(const char*, int) = (void* (*)(const char*, int))dlsym(RTLD_NEXT, "dlopen");
    void* handle = real(file, mode);
    return handle;
}
