#pragma once
// One HTTP/1.1 response as it arrives on a connection: the status line and the header fields, bounded so
// that a server cannot keep the program reading before its page begins; then the body, by its
// Content-Length, in chunks, or up to the connection's end, decompressed (gzip or deflate) as it comes and
// bounded by the page's limit. Interim answers (100 Continue and the like) are passed over. Plain C++:
// the bytes come from whatever reads the connection.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestrova {

struct HttpLimits {
    std::size_t headerBytes = 64 * 1024;     // the status line and every header field together
    std::size_t bodyBytes = 8 * 1024 * 1024; // after decompression
};

class HttpResponse {
public:
    enum class State { Head, Body, Complete, Failed };

    explicit HttpResponse(HttpLimits limits);
    ~HttpResponse();
    HttpResponse(const HttpResponse&) = delete;
    HttpResponse& operator=(const HttpResponse&) = delete;

    // Reads the bytes that arrived. Bytes past the response's end are not its own and are left unread.
    void take(std::string_view bytes);
    // The connection has ended: that completes a body read to the end, and fails any other response.
    void connectionClosed();

    State state() const { return m_state; }
    // Why the response failed: a reason a user can read.
    const std::string& failure() const { return m_failure; }
    // True once any byte of it has come.
    bool begun() const { return m_begun; }
    int status() const { return m_status; }
    // The first field of that name (letter case aside), without surrounding blanks; empty when absent.
    std::string field(std::string_view name) const;
    // The body as it is so far, decompressed.
    const std::string& body() const { return m_body; }
    // Complete, and neither side asked to close: the connection can carry the next request.
    bool connectionReusable() const;

private:
    enum class Framing { Length, Chunked, ToClose, None };
    class Inflater;

    void fail(std::string reason);
    std::size_t takeHead(std::string_view bytes);
    bool readHead(std::string_view head);
    void beginBody();
    std::size_t takeBody(std::string_view bytes);
    std::size_t takeChunked(std::string_view bytes);
    void appendBody(std::string_view bytes);
    void complete();

    HttpLimits m_limits;
    State m_state = State::Head;
    std::string m_failure;
    bool m_begun = false;
    std::string m_head; // the head so far
    int m_status = 0;
    bool m_http10 = false;
    std::vector<std::pair<std::string, std::string>> m_fields;
    Framing m_framing = Framing::None;
    unsigned long long m_remaining = 0; // of the body, or of the chunk
    std::string m_chunkLine;            // a chunk's size line, or a line after its data, so far
    enum class ChunkPart { Size, Data, DataEnd, Trailer } m_chunkPart = ChunkPart::Size;
    std::unique_ptr<Inflater> m_inflater;
    unsigned long long m_compressedBytes = 0;
    std::string m_body;
};

} // namespace kestrova
