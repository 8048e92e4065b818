// Word-file bytes to words: the piecewise file reader, with any piece size, gives the words the
// whole-text splitter gives for the same bytes (when no run is too long to be a word), and its counting
// pass reserves exactly as many as it gives.

#include "common/failure.h"
#include "common/utf8.h"
#include "io/word_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) return 0;
    const std::size_t pieceBytes = 1 + data[0] % 64;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (bytes.find('\0') != std::string::npos &&
        kestrova::utf8::utf16Mark(bytes) == kestrova::utf8::Utf16Mark::None)
        return 0;

    char path[] = "/tmp/kestrova-fuzz-XXXXXX";
    const int handle = mkstemp(path);
    if (handle < 0) std::abort();
    if (write(handle, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
    close(handle);

    std::vector<std::string> piecewise;
    std::size_t reserved = 0;
    bool reported = false;
    try {
        kestrova::readWordFile(
            path,
            [&](std::span<const std::string_view> words) {
                piecewise.insert(piecewise.end(), words.begin(), words.end());
            },
            [&](std::size_t words, std::size_t) { reserved = words; }, pieceBytes);
    } catch (const kestrova::Failure&) {
        reported = true; // words too long to keep: the others were given all the same
    }
    unlink(path);

    std::vector<std::string> whole;
    std::size_t skipped = 0;
    const std::string text = kestrova::utf8::decodeText(bytes);
    kestrova::splitWords(
        text,
        [&](std::span<const std::string_view> words) {
            whole.insert(whole.end(), words.begin(), words.end());
        },
        kestrova::kWordsPerBatch, &skipped);
    // A run over the word length is skipped by both; where such a run also holds a typographic separator in
    // one encoding, the piecewise reader (which cannot know the encoding while it reads) may skip more of
    // it, so the words are compared only when no run was too long.
    if (!reported && skipped == 0 && piecewise != whole) std::abort();
    if (kestrova::utf8::utf16Mark(bytes) == kestrova::utf8::Utf16Mark::None && reserved != piecewise.size())
        std::abort();
    return 0;
}
