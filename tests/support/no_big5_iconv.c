/* Preloaded: iconv_open fails for Big5, as on a system without glibc's
 * gconv modules; every other conversion goes to the real one. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <iconv.h>
#include <strings.h>

iconv_t iconv_open(const char* to, const char* from)
{
    if (strncasecmp(to, "BIG5", 4) == 0 || strncasecmp(from, "BIG5", 4) == 0) {
        errno = EINVAL;
        return (iconv_t)-1;
    }
    iconv_t (*real)(const char*, const char*) =
        (iconv_t (*)(const char*, const char*))dlsym(RTLD_NEXT, "iconv_open");
    return real(to, from);
}
