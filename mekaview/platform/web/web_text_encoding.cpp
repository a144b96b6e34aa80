// Big5 to UTF-8 through the browser's own decoder.
#include <emscripten.h>
#include <cstdlib>

#include "platform/text_encoding.h"

// The UTF-8 bytes, malloc'd, or null where the browser has no Big5.
EM_JS(char*, jsBig5ToUtf8, (const char* big5, int length), {
    var decoder;
    try {
        decoder = new TextDecoder('big5');
    } catch (e) {
        return 0;
    }
    var text = decoder.decode(HEAPU8.subarray(big5, big5 + length));
    var size = lengthBytesUTF8(text) + 1;
    var out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

std::string convertBig5ToUtf8(const std::string& big5)
{
    char* utf8 = jsBig5ToUtf8(big5.data(), (int)big5.size());
    if (!utf8)
        return asciiOnlyUtf8(big5);
    std::string out = utf8;
    std::free(utf8);
    return out;
}
