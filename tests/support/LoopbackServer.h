// The test suite's own HTTP server (loopback-server.py, python3) on 127.0.0.1, at a free port:
// started when made, stopped when it goes (it also stops by itself if the test process dies).
// It serves the files of root(), which a test may fill and change at any time, and the
// misbehaving paths listed in the script.
#pragma once

#include <string>

#include <sys/types.h>

#include "support/Headless.h"

namespace testing_support {

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // False when python3 could not start the server (the error says why).
    [[nodiscard]] bool running() const noexcept { return port_ > 0; }
    [[nodiscard]] const std::string& error() const noexcept { return error_; }
    [[nodiscard]] int port() const noexcept { return port_; }
    // "http://127.0.0.1:<port>" followed by `path` ("/moreapps/moreApps.json").
    [[nodiscard]] std::string url(const std::string& path) const;
    [[nodiscard]] TempDir& root() noexcept { return root_; }

    // How often the server was asked for this path since it started or was reset.
    [[nodiscard]] int hits(const std::string& path) const;
    void resetHits() const;

private:
    TempDir root_;
    pid_t pid_ = -1;
    int toServer_ = -1;
    int port_ = 0;
    std::string error_;
};

}  // namespace testing_support
