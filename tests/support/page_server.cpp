/*
 * Runs a cpp-httplib server on a free loopback port for network tests, with helpers for the pages
 * and compressed bodies they serve. The constructor binds the port so host() is known before
 * routes are added. start() serves from a thread of its own and returns once the server is
 * running, and the destructor stops the server and joins that thread. closedPort gives a port to
 * fail against.
 */
#include "tests/support/page_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <stdexcept>

namespace kestrova::testing {

PageServer::PageServer()
{
    m_server.set_tcp_nodelay(true); // without it every answer waits for the client's delayed ACK
    m_port = m_server.bind_to_any_port("127.0.0.1");
    // A port of zero or below means binding failed.
    if (m_port <= 0) throw std::runtime_error("cannot bind a port on 127.0.0.1");
}

PageServer::~PageServer()
{
    m_server.stop();
    if (m_thread.joinable()) m_thread.join();
}

void PageServer::page(const std::string& word, const std::string& html)
{
    // Each call adds a GET route for one word, and the handler keeps its own copy of the HTML.
    m_server.Get("/dictionary/" + word, [html](const httplib::Request&, httplib::Response& response) {
        response.set_content(html, "text/html; charset=utf-8");
    });
}

void PageServer::start()
{
    // listen_after_bind blocks, so it runs on the server's thread while this loop waits until
    // requests can be accepted.
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
    while (!m_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

int closedPort()
{
    // Binds to port 0 so the system picks a free port, reads back which one it chose, then closes
    // the socket so that nothing listens there.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(fd);
    return ntohs(address.sin_port);
}

std::string gzip(const std::string& bytes)
{
    // Window bits of 15 plus 16 make zlib write a gzip header and trailer.
    return deflated(bytes, 15 + 16);
}

std::string deflated(const std::string& bytes, int windowBits)
{
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // deflateBound is the most that compressing these bytes can take, plus spare room, so the
    // single deflate with Z_FINISH has space to complete.
    std::string out(deflateBound(&stream, bytes.size()) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    // total_out is the number of bytes written, so the string is cut to the compressed size.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

std::string headwordPage(const std::string& h2Html)
{
    return "<!DOCTYPE html><html><head><title>entry</title></head><body><div class=\"headword\"><h2>" +
           h2Html + "</h2></div></body></html>";
}

} // namespace kestrova::testing
