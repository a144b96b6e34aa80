// The user's character set from the locale, the conversion through iconv.
#include "terminal_text.h"

#include <cerrno>
#include <clocale>
#include <cstring>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <strings.h>

enum class Charset { Unknown, Utf8, Other };

static Charset charset = Charset::Unknown;
static iconv_t toCharset = (iconv_t)-1;

// The program itself stays in the C locale (GL and GTK want it so): the
// user's locale is opened on the side, only to read its character set.
static void findCharset()
{
    charset = Charset::Utf8;
    locale_t user = newlocale(LC_CTYPE_MASK, "", (locale_t)0);
    if (!user)
        return;  // a locale that is not installed: the program's C locale
    const char* codeset = nl_langinfo_l(CODESET, user);
    bool plain = !codeset || !*codeset || std::strcmp(codeset, "ANSI_X3.4-1968") == 0 ||
                 strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0;
    if (!plain) {
        charset = Charset::Other;
        toCharset = iconv_open(codeset, "UTF-8");
    }
    freelocale(user);
}

std::string terminalText(const std::string& utf8)
{
    if (charset == Charset::Unknown)
        findCharset();
    if (charset == Charset::Utf8)
        return utf8;
    if (toCharset == (iconv_t)-1)
        return asciiOrQuestionMarks(utf8);

    std::string out;
    iconv(toCharset, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(utf8.data());
    size_t srcLeft = utf8.size();
    char buffer[256];
    while (srcLeft > 0) {
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        size_t r = iconv(toCharset, &src, &srcLeft, &dst, &dstLeft);
        out.append(buffer, (std::size_t)(dst - buffer));
        if (r != (size_t)-1 || errno == E2BIG)
            continue;
        // A character the set has no place for, or one cut off at the end.
        out += '?';
        std::size_t skip = utf8CharacterLength((unsigned char)*src);
        if (skip > srcLeft)
            skip = srcLeft;
        src += skip;
        srcLeft -= skip;
        iconv(toCharset, nullptr, nullptr, nullptr, nullptr);
    }
    // The shift back to the initial state, for the stateful sets.
    char* dst = buffer;
    size_t dstLeft = sizeof buffer;
    iconv(toCharset, nullptr, nullptr, &dst, &dstLeft);
    out.append(buffer, (std::size_t)(dst - buffer));
    return out;
}
