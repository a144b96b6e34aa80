// What every platform's Big5 conversion shares: the kept results, and the
// fallback where no converter can be had.
#include "text_encoding.h"

#include <unordered_map>

std::string asciiOnlyUtf8(const std::string& big5)
{
    std::string out;
    for (unsigned char c : big5)
        out += c < 0x80 ? std::string(1, (char)c) : std::string("\xef\xbf\xbd");
    return out;
}

const char* big5ToUtf8(const char* big5)
{
    // Node-based map: the stored strings never move once inserted.
    static std::unordered_map<std::string, std::string> cache;
    std::string key = big5 ? big5 : "";
    auto found = cache.find(key);
    if (found == cache.end())
        found = cache.emplace(key, convertBig5ToUtf8(key)).first;
    return found->second.c_str();
}
