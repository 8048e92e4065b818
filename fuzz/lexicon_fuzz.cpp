// Offline lexicon bytes to the loader and a lookup: a damaged file is an error, never a crash or a read
// outside the bytes. The first byte asks for the checksum to be mended, so that the fuzzer reaches the
// tables behind it.

#include "common/failure.h"
#include "lookup/offline/lexicon_file.h"
#include "lookup/offline/offline_dictionary.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

std::uint64_t fnv64(std::string_view bytes)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) return 0;
    std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if ((data[0] & 1) && bytes.size() >= sizeof(kestrova::LexiconHeader)) {
        const std::uint64_t checksum = fnv64(std::string_view(bytes).substr(sizeof(kestrova::LexiconHeader)));
        std::memcpy(bytes.data() + offsetof(kestrova::LexiconHeader, checksum), &checksum, sizeof checksum);
    }
    try {
        const kestrova::LexiconFile lexicon = kestrova::LexiconFile::fromBytes(std::move(bytes), "fuzz");
        const kestrova::OfflineSplitter splitter(lexicon, nullptr);
        for (const char* word : {"example", "homefront", "zorbliting", "atm", "James's", "well-being", "a"})
            (void)splitter.split(word);
        (void)lexicon.clusterPlaces("str");
    } catch (const kestrova::Failure&) {
    }
    return 0;
}
