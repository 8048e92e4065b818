// A dictionary host setting, as a settings file, --host or the Dictionary dialog may give it, through the
// one reader: what it accepts is a plain scheme, host and port that reads back the same, and what it
// refuses is named in a short, printable message.

#include "lookup/dictionary_address.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kestrova;
    const std::string setting(reinterpret_cast<const char*>(data), size);
    const auto address = parseDictionaryHost(setting);
    if (const HostError* error = std::get_if<HostError>(&address)) {
        if (error->size() > 200) std::abort();
        for (unsigned char c : *error)
            if (c < 0x20 || c == 0x7F) std::abort(); // a message never carries a line break or an escape
        return 0;
    }
    const DictionaryAddress& accepted = std::get<DictionaryAddress>(address);
    if (accepted.port < 1 || accepted.port > 65535) std::abort();
    for (unsigned char c : accepted.host)
        if (c <= ' ' || c == '/' || c == '?' || c == '#' || c == '@' || c >= 0x7F) std::abort();
    const auto again = parseDictionaryHost(accepted.base());
    if (!std::holds_alternative<DictionaryAddress>(again) ||
        std::get<DictionaryAddress>(again).base() != accepted.base())
        std::abort();
    return 0;
}
