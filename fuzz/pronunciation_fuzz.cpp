// Pronunciation text as an entry page may print it, through the reader: a count of at least one
// syllable, a stress within them, and a cleaned, bounded text.

#include "lookup/pronunciation.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::optional<kestrova::SpokenSyllables> spoken = kestrova::readPronunciation(input);
    if (!spoken) return 0;
    if (spoken->count < 1) std::abort();
    if (spoken->stress && (*spoken->stress < 1 || *spoken->stress > spoken->count)) std::abort();
    if (spoken->pronunciation.size() > 4 * kestrova::kLongestPronunciation) std::abort();
    for (unsigned char c : spoken->pronunciation)
        if (c < 0x20 || c == 0x7F) std::abort(); // no line break, tab or escape reaches a record
    return 0;
}
