// libFuzzer harness for the .po reader of the built-in catalogues: any
// text is read without a crash or a read past its end, and what it keeps
// is a translation: never an entry whose text is empty.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/po_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Translations got = parsePoFile(std::string((const char*)data, size));
    for (const auto& entry : got)
        if (entry.second.empty())
            std::abort();
    return 0;
}
