/*
 * Runs the desktop backend's modal dialogs for its callers. Titles and prompts go through
 * shownText first, and each backend call sits between desktopBeginModal and desktopEndModal, which
 * have to stay paired. Reading a line is built on asking for a word, so it opens no modal span of
 * its own.
 */
#include "message_box.h"

#include <unistd.h>

#include "console.h"
#include "desktop.h"
#include "desktop_backend.h"
#include "translation.h"

void showMessageBox(const char* big5Title, const char* big5Text)
{
    const char* title = shownText(big5Title);
    const char* text = shownText(big5Text);
    const DesktopBackend* backend = desktopBackend();
    desktopBeginModal();
    backend->runBox(title, text);
    desktopEndModal();
}

void showStartupFailure(const char* big5Title, const char* textUtf8)
{
    if (isatty(STDERR_FILENO))
        return;
    const DesktopBackend* backend = desktopOwnBackend();
    if (!backend)
        return;
    const char* title = shownText(big5Title);
    desktopBeginModal();
    backend->runBox(title, textUtf8);
    desktopEndModal();
}

WordDialog askWordInDialog(const char* big5Title, const char* big5Prompt, char* bytes,
                           std::size_t capacity, std::size_t* length)
{
    const char* title = shownText(big5Title);
    const char* prompt = shownText(big5Prompt);
    const DesktopBackend* backend = desktopBackend();
    desktopBeginModal();
    WordDialog answer = backend->askWord(title, prompt, bytes, capacity, length);
    desktopEndModal();
    return answer;
}

WordDialog askLineInDialog(const char* big5Title, const char* big5Prompt, char* bytes,
                           std::size_t size, std::size_t* lineLength)
{
    std::size_t length = 0;
    // One byte is held back for the newline: with size 8 the dialog gets capacity 7, and 7 typed
    // bytes make a line of 8. Size 0 is caught first, since size - 1 would wrap to a huge
    // capacity.
    WordDialog answer = size ? askWordInDialog(big5Title, big5Prompt, bytes, size - 1, &length)
                             : WordDialog::Absent;
    if (answer == WordDialog::Typed && length < size) {
        bytes[length] = '\n';
        *lineLength = length + 1;
    } else {
        // A cancelled or overlong answer is wiped from the buffer; after Absent the buffer is left
        // as it was.
        if (answer != WordDialog::Absent)
            wipeBytes(bytes, size);
        *lineLength = 0;
    }
    return answer;
}
