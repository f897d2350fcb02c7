/*
 * Runs a Python HTTP server as a child process and asks it how often its paths were fetched. The
 * constructor wires two pipes to the child, starts it and waits for the port it prints; url and
 * the count requests build on that port. The pipe to the child's input stays open for the object's
 * life, and closing it is the destructor's first step in stopping the child.
 */
#include "support/LoopbackServer.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <curl/curl.h>

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <thread>

extern char** environ;

namespace testing_support {
namespace {

// curl takes any return other than the size it passed as an error and aborts the transfer.
std::size_t append(char* data, std::size_t size, std::size_t n, void* out) {
    static_cast<std::string*>(out)->append(data, size * n);
    return size * n;
}

// A plain blocking GET of the server's bookkeeping paths (the test's own, not the game's).
std::string fetch(const std::string& url) {
    std::string body;
    CURL* c = curl_easy_init();
    if (!c) return body;
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    // Goes straight to the loopback address even where the environment names a proxy.
    curl_easy_setopt(c, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, 5000L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &append);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);
    curl_easy_perform(c);
    curl_easy_cleanup(c);
    return body;
}

}  // namespace

LoopbackServer::LoopbackServer() {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) {
        error_ = "no pipes";
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    // If the child kept this write end, its own input would never reach end of file when the
    // parent closes toServer_.
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string python = "python3", script = WHEELWISE_TEST_DIR "/support/loopback-server.py",
                flag = "--root", root = root_.str();
    char* argv[] = {python.data(), script.data(), flag.data(), root.data(), nullptr};
    const int rc = posix_spawnp(&pid_, "python3", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    // With the parent's copy closed, read returns 0 once the child exits, which ends the loop
    // below early.
    close(out[1]);
    toServer_ = in[1];
    if (rc != 0) {
        error_ = "python3 does not start (scripts/setup installs it)";
        pid_ = -1;
        close(out[0]);
        return;
    }
    // The first line is "PORT <n>"; ten seconds is plenty even on a busy machine.
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The line may come in pieces, so they are joined until a newline. Polling in steps of 100 ms
    // lets the deadline be checked while the child is silent.
    while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char buf[64];
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        line.append(buf, static_cast<std::size_t>(n));
    }
    close(out[0]);
    if (std::sscanf(line.c_str(), "PORT %d", &port_) != 1) {
        // pid_ stays set, so the destructor still ends a child that gave no port.
        port_ = 0;
        error_ = "the server did not say its port: " + line;
    }
}

LoopbackServer::~LoopbackServer() {
    if (toServer_ >= 0) close(toServer_);
    if (pid_ <= 0) return;
    // Allows about a second (50 times 20 ms) to exit on its own before SIGTERM; waitpid also reaps
    // the child.
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int LoopbackServer::hits(const std::string& path) const {
    // Without exceptions, a failed fetch or bad JSON parses to a discarded value, which is no
    // object and counts as 0.
    nlohmann::json counts = nlohmann::json::parse(fetch(url("/_counts")), nullptr, false);
    if (!counts.is_object() || !counts.contains(path)) return 0;
    return counts[path].get<int>();
}

void LoopbackServer::resetHits() const {
    fetch(url("/_reset"));
}

}  // namespace testing_support
