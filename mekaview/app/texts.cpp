/*
 * Holds the texts of the menus and boxes as byte escapes, so the compiled bytes do not depend on
 * the encoding of this source. Labels are plain constants, while the help and about texts are
 * joined on first use and kept until the program ends. A hex escape takes in every hex digit that
 * follows it, so a text going on with 0-9 or a-f must be split into two literals there.
 */
#include "texts.h"

#include <iterator>
#include <string>

const char* const labelModes = "\xa4\xad\xaa\xe1\xa4\x4b\xaa\xf9";           // 五花八門
const char* const labelStructure = "\xbe\xf7\xb1\xf1\xa4\x48\xb5\xb2\xba\x63";  // 機械人結構
const char* const labelDrawing = "\xc3\xb8\xb9\xcf\xb3\x5d\xa9\x77";         // 繪圖設定
const char* const labelLight = "\xa5\xfa\xbd\x75\xb3\x5d\xa9\x77";           // 光線設定
const char* const labelTexture = "\xb6\x4b\xb9\xcf\xb3\x5d\xa9\x77";         // 貼圖設定
const char* const labelAbout = "\xac\xdb\xc3\xf6\xb8\xea\xb0\x54";           // 相關資訊
const char* const labelExit = "\xc2\xf7\xb6\x7d\xb5\x7b\xa6\xa1";            // 離開程式

// The position decides the action: buildMenus gives entry i the value i + 1, and ModeEntry lists
// the modes in this same order.
const char* const modeLabels[7] = {
    "\xae\x69\xa5\xdc\xbc\xd2\xa6\xa1",  // 展示模式
    "\xa8\xab\xb8\xf4\xbc\xd2\xa6\xa1",  // 走路模式
    "\xb2\x6e\xb0\xd5\xbc\xd2\xa6\xa1",  // 爽啦模式
    "\xbd\xf0\xb2\x79\xbc\xd2\xa6\xa1",  // 踢球模式
    "\xaa\x5a\xb8\xcb\xbc\xd2\xa6\xa1",  // 武裝模式
    "\xad\xb8\xa6\xe6\xbc\xd2\xa6\xa1",  // 飛行模式
    "\xc5\xdc\xa8\xad\xbc\xd2\xa6\xa1",  // 變身模式
};

// The first sets robot.solidMode to 1, the second to 0.
const char* const structureLabels[2] = {
    "\xb9\xea\xc5\xe9\xbc\xd2\xa6\xa1",  // 實體模式
    "\xae\xd8\xbd\x75\xbc\xd2\xa6\xa1",  // 框線模式
};

// Values 1 and 2 choose the shade model, 3 and 4 switch the depth test on and off.
const char* const drawingLabels[4] = {
    "SMOOTH\xbc\xd2\xa6\xa1",                  // SMOOTH模式
    "FLAT\xbc\xd2\xa6\xa1",                    // FLAT模式
    "\xb4\xba\xb2\x60\xb4\xfa\xb8\xd5(\xb6\x7d)",  // 景深測試(開)
    "\xb4\xba\xb2\x60\xb4\xfa\xb8\xd5(\xc3\xf6)",  // 景深測試(關)
};

const char* const lightLabels[2] = {
    "\xbf\x4f\xa5\xfa\xb6\x7d",  // 燈光開
    "\xbf\x4f\xa5\xfa\xc3\xf6",  // 燈光關
};

// The first four index the table of GL modes in onTextureMenu; the fifth and sixth turn
// robot.texturing off and on.
const char* const textureLabels[6] = {
    "MODULATE\xbc\xd2\xa6\xa1",                          // MODULATE模式
    "REPLACE\xbc\xd2\xa6\xa1",                           // REPLACE模式
    "DECAL\xbc\xd2\xa6\xa1",                             // DECAL模式
    "BLEND\xbc\xd2\xa6\xa1",                             // BLEND模式
    "\xc3\xf6\xb3\xac\xb6\x4b\xb9\xcf\xbc\xd2\xa6\xa1",  // 關閉貼圖模式
    "\xb6\x7d\xb1\xd2\xb6\x4b\xb9\xcf\xbc\xd2\xa6\xa1",  // 開啟貼圖模式
};

