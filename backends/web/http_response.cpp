/*
 * Parses one HTTP/1.x response from bytes that may arrive in pieces of any size. A state machine
 * goes from the head to the body, then to complete or failed. The head is split into fields, and
 * interim 1xx answers are skipped. The body is framed by length, chunks, the connection closing,
 * or not at all, and gzip or deflate bodies are inflated as they arrive. Size limits apply to the
 * head and the body, and connectionReusable decides from the final state and fields whether the
 * socket can carry another request.
 */
#include "backends/web/http_response.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace kestrova {

namespace {

// The longest chunk-size line accepted, newline included.
constexpr std::size_t kLongestChunkLine = 1024;

// An ASCII comparison that ignores case; the lengths must be equal.
bool sameLetters(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Spaces, tabs and carriage returns are stripped, but not newlines.
std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::string lowered(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Where the head ends (past its blank line) in `text`, looking from `from`; npos while it goes on.
std::size_t headEnd(std::string_view text, std::size_t from)
{
    // A blank line is "\n\n" or "\n\r\n". For "HTTP/1.1 200 OK\r\n\r\n" the second '\n', at index
    // 18, follows "\n\r", so the head ends at 19.
    for (std::size_t at = text.find('\n', from); at != std::string_view::npos; at = text.find('\n', at + 1)) {
        if (at >= 1 && text[at - 1] == '\n') return at + 1;
        if (at >= 2 && text[at - 1] == '\r' && text[at - 2] == '\n') return at + 1;
    }
    return std::string_view::npos;
}

} // namespace

// A gzip or deflate body, inflated as it comes. "deflate" is meant to carry zlib's wrapper, but some
// servers send the bare stream: that is tried when the wrapper is not there.
class HttpResponse::Inflater {
public:
    // Adding 32 to 15 window bits makes zlib detect a gzip or zlib header by itself. The bare
    // attempt later uses -15, which means no header.
    explicit Inflater(bool bareAllowed) : m_bareAllowed(bareAllowed) { start(15 + 32); }
    ~Inflater() { inflateEnd(&m_stream); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    enum class Result { Fine, Corrupt, TooLarge };

    Result inflate(std::string_view in, std::string& out, std::size_t limit)
    {
        // For gzip, or once the wrapper is confirmed, the bytes are not kept for a second try.
        if (!m_bareAllowed) return inflateOnce(in, out, limit);
        // Until the wrapper is known the bytes are kept, to be read again as a bare stream.
        m_early.append(in);
        const Result result = inflateOnce(in, out, limit);
        if (result != Result::Corrupt) {
            // After two input bytes zlib has accepted the two-byte zlib header, so the bare
            // fallback can no longer be needed.
            if (m_stream.total_in >= 2) forgetEarlyBytes();
            return result;
        }
        // The bare stream restarts from every byte seen so far, because the failed attempt has
        // consumed part of them.
        const std::string early = std::move(m_early);
        forgetEarlyBytes();
        inflateEnd(&m_stream);
        start(-15);
        return inflateOnce(early, out, limit);
    }

    bool ended() const { return m_ended; }

private:
    void start(int windowBits)
    {
        m_stream = z_stream{};
        inflateInit2(&m_stream, windowBits);
    }

    Result inflateOnce(std::string_view in, std::string& out, std::size_t limit)
    {
        char buffer[16 * 1024];
        m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
        m_stream.avail_in = static_cast<uInt>(in.size());
        // The loop goes on while input remains or the last pass filled the buffer, since zlib may
        // still hold output.
        while (!m_ended && (m_stream.avail_in > 0 || m_stream.avail_out == 0)) {
            m_stream.next_out = reinterpret_cast<Bytef*>(buffer);
            m_stream.avail_out = sizeof buffer;
            const int status = ::inflate(&m_stream, Z_NO_FLUSH);
            const std::size_t made = sizeof buffer - m_stream.avail_out;
            // The limit is checked before appending, so `out` never grows past it.
            if (out.size() + made > limit) return Result::TooLarge;
            out.append(buffer, made);
            if (status == Z_STREAM_END)
                m_ended = true;
            else if (status == Z_BUF_ERROR && made == 0)
                break;
            else if (status != Z_OK && status != Z_BUF_ERROR)
                return Result::Corrupt;
        }
        return Result::Fine;
    }

    void forgetEarlyBytes()
    {
        m_bareAllowed = false;
        m_early.clear();
    }

    z_stream m_stream{};
    bool m_bareAllowed;
    std::string m_early;
    bool m_ended = false;
};

HttpResponse::HttpResponse(HttpLimits limits) : m_limits(limits) {}

HttpResponse::~HttpResponse() = default;

void HttpResponse::take(std::string_view bytes)
{
    // Records that any bytes at all have arrived.
    if (!bytes.empty()) m_begun = true;
    // A single piece can hold the end of the head and the start of the body. Bytes left after the
    // response completes or fails are dropped.
    while (!bytes.empty() && (m_state == State::Head || m_state == State::Body)) {
        const std::size_t used = m_state == State::Head ? takeHead(bytes) : takeBody(bytes);
        bytes.remove_prefix(used);
    }
}

void HttpResponse::connectionClosed()
{
    // A body framed by the closing ends here. complete() still fails it when a compressed stream
    // stopped early.
    if (m_state == State::Body && m_framing == Framing::ToClose) return complete();
    // A close before the head or a framed body has ended is a failure.
    if (m_state == State::Head || m_state == State::Body) fail("the server closed the connection");
}

// The first field with that name wins. A missing field and an empty one both give "".
std::string HttpResponse::field(std::string_view name) const
{
    for (const auto& [each, value] : m_fields)
        if (sameLetters(each, name)) return value;
    return {};
}

bool HttpResponse::connectionReusable() const
{
    // A body framed by the closing used up the connection.
    if (m_state != State::Complete || m_framing == Framing::ToClose) return false;
    const std::string connection = lowered(field("Connection"));
    // HTTP/1.0 keeps a connection only on an explicit keep-alive, while 1.1 keeps it unless
    // "close" appears. Both match substrings.
    if (m_http10) return connection.find("keep-alive") != std::string::npos;
    return connection.find("close") == std::string::npos;
}

void HttpResponse::fail(std::string reason)
{
    m_state = State::Failed;
    m_failure = std::move(reason);
    // The body is cleared, so a failed response never yields part of a page.
    m_body.clear();
}

std::size_t HttpResponse::takeHead(std::string_view bytes)
{
    const std::size_t had = m_head.size();
    // Appends are capped at the limit, so `had` never exceeds it and the subtraction stays
    // non-negative.
    const std::size_t room = m_limits.headerBytes - had;
    m_head.append(bytes.substr(0, std::min(bytes.size(), room)));
    // Old bytes are not searched again, except the last two, in which a blank line split across
    // pieces may begin.
    const std::size_t end = headEnd(m_head, had < 2 ? 0 : had - 2);
    if (end == std::string::npos) {
        if (m_head.size() >= m_limits.headerBytes)
            fail("the answer's headers are larger than " + std::to_string(m_limits.headerBytes / 1024) +
                 " KB");
        // Every byte counts as used. On an oversize head the failed state then stops take().
        return bytes.size();
    }
    const std::string head = m_head.substr(0, end);
    m_head.clear();
    if (!readHead(head)) {
        fail("unexpected answer");
    } else if (m_status >= 100 && m_status < 200 && m_status != 101) {
        m_fields.clear(); // an interim answer: the real one follows
    } else {
        beginBody();
    }
    // Only this piece's share of the head is consumed: with had 0, a head ending at 40 and a
    // 100-byte piece, 40 is returned and the other 60 go to the body.
    return end - had;
}

bool HttpResponse::readHead(std::string_view head)
{
    const std::size_t lineEnd = head.find('\n');
    const std::string_view status = trimmed(head.substr(0, lineEnd));
    // In "HTTP/1.1 200 OK", the version is at 5 to 7, a space at 8 and the code at 9 to 11, hence
    // at least 12 characters.
    if (status.size() < 12 || status.substr(0, 5) != "HTTP/" || status[8] != ' ') return false;
    m_http10 = status.substr(5, 3) == "1.0";
    // The code must be exactly three digits.
    const auto [end, error] = std::from_chars(status.data() + 9, status.data() + 12, m_status);
    if (error != std::errc() || end != status.data() + 12) return false;
    for (std::size_t at = lineEnd + 1; at < head.size();) {
        const std::size_t next = std::min(head.find('\n', at), head.size());
        const std::string_view line = head.substr(at, next - at);
        at = next + 1;
        // A line starting with a space or tab continues the previous field's value, joined with
        // one space.
        if (!line.empty() && (line.front() == ' ' || line.front() == '\t') && !m_fields.empty()) {
            m_fields.back().second += ' ';
            m_fields.back().second += trimmed(line); // a field folded onto more lines
            continue;
        }
        const std::size_t colon = line.find(':');
        // Lines without a colon are ignored, the closing blank line among them.
        if (colon == std::string_view::npos) continue;
        m_fields.emplace_back(std::string(trimmed(line.substr(0, colon))),
                              std::string(trimmed(line.substr(colon + 1))));
    }
    return true;
}

void HttpResponse::beginBody()
{
    const std::string encoding = lowered(field("Content-Encoding"));
    // Only "deflate" may fall back to a bare stream.
    if (encoding == "gzip" || encoding == "x-gzip" || encoding == "deflate") {
        m_inflater = std::make_unique<Inflater>(encoding == "deflate");
    } else if (!encoding.empty() && encoding != "identity") {
        // Any other encoding, for example "br", fails the response.
        return fail("the page could not be decompressed");
    }
    m_state = State::Body;
    const std::string length = field("Content-Length");
    // These statuses never carry a body. Chunked framing takes precedence over a length.
    if (m_status == 204 || m_status == 304 || m_status == 101) {
        m_framing = Framing::None;
    } else if (lowered(field("Transfer-Encoding")).find("chunked") != std::string::npos) {
        m_framing = Framing::Chunked;
    } else if (!length.empty()) {
        m_framing = Framing::Length;
        // The length must be all decimal digits: "12abc" or "-1" fails.
        const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), m_remaining);
        if (error != std::errc() || end != length.data() + length.size()) return fail("unexpected answer");
    } else {
        m_framing = Framing::ToClose;
    }
    // A body that is empty by its framing completes at once, without waiting for more bytes.
    if (m_framing == Framing::None || (m_framing == Framing::Length && m_remaining == 0)) complete();
}

std::size_t HttpResponse::takeBody(std::string_view bytes)
{
    if (m_framing == Framing::Chunked) return takeChunked(bytes);
    if (m_framing == Framing::ToClose) {
        appendBody(bytes);
        return bytes.size();
    }
    const std::size_t used =
        static_cast<std::size_t>(std::min<unsigned long long>(m_remaining, bytes.size()));
    appendBody(bytes.substr(0, used));
    m_remaining -= used;
    // The state is checked because appendBody may have failed the response.
    if (m_remaining == 0 && m_state == State::Body) complete();
    return used;
}

// Chunks: a size line in hex, that many bytes and a line end; a chunk of size 0, then trailer fields up to
// a blank line.
std::size_t HttpResponse::takeChunked(std::string_view bytes)
{
    if (m_chunkPart == ChunkPart::Data) {
        const std::size_t used =
            static_cast<std::size_t>(std::min<unsigned long long>(m_remaining, bytes.size()));
        appendBody(bytes.substr(0, used));
        m_remaining -= used;
        // After a chunk's data comes its line ending.
        if (m_remaining == 0) m_chunkPart = ChunkPart::DataEnd;
        return used;
    }
    const std::size_t lineEnd = bytes.find('\n');
    // Everything up to and including the newline is used. Without a newline the whole piece is
    // kept as a partial line.
    const std::size_t used = lineEnd == std::string_view::npos ? bytes.size() : lineEnd + 1;
    m_chunkLine.append(bytes.substr(0, used));
    // Trailer lines may be as long as the head allows; size lines only kLongestChunkLine.
    const std::size_t bound = m_chunkPart == ChunkPart::Trailer ? m_limits.headerBytes : kLongestChunkLine;
    if (m_chunkLine.size() > bound) {
        fail("unexpected answer");
        return used;
    }
    if (lineEnd == std::string_view::npos) return used;
    // The newline is dropped, and trimming removes the carriage return.
    const std::string_view line = trimmed(std::string_view(m_chunkLine).substr(0, m_chunkLine.size() - 1));
    if (m_chunkPart == ChunkPart::DataEnd) {
        // The line after the data is only consumed; its content is not checked.
        m_chunkPart = ChunkPart::Size;
    } else if (m_chunkPart == ChunkPart::Trailer) {
        // Trailer fields are ignored. The blank line after them ends the body.
        if (line.empty()) complete();
    } else {
        // Chunk extensions after ';' are dropped: "1a;name=x" gives 26 bytes.
        const std::string_view size = trimmed(line.substr(0, line.find(';')));
        const auto [end, error] = std::from_chars(size.data(), size.data() + size.size(), m_remaining, 16);
        // At most 15 hex digits, which always fit in 60 bits of the remaining count.
        if (size.empty() || size.size() > 15 || error != std::errc() || end != size.data() + size.size())
            fail("unexpected answer");
        else
            m_chunkPart = m_remaining == 0 ? ChunkPart::Trailer : ChunkPart::Data;
    }
    m_chunkLine.clear();
    return used;
}

void HttpResponse::appendBody(std::string_view bytes)
{
    if (!m_inflater) {
        // Without compression the limit applies to the stored body itself.
        if (m_body.size() + bytes.size() > m_limits.bodyBytes) return fail("page larger than the limit");
        m_body.append(bytes);
        return;
    }
    // A stream that inflates to little can still be long: it may take no more bytes than its result could.
    m_compressedBytes += bytes.size();
    if (m_compressedBytes > m_limits.bodyBytes) return fail("page larger than the limit");
    switch (m_inflater->inflate(bytes, m_body, m_limits.bodyBytes)) {
    case Inflater::Result::Fine:
        return;
    case Inflater::Result::Corrupt:
        return fail("the page could not be decompressed");
    case Inflater::Result::TooLarge:
        return fail("page larger than the limit");
    }
}

void HttpResponse::complete()
{
    if (m_state != State::Body) return;
    // A compressed body must reach its own end marker. A gzip stream cut short fails even though
    // its framing ended.
    if (m_inflater && !m_inflater->ended()) return fail("the page could not be decompressed");
    m_state = State::Complete;
}

} // namespace kestrova
