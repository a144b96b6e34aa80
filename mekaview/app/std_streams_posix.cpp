#include "std_streams.h"

#include <fcntl.h>
#include <unistd.h>

// A standard stream closed by whoever started us would be taken by the next
// file opened, the X connection, and the pass word prompt would then read
// and write the X protocol. Each closed one is opened on /dev/null first.
void openClosedStandardStreams()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; fd++)
        if (fcntl(fd, F_GETFD) < 0)
            open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
}
