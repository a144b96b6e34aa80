/*
 * Answers the program's own options by handing answerProgramOptions() the name, the version and
 * three callbacks, and passes its verdict back unchanged. The usage text is put together only when
 * its callback runs, because it names the texture folder found at run time.
 */
#include "command_line.h"

#include <cstdio>
#include <string>

#include "assets/texture_images.h"
#include "base/build_info.h"
#include "base/terminal_text.h"
#include "base/warn.h"
#include "common/program_options.h"
#include "language.h"
#include "settings.h"

static void printUsage()
{
    std::string texts = installedTextureFolder();
    // Neighbouring literals merge before any + is applied, so the first + finds the std::string of
    // the conditional on its right. Both branches have to be std::string for that, and the later
    // names are then added to a string.
    std::string usage =
        "Usage: mekaview [--help | --version] [--language=LANG] [GLUT/X options]\n"
        "\n"
        "A lit, textured robot in two views (front and side) that walks, dances,\n"
        "kicks, flies and transforms. Its menus and boxes are in Traditional Chinese,\n"
        "or in English with --language=en.\n"
        "\n"
        "Keys (lower case):\n"
        "  a / d        turn the robot left / right\n"
        "  w / s        tilt it back / forward\n"
        "  arrows       turn it (left, right); move it away, nearer (up, down)\n"
        "  p / o        bend the fingers of the left / right hand\n"
        "  f            guns fire on / off\n"
        "  left click   the help box\n"
        "\n"
        "The right button opens the menu: 五花八門 (the animations: rest, walk, squat\n"
        "dance, kick, armed, flight, transform), 機械人結構 (solid / wireframe),\n"
        "繪圖設定 (shading, depth test), 光線設定 (lighting), 貼圖設定 (texture modes),\n"
        "相關資訊 (About) and 離開程式 (quit, exit status 1).\n"
        "\n"
        "The texture images button.raw, foot.raw, gun.raw and win.raw are read from\n"
        "the working directory, and those not there from " +
        (texts.empty() ? std::string("the installed folder") : texts) +
        ".\n"
        "\n"
        "Environment: " +
        squatPasswordVariable +
        " is the squat dance's password (1 to 11\n"
        "bytes, no white space; default " +
        defaultSquatPassword +
        "). It is typed at the prompt PASSWORD: on the terminal\n"
        "or console mekaview was started from; started with no terminal (from the\n"
        "desktop's menu, or with standard input /dev/null), it is asked in a dialog.\n"
        "\n"
        "Language: " +
        languageVariable +
        " (or --language) sets the language of the menus\n"
        "and boxes: en for English; left out, Traditional Chinese.\n"
        "\n"
        "Every other argument goes to GLUT: X options such as -display NAME work;\n"
        "the window's place and size are fixed (1200 x 600 at 0, 0).\n"
        "\n"
        "  -h, --help   print this and exit\n"
        "  --version    print the version and exit\n"
        "  --language=LANG  the menus and boxes in LANG (en: English)\n";
    // Printed with fputs, so a % in the folder's path comes out as it is. The temporary string
    // lives until the call returns, which keeps its c_str() valid.
    std::fputs(terminalText(usage).c_str(), stdout);
}

static void sayUnknownOption(const char* arg)
{
    // The option goes in as an argument and not as the format, so a % typed by the user is not
    // interpreted.
    warn("unknown option %s; see mekaview --help", arg);
}

static void sayWriteError(const char* why)
{
    warn("write error: %s", why);
}

bool answerCommandLine(int argc, char** argv, int* status)
{
    // The braces fill the record by position, so the two callbacks taking a string must keep their
    // order. languageOption is listed because it starts with "--" too; main() gets its value later
    // through askedLanguage().
    return answerProgramOptions(
        argc, argv,
        {"mekaview", MEKAVIEW_VERSION, printUsage, sayUnknownOption, sayWriteError, languageOption},
        status);
}
