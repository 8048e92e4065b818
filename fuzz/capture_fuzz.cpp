// Captured command bytes to text: always valid UTF-8, and valid UTF-8 comes through unchanged.

#include "app/command_output.h"
#include "common/utf8.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = kestrova::commandOutputText(bytes);
    if (!kestrova::utf8::isValid(text)) std::abort();
    if (kestrova::utf8::isValid(bytes) && text != bytes) std::abort();
    if (text.size() < bytes.size()) std::abort(); // nothing is dropped
    return 0;
}
