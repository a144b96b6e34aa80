#include "text_encoding.h"

#include <cerrno>
#include <iconv.h>
#include <string>
#include <unordered_map>

std::string asciiOnlyUtf8(const std::string& big5)
{
    std::string out;
    for (unsigned char c : big5)
        out += c < 0x80 ? std::string(1, (char)c) : std::string("\xef\xbf\xbd");
    return out;
}

static std::string convert(const std::string& in)
{
    static iconv_t cd = iconv_open("UTF-8", "BIG5");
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

const char* big5ToUtf8(const char* big5)
{
    // Node-based map: the stored strings never move once inserted.
    static std::unordered_map<std::string, std::string> cache;
    std::string key = big5 ? big5 : "";
    auto found = cache.find(key);
    if (found == cache.end())
        found = cache.emplace(key, convert(key)).first;
    return found->second.c_str();
}
