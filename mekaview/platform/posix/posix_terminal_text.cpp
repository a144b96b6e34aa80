// The user's character set from the locale, the conversion through iconv.
#include "base/terminal_text.h"

#include <cstring>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <strings.h>

#include "posix_iconv.h"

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
