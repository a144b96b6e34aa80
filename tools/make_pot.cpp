// Prints mekaview's catalogue template (po/mekaview.pot) from the texts the
// program shows: each line of each text once, in UTF-8, in the order the
// program lists them. `make pot` writes the file; a test holds the file to
// what this prints.
#include <cstdio>
#include <set>
#include <string>

#include "app/texts.h"
#include "platform/translation.h"

static std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

int main()
{
    std::printf("# The texts of mekaview, for translators: copy this file to LANG.po,\n"
                "# fill in each msgstr and set the Language field.\n"
                "#, fuzzy\n"
                "msgid \"\"\n"
                "msgstr \"\"\n"
                "\"Project-Id-Version: mekaview\\n\"\n"
                "\"PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\\n\"\n"
                "\"Last-Translator: FULL NAME <EMAIL@ADDRESS>\\n\"\n"
                "\"Language-Team: LANGUAGE <LL@li.org>\\n\"\n"
                "\"Language: \\n\"\n"
                "\"MIME-Version: 1.0\\n\"\n"
                "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                "\"Content-Transfer-Encoding: 8bit\\n\"\n");
    std::set<std::string> seen;
    for (const std::string& msgid : catalogueMsgids(everyText()))
        if (seen.insert(msgid).second)
            std::printf("\nmsgid %s\nmsgstr \"\"\n", quoted(msgid).c_str());
    return std::fflush(stdout) == 0 ? 0 : 1;
}
