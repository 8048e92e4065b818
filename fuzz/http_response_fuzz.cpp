// An HTTP answer as a server may send it, in pieces cut wherever the network cuts them: the reader ends
// the same way however the bytes are cut, and never holds more than its bounds allow.

#include "backends/web/http_response.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

constexpr kestrova::HttpLimits kLimits{1024, 4096};

struct Outcome {
    kestrova::HttpResponse::State state;
    int status;
    std::string failure;
    std::string body;
    bool operator==(const Outcome&) const = default;
};

Outcome read(std::string_view bytes, std::size_t piece)
{
    kestrova::HttpResponse response(kLimits);
    for (std::size_t at = 0; at < bytes.size(); at += piece) response.take(bytes.substr(at, piece));
    response.connectionClosed();
    if (response.body().size() > kLimits.bodyBytes) std::abort();
    return {response.state(), response.status(), response.failure(), response.body()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const std::size_t piece = 1 + data[0] % 16;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const Outcome whole = read(bytes, bytes.size() + 1);
    if (!(read(bytes, piece) == whole)) std::abort();
    const bool ended = whole.state == kestrova::HttpResponse::State::Complete ||
                       whole.state == kestrova::HttpResponse::State::Failed;
    if (!ended || (whole.state == kestrova::HttpResponse::State::Failed) == whole.failure.empty())
        std::abort();
    return 0;
}
