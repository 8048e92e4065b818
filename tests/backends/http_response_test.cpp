// HTTP answers read from their bytes, cut into pieces as the network may cut them.

#include "backends/web/http_response.h"
#include "tests/support/page_server.h"

#include <cstdio>
#include <gtest/gtest.h>

namespace kestrova {
namespace {

using testing::deflated;

// Headers may take up to 1024 bytes and a body up to 4096, as the failures below show: a 2000-byte
// header and 5000-byte bodies, plain or inflated from gzip, go past them.
constexpr HttpLimits kLimits{1024, 4096};

// The bytes given in pieces of `piece`, then the connection's end when `close`.
std::unique_ptr<HttpResponse> read(std::string_view bytes, std::size_t piece, bool close = true)
{
    auto response = std::make_unique<HttpResponse>(kLimits);
    // substr clamps at the end, so the last piece may be shorter; pieces of 7 over 10 bytes give 7
    // then 3.
    for (std::size_t at = 0; at < bytes.size(); at += piece) response->take(bytes.substr(at, piece));
    if (close) response->connectionClosed();
    return response;
}

// Chunk sizes are written in hexadecimal, as chunked encoding needs: 20 becomes "14".
std::string hex(std::size_t size)
{
    char text[32];
    std::snprintf(text, sizeof text, "%zx", size);
    return text;
}

// Cases traced: Content-Length 9 keeps "<h2>x</h2" and ignores the rest. The 100 Continue answer
// is skipped, the chunk extension ;ext=1 and the X-After trailer are ignored, and chunk A carries
// 10 bytes. HTTP/1.0 with bare newlines is read to the connection's end.
TEST(HttpResponse, ReadsTheSameBodyWhateverPiecesTheBytesComeIn)
{
    // deflated's second argument picks zlib's wrapper: 15 + 16 asks for gzip and -15 for raw
    // deflate.
    const std::string gzip = deflated("<h2>com·pressed</h2>", 15 + 16);
    const struct {
        const char* name;
        std::string bytes;
        std::string body;
    } answers[] = {
        {"length", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n<h2>x</h2>next", "<h2>x</h2"},
        {"chunked after an interim answer",
         "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
         "4;ext=1\r\n<h2>\r\nA\r\ngood</h2>\n\r\n0\r\nX-After: 1\r\n\r\n",
         "<h2>good</h2>\n"},
        {"to the connection's end", "HTTP/1.0 404 Not Found\n\n<h2>gone</h2>", "<h2>gone</h2>"},
        {"gzip in chunks",
         "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n\r\n" +
             hex(gzip.size()) + "\r\n" + gzip + "\r\n0\r\n\r\n",
         "<h2>com·pressed</h2>"},
        {"bare deflate",
         "HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\n\r\n" + deflated("<h2>bare</h2>", -15),
         "<h2>bare</h2>"},
    };
    for (const auto& answer : answers) {
        for (std::size_t piece : {std::size_t{1}, std::size_t{7}, answer.bytes.size()}) {
            const auto response = read(answer.bytes, piece);
            EXPECT_EQ(response->state(), HttpResponse::State::Complete) << answer.name << piece;
            EXPECT_EQ(response->body(), answer.body) << answer.name << " in pieces of " << piece;
        }
    }
}

// Cases: a truncated gzip stream and the br encoding both fail decompression. "zz" is no chunk
// size, only 4 of 10 promised bytes arrive before the close, and one first line is not HTTP.
TEST(HttpResponse, AnswersPastTheBoundsOrCutShortFailWithTheirReason)
{
    const struct {
        std::string bytes;
        const char* failure;
    } answers[] = {
        {"HTTP/1.1 200 OK\r\nX-Long: " + std::string(2000, 'a'), "the answer's headers are larger than 1 KB"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n" + std::string(5000, 'a'),
         "page larger than the limit"},
        {"HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n\r\n" + deflated(std::string(5000, 'a'), 31),
         "page larger than the limit"},
        {"HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n\r\n" + deflated("<h2>cut</h2>", 31).substr(0, 12),
         "the page could not be decompressed"},
        {"HTTP/1.1 200 OK\r\nContent-Encoding: br\r\n\r\nx", "the page could not be decompressed"},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", "unexpected answer"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf", "the server closed the connection"},
        {"SSH-2.0-OpenSSH\r\n\r\n", "unexpected answer"},
    };
    for (const auto& answer : answers) {
        // Pieces of 3 split even the status line, and every failure leaves the body empty.
        const auto response = read(answer.bytes, 3);
        EXPECT_EQ(response->state(), HttpResponse::State::Failed) << answer.failure;
        EXPECT_EQ(response->failure(), answer.failure);
        EXPECT_TRUE(response->body().empty());
    }
}

TEST(HttpResponse, KeepsTheConnectionOnlyWhenBothSidesMayGoOn)
{
    const auto reusable = [](const std::string& bytes) {
        // The connection is never closed here, so reuse follows the answer alone: HTTP/1.1 by
        // default, 1.0 only with Keep-Alive, and never after Connection: close, a body read to the
        // end, or a body still short.
        return read(bytes, 5, false)->connectionReusable();
    };
    EXPECT_TRUE(reusable("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"));
    EXPECT_TRUE(reusable("HTTP/1.0 200 OK\r\nConnection: Keep-Alive\r\nContent-Length: 1\r\n\r\nx"));
    EXPECT_FALSE(reusable("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 0\r\n\r\n"));
    EXPECT_FALSE(reusable("HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\n"));
    EXPECT_FALSE(reusable("HTTP/1.1 200 OK\r\n\r\nread to the end"));
    EXPECT_FALSE(reusable("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nhal"));
}

} // namespace
} // namespace kestrova
