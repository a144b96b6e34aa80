#include "message_box.h"

#include "desktop.h"
#include "desktop_backend.h"
#include "text_encoding.h"

void showMessageBox(const char* big5Title, const char* big5Text)
{
    const char* title = big5ToUtf8(big5Title);
    const char* text = big5ToUtf8(big5Text);
    const DesktopBackend* backend = desktopBackend();
    desktopBeginModal();
    backend->runBox(title, text);
    desktopEndModal();
}

WordDialog askWordInDialog(const char* big5Title, const char* big5Prompt, char* bytes,
                           std::size_t capacity, std::size_t* length)
{
    const char* title = big5ToUtf8(big5Title);
    const char* prompt = big5ToUtf8(big5Prompt);
    const DesktopBackend* backend = desktopBackend();
    desktopBeginModal();
    WordDialog answer = backend->askWord(title, prompt, bytes, capacity, length);
    desktopEndModal();
    return answer;
}
