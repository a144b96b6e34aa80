// A look at the program's windows through the Win32 API, for the Wine
// end-to-end tests (run in the same prefix while the program runs):
//   win_probe client    the GLUT window's client area on the screen: X Y W H
//   win_probe title     the GLUT window's title, in UTF-8
//   win_probe close     asks the GLUT window to close, as its close button does
//   win_probe box       the text of the box titled 使用說明, in UTF-8
//   win_probe retrybox  the text of a box with a Retry button, in UTF-8
//   win_probe press ID  clicks the enabled button ID (1: a wizard's next
//                       page, 4: Retry) of a dialog that has one
//   win_probe shortcut LNK  what the shell reads from the shortcut LNK: its
//                       target, working folder and icon (path,index), one
//                       line each, in UTF-8
//   win_probe foreground  the class of the foreground window
//   win_probe acp       the ANSI code page, as a number
//   win_probe value KEY NAME  the value NAME of HKEY_LOCAL_MACHINE\KEY: a
//                       string in UTF-8, a number as 0x... (reg query's
//                       own output is in the console's code page)
// Exits 1 when the window or the shortcut is not there.
#include <windows.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

static std::string utf8(const wchar_t* text)
{
    int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out((std::size_t)(n > 0 ? n : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, &out[0], n, nullptr, nullptr);
    out.resize(std::strlen(out.c_str()));
    return out;
}

// Reads the .lnk file through the shell's own IShellLink, as Explorer does.
static int printShortcut(const char* path)
{
    wchar_t wide[MAX_PATH];
    if (!MultiByteToWideChar(CP_UTF8, 0, path, -1, wide, MAX_PATH) ||
        FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return 1;
    IShellLinkW* link = nullptr;
    IPersistFile* file = nullptr;
    wchar_t target[MAX_PATH] = {}, folder[MAX_PATH] = {}, icon[MAX_PATH] = {};
    int index = -1;
    // The target from its item list, as Explorer starts it: the link's
    // plain path is a copy in the ANSI code page, "?" for what that lacks.
    PIDLIST_ABSOLUTE items = nullptr;
    bool read = SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                           IID_IShellLinkW, (void**)&link)) &&
                SUCCEEDED(link->QueryInterface(IID_IPersistFile, (void**)&file)) &&
                SUCCEEDED(file->Load(wide, STGM_READ)) && SUCCEEDED(link->GetIDList(&items)) &&
                SHGetPathFromIDListW(items, target) &&
                SUCCEEDED(link->GetWorkingDirectory(folder, MAX_PATH)) &&
                SUCCEEDED(link->GetIconLocation(icon, MAX_PATH, &index));
    CoTaskMemFree(items);
    if (file)
        file->Release();
    if (link)
        link->Release();
    CoUninitialize();
    if (!read)
        return 1;
    std::printf("%s\n%s\n%s,%d\n", utf8(target).c_str(), utf8(folder).c_str(), utf8(icon).c_str(),
                index);
    return 0;
}

// A shown dialog with an enabled button of the ID asked, whatever its title.
struct ButtonSearch {
    int id;
    HWND dialog;
};

static BOOL CALLBACK findDialogWithButton(HWND window, LPARAM search)
{
    ButtonSearch* s = (ButtonSearch*)search;
    wchar_t name[16] = {};
    HWND button = GetDlgItem(window, s->id);
    if (GetClassNameW(window, name, 16) && std::wcscmp(name, L"#32770") == 0 &&
        IsWindowVisible(window) && button && IsWindowEnabled(button)) {
        s->dialog = window;
        return FALSE;
    }
    return TRUE;
}

static int printValue(const char* key, const char* name)
{
    wchar_t wideKey[512], wideName[256];
    if (!MultiByteToWideChar(CP_UTF8, 0, key, -1, wideKey, 512) ||
        !MultiByteToWideChar(CP_UTF8, 0, name, -1, wideName, 256))
        return 1;
    wchar_t text[1024] = {};
    DWORD type = 0, size = sizeof text;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, wideKey, wideName, RRF_RT_REG_SZ | RRF_RT_REG_DWORD, &type,
                     text, &size) != ERROR_SUCCESS)
        return 1;
    if (type == REG_DWORD)
        std::printf("0x%lx\n", (unsigned long)*(DWORD*)text);
    else
        std::printf("%s\n", utf8(text).c_str());
    return 0;
}

int main(int argc, char** argv)
{
    // The bytes as they are: no CR added before each line feed.
    _setmode(_fileno(stdout), _O_BINARY);
    if (argc == 2 && std::strcmp(argv[1], "client") == 0) {
        HWND window = FindWindowW(L"FREEGLUT", nullptr);
        RECT r;
        POINT origin = {0, 0};
        if (!window || !GetClientRect(window, &r) || !ClientToScreen(window, &origin))
            return 1;
        std::printf("%ld %ld %ld %ld\n", origin.x, origin.y, r.right, r.bottom);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "title") == 0) {
        HWND window = FindWindowW(L"FREEGLUT", nullptr);
        wchar_t title[1024] = {};
        if (!window || !GetWindowTextW(window, title, 1024))
            return 1;
        std::fputs(utf8(title).c_str(), stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "close") == 0) {
        HWND window = FindWindowW(L"FREEGLUT", nullptr);
        return window && PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : 1;
    }
    if (argc == 2 && std::strcmp(argv[1], "acp") == 0) {
        std::printf("%u\n", GetACP());
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "box") == 0) {
        HWND box = FindWindowW(L"#32770", L"使用說明");
        wchar_t text[1024] = {};
        if (!box || !GetDlgItemTextW(box, 0xffff, text, 1024))
            return 1;
        std::fputs(utf8(text).c_str(), stdout);
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "press") == 0) {
        ButtonSearch search = {std::atoi(argv[2]), nullptr};
        EnumWindows(findDialogWithButton, (LPARAM)&search);
        if (!search.dialog)
            return 1;
        SendMessageW(GetDlgItem(search.dialog, search.id), BM_CLICK, 0, 0);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "retrybox") == 0) {
        ButtonSearch search = {IDRETRY, nullptr};
        EnumWindows(findDialogWithButton, (LPARAM)&search);
        wchar_t text[1024] = {};
        if (!search.dialog || !GetDlgItemTextW(search.dialog, 0xffff, text, 1024))
            return 1;
        std::fputs(utf8(text).c_str(), stdout);
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "shortcut") == 0)
        return printShortcut(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "value") == 0)
        return printValue(argv[2], argv[3]);
    if (argc == 2 && std::strcmp(argv[1], "foreground") == 0) {
        HWND window = GetForegroundWindow();
        wchar_t name[256] = {};
        if (!window || !GetClassNameW(window, name, 256))
            return 1;
        std::fputs(utf8(name).c_str(), stdout);
        return 0;
    }
    std::fprintf(stderr, "usage: win_probe client|title|close|box|retrybox|press ID|shortcut LNK|foreground|acp|value KEY NAME\n");
    return 2;
}
