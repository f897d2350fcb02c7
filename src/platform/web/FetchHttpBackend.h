// HTTP in a browser build, over emscripten's fetch (an XMLHttpRequest in the page). The
// browser does the transfer between frames; its callbacks only note what came, and poll()
// hands the outcomes to the requests, so a request ends at a frame's start as on the desktop.
//
// Each transfer is held to its request's limits: the connect time-out (no answer's headers by
// then), the total time-out, the body cap (the declared length and the bytes as they come,
// then the whole body once more), and the scheme of the address it ends at after redirects
// (https, or http where allowed). The browser follows redirects itself, so their number is
// its own (about 20). A transfer cut short is aborted in the page; its memory is freed once
// the page has let go of it. The server must allow the page's origin (CORS).
//
// Rules of use: main thread only; wait() cannot block in a browser and returns at once.
#pragma once

#include <memory>
#include <vector>

#include "platform/HttpBackend.h"

namespace platform {

class FetchHttpBackend : public HttpBackend {
public:
    FetchHttpBackend();
    ~FetchHttpBackend() override;
    FetchHttpBackend(const FetchHttpBackend&) = delete;
    FetchHttpBackend& operator=(const FetchHttpBackend&) = delete;

    void start(std::shared_ptr<HttpRequest> request) override;
    void cancel(HttpRequest& request) override;
    void poll() override;
    void wait(int milliseconds) override;
    [[nodiscard]] std::size_t running() const override { return transfers_.size(); }

    struct Transfer;  // public for the fetch callbacks

private:
    void end(Transfer& transfer);

    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace platform
