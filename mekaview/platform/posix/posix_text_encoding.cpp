// Big5 to UTF-8 through glibc's iconv.
#include "platform/text_encoding.h"

#include <iconv.h>
#include <string>

#include "posix_iconv.h"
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

// A pair that is not Big5 gives up one byte only, so the next pair is
// found again.
static std::size_t oneByte(unsigned char)
{
    return 1;
}

std::string convertBig5ToUtf8(const std::string& in)
{
    static iconv_t cd = openBig5();
    if (cd == (iconv_t)-1)
        return asciiOnlyUtf8(in);
    return convertAll(cd, in, "\xef\xbf\xbd", oneByte);
}