const char* const boxTitle = "\xa8\xcf\xa5\xce\xbb\xa1\xa9\xfa";  // 使用說明
const char* const textTurnBackFirst =
    "\xbd\xd0\xa5\xfd\xc5\xdc\xa6\x5e\xbe\xf7\xb1\xf1\xa4\x48";         // 請先變回機械人
// Shown in the box before the word is typed, and also handed to consolePrompt along with the
// prompt.
const char* const textEnterPassword = "\xbd\xd0\xbf\xe9\xa4\x4a\xb1\x4b\xbd\x58";  // 請輸入密碼
const char* const textWrongPassword = "\xbf\xf9\xbb\x7e\xb1\x4b\xbd\x58";          // 錯誤密碼

// No line ends in a newline; joinHelpLines puts them in between.
static const char* const helpLines[5] = {
    // 按滑鼠右鍵啟動功能方塊
    "\xab\xf6\xb7\xc6\xb9\xab\xa5\x6b\xc1\xe4\xb1\xd2\xb0\xca\xa5\x5c\xaf\xe0\xa4\xe8\xb6\xf4",
    // 按↑↓←→wsad可移動機械人
    "\xab\xf6\xa1\xf4\xa1\xf5\xa1\xf6\xa1\xf7wsad\xa5\x69\xb2\xbe\xb0\xca\xbe\xf7\xb1\xf1\xa4\x48",
    // 按'p'鍵可移動左手手指
    "\xab\xf6'p'\xc1\xe4\xa5\x69\xb2\xbe\xb0\xca\xa5\xaa\xa4\xe2\xa4\xe2\xab\xfc",
    // 按'o'鍵可移動右手手指
    "\xab\xf6'o'\xc1\xe4\xa5\x69\xb2\xbe\xb0\xca\xa5\x6b\xa4\xe2\xa4\xe2\xab\xfc",
    // 按'f'鍵可開火
    "\xab\xf6'f'\xc1\xe4\xa5\x69\xb6\x7d\xa4\xf5",
};

// mekaview 機械人展示程式，由本專案自行撰寫
static const char* const creditsLine =
    "mekaview \xbe\xf7\xb1\xf1\xa4\x48\xae\x69\xa5\xdc\xb5\x7b\xa6\xa1\xa1\x41"
    "\xa5\xd1\xa5\xbb\xb1\x4d\xae\xd7\xa6\xdb\xa6\xe6\xbc\xb6\xbc\x67";

const char* const passwordPrompt = "PASSWORD:";

static std::string joinHelpLines()
{
    std::string text;
    // The newline goes before each line but the first, so five lines get four newlines and none at
    // the end. aboutText relies on that when it adds its own.
    for (const char* line : helpLines) {
        if (!text.empty())
            text += '\n';
        text += line;
    }
    return text;
}

const char* helpText()
{
    // Built once, on the first call, and never changed, so the returned pointer stays valid for
    // later callers, who must not free it.
    static const std::string text = joinHelpLines();
    return text.c_str();
}

const char* aboutText()
{
    // The credits become the sixth line, below the same help lines.
    static const std::string text = joinHelpLines() + '\n' + creditsLine;
    return text.c_str();
}

std::vector<const char*> everyText()
{
    // Gathered by hand: a new label array or box text has to be added here as well, while a label
    // added to an existing array comes along by itself. The vector belongs to the caller, the
    // strings it points to do not. As it stands it holds 7 + 21 + 6 = 34 pointers, with the help
    // lines and the credits present only in their joined form.
    std::vector<const char*> texts = {labelModes, labelStructure, labelDrawing, labelLight,
                                      labelTexture, labelAbout,     labelExit};
    texts.insert(texts.end(), std::begin(modeLabels), std::end(modeLabels));
    texts.insert(texts.end(), std::begin(structureLabels), std::end(structureLabels));
    texts.insert(texts.end(), std::begin(drawingLabels), std::end(drawingLabels));
    texts.insert(texts.end(), std::begin(lightLabels), std::end(lightLabels));
    texts.insert(texts.end(), std::begin(textureLabels), std::end(textureLabels));
    for (const char* text : {boxTitle, helpText(), aboutText(), textTurnBackFirst,
                             textEnterPassword, textWrongPassword})
        texts.push_back(text);
    return texts;
}
