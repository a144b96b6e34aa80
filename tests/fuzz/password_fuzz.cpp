// libFuzzer harness for the console password reader: any bytes on the
// input, read word after word into a heap buffer of exactly 12 bytes (so
// AddressSanitizer sees any write past it), give what a plain reading of
// "skip white space, take up to the next white space" gives (white space as
// isWhiteSpace has it, which the reader's table tests pin), and the pass
// word check accepts a word exactly when it is the whole password. The
// input taken as a squatPassword setting is accepted by the setting check
// exactly when typing it at the prompt would unlock the dance.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

#include "app/password.h"
#include "app/settings.h"

namespace {

// What one read should give, starting at offset `at` of the input.
struct Expected {
    WordRead result;
    std::string word;  // the whole word, however long
    std::size_t next;  // offset where the next read starts
};

Expected expectedRead(const std::uint8_t* data, std::size_t size, std::size_t at)
{
    while (at < size && isWhiteSpace(data[at]))
        at++;
    if (at == size)
        return {WordRead::End, "", size};
    std::size_t end = at;
    while (end < size && !isWhiteSpace(data[end]))
        end++;
    std::string word((const char*)data + at, end - at);
    WordRead result = word.size() < (std::size_t)passwordBufferSize ? WordRead::Ok : WordRead::TooLong;
    // The white space that ends a word is consumed with it.
    return {result, word, end < size ? end + 1 : size};
}

// An fd holding the input from its start: a memory file, so inputs of any
// length need no writer on the other side.
int inputFd(const std::uint8_t* data, std::size_t size)
{
    static int fd = memfd_create("password_fuzz", 0);
    if (fd < 0 || ftruncate(fd, 0) != 0)
        std::abort();
    if (size && pwrite(fd, data, size, 0) != (ssize_t)size)
        std::abort();
    if (lseek(fd, 0, SEEK_SET) != 0)
        std::abort();
    return fd;
}

FILE* promptSink()
{
    static FILE* out = std::fopen("/dev/null", "w");
    if (!out)
        std::abort();
    return out;
}

bool allZero(const char* bytes, int count)
{
    for (int i = 0; i < count; i++)
        if (bytes[i] != 0)
            return false;
    return true;
}

void checkWordByWord(const std::uint8_t* data, std::size_t size)
{
    int fd = inputFd(data, size);
    std::size_t at = 0;
    for (;;) {
        Expected want = expectedRead(data, size, at);
        char* word = new char[passwordBufferSize];
        std::memset(word, 0x5a, passwordBufferSize);
        int length = -1;
        WordRead got = readWord(fd, word, &length);
        if (got != want.result)
            std::abort();
        if (got == WordRead::Ok) {
            if (length < 1 || length > passwordBufferSize - 1)
                std::abort();
            if (std::string(word, length) != want.word)
                std::abort();
            if (!allZero(word + length, passwordBufferSize - length))
                std::abort();
        } else {
            // Nothing of a word that does not fit is kept.
            if (length != 0 || !allZero(word, passwordBufferSize))
                std::abort();
        }
        delete[] word;
        if (lseek(fd, 0, SEEK_CUR) != (off_t)want.next)
            std::abort();
        if (got == WordRead::End)
            break;
        at = want.next;
    }
}

void checkPassword(const std::uint8_t* data, std::size_t size)
{
    const Expected first = expectedRead(data, size, 0);
    const bool fits = first.result == WordRead::Ok;
    const std::string& w = first.word;

    struct Candidate {
        std::string expected;
        bool usable;  // the candidate is a password that could be set
    };
    // The word itself, and the near misses a careless reader would accept:
    // its first 11 bytes, one byte more or less, one byte changed.
    std::string changed = w;
    if (!changed.empty())
        changed[changed.size() - 1] ^= 1;
    const Candidate candidates[] = {
        {"vimpo", true},
        {w, !w.empty()},
        {w.substr(0, passwordBufferSize - 1), !w.empty()},
        {w + "x", true},
        {w.empty() ? std::string() : w.substr(0, w.size() - 1), w.size() > 1},
        {changed, !changed.empty()},
    };
    for (const Candidate& c : candidates) {
        if (!c.usable)
            continue;
        int fd = inputFd(data, size);
        bool accepted = askPassword(fd, promptSink(), "PASSWORD:", c.expected.c_str());
        // A C string ends at its first NUL, so a word holding one never matches.
        bool want = fits && w == std::string(c.expected.c_str());
        if (accepted != want)
            std::abort();
        if (lseek(fd, 0, SEEK_CUR) != (off_t)first.next)
            std::abort();
    }
}

void checkSetting(const std::uint8_t* data, std::size_t size)
{
    const std::string value((const char*)data, size);
    const char* setting = value.c_str();  // as the environment would hold it, up to a NUL
    const bool usable = squatPasswordProblem(setting) == nullptr;
    const std::string typed = std::string(setting) + "\n";
    int fd = inputFd((const std::uint8_t*)typed.data(), typed.size());
    if (askPassword(fd, promptSink(), "PASSWORD:", setting) != usable)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    checkWordByWord(data, size);
    checkPassword(data, size);
    checkSetting(data, size);
    return 0;
}
