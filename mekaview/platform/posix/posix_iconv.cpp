/*
 * Feeds the input through iconv in rounds of at most 256 output bytes, so the result's size need
 * not be known beforehand, and gets past bad input by writing the replacement itself.
 */
#include "posix_iconv.h"

#include <cerrno>

std::string convertAll(iconv_t cd, const std::string& in, const char* replacement,
                       std::size_t (*skip)(unsigned char lead))
{
    std::string out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char buffer[256];
    while (srcLeft > 0) {
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buffer, (std::size_t)(dst - buffer));
        if (r != (size_t)-1 || errno == E2BIG)
            continue;
        // EILSEQ, or EINVAL for a character cut off at the end.
        out += replacement;
        std::size_t step = skip((unsigned char)*src);
        if (step < 1)
            step = 1;
        // A lead byte may announce 3 bytes where only 2 remain: without the cut to 2, srcLeft
        // would wrap round and the loop would run past the input.
        if (step > srcLeft)
            step = srcLeft;
        src += step;
        srcLeft -= step;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    // Back to the initial state, for the sets that shift.
    char* dst = buffer;
    size_t dstLeft = sizeof buffer;
    iconv(cd, nullptr, nullptr, &dst, &dstLeft);
    out.append(buffer, (std::size_t)(dst - buffer));
    return out;
}
