// The user's character set from the locale, the conversion through iconv.
#include "base/terminal_text.h"

#include <cstring>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <strings.h>

#include "posix_iconv.h"
#include "posix_terminal_text.h"

enum class Charset {
    Unknown,
    Utf8,
    Other
};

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
    return convertAll(toCharset, utf8, "?", utf8CharacterLength);
}

bool localeTextExactly(const std::string& utf8, std::string* out)
{
    out->clear();
    if (charset == Charset::Unknown)
        findCharset();
    if (charset == Charset::Utf8) {
        *out = utf8;
        return true;
    }
    if (toCharset == (iconv_t)-1) {
        // No converter: only ASCII is known to be the same in the set.
        for (char c : utf8)
            if ((unsigned char)c >= 0x80)
                return false;
        *out = utf8;
        return true;
    }
    iconv(toCharset, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(utf8.data());
    size_t srcLeft = utf8.size();
    // No set takes more than 4 bytes a character, nor UTF-8 fewer than 1.
    out->resize(utf8.size() * 4 + 8);
    char* dst = &(*out)[0];
    size_t dstLeft = out->size();
    bool whole = iconv(toCharset, &src, &srcLeft, &dst, &dstLeft) != (size_t)-1 &&
                 iconv(toCharset, nullptr, nullptr, &dst, &dstLeft) != (size_t)-1;
    if (!whole) {
        std::memset(&(*out)[0], 0, out->size());
        out->clear();
        return false;
    }
    out->resize(out->size() - dstLeft);
    return true;
}
