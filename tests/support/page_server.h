#pragma once
// A real HTTP server on 127.0.0.1 for the tests: pages and faults are routes on it, served from a
// thread of its own while the test runs the program's event loop.

#include <httplib.h>

#include <string>
#include <thread>

namespace kestrova::testing {

class PageServer {
public:
    PageServer();
    ~PageServer();
    PageServer(const PageServer&) = delete;
    PageServer& operator=(const PageServer&) = delete;

    httplib::Server& routes() { return m_server; }
    // Serves this HTML at /dictionary/WORD.
    void page(const std::string& word, const std::string& html);
    // Starts listening; call after the routes are set.
    void start();
    std::string host() const { return "127.0.0.1:" + std::to_string(m_port); }
    int port() const { return m_port; }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
};

// A port on 127.0.0.1 on which nothing listens.
int closedPort();

// The gzip form of the bytes, for a route that serves a compressed body.
std::string gzip(const std::string& bytes);
// The bytes deflated with zlib's window bits: 15 + 16 gzip, 15 zlib's wrapper, -15 the bare stream.
std::string deflated(const std::string& bytes, int windowBits);

// A page with the classic headword: <div class="headword"><h2>TEXT</h2></div>.
std::string headwordPage(const std::string& h2Html);

} // namespace kestrova::testing
