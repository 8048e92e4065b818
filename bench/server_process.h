#pragma once
// The local test server in a child process of its own, so that the time and memory a benchmark measures
// are the program's alone. It ends with the benchmark, and by itself after ten minutes at the most.

#include "tests/support/page_server.h"

#include <csignal>
#include <functional>
#include <stdexcept>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kestrova {

class ServerProcess {
public:
    explicit ServerProcess(const std::function<void(httplib::Server&)>& routes)
    {
        int channel[2];
        if (pipe(channel) != 0) throw std::runtime_error("pipe");
        m_child = fork();
        if (m_child == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            alarm(600);
            testing::PageServer server;
            routes(server.routes());
            const int port = server.port();
            (void)!write(channel[1], &port, sizeof port);
            server.start();
            pause();
            _exit(0);
        }
        close(channel[1]);
        if (read(channel[0], &m_port, sizeof m_port) != sizeof m_port) throw std::runtime_error("server");
        close(channel[0]);
    }
    ~ServerProcess()
    {
        kill(m_child, SIGTERM);
        waitpid(m_child, nullptr, 0);
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    std::string host() const { return "127.0.0.1:" + std::to_string(m_port); }

private:
    pid_t m_child = -1;
    int m_port = 0;
};

} // namespace kestrova
