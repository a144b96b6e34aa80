// Big5 to UTF-8 through glibc's iconv.
#include "text_encoding.h"

#include <cerrno>
#include <iconv.h>
#include <string>

#include "base/warn.h"

// Opened at the first conversion, which is at start (desktopSetTexts).
static iconv_t openBig5()
{
    iconv_t cd = iconv_open("UTF-8", "BIG5");
    if (cd == (iconv_t)-1)
        warn("no Big5 converter can be opened (iconv: BIG5 to UTF-8); the menus and boxes show "
             "only their ASCII letters, the rest as replacement characters. Install the gconv "
             "modules (package libc6, /usr/lib/*/gconv)");
    return cd;
}

std::string convertBig5ToUtf8(const std::string& in)
{
    static iconv_t cd = openBig5();
    if (cd == (iconv_t)-1)
        return asciiOnlyUtf8(in);
    std::string out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);

    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char buffer[256];
    while (srcLeft > 0) {
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buffer, dst - buffer);
        if (r != (size_t)-1 || errno == E2BIG)
            continue;
        // EILSEQ or EINVAL (a cut-off pair at the end): replace one byte.
        out += "\xef\xbf\xbd";
        src++;
        srcLeft--;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
}
