// What moves HTTP requests on: libcurl on the desktop (CurlHttpBackend); a browser build
// puts its own here. The client checks each address before a backend sees it; a backend
// holds every transfer to the request's limits (schemes of redirects included).
//
// Rules of use: main thread only; nothing blocks except wait().
#pragma once

#include <cstddef>
#include <memory>

#include "platform/HttpRequest.h"

namespace platform {

class HttpBackend {
public:
    virtual ~HttpBackend() = default;
    // Begins a transfer (a request that cannot even start is failed at once).
    virtual void start(std::shared_ptr<HttpRequest> request) = 0;
    // Aborts a running transfer; the request reads Cancelled.
    virtual void cancel(HttpRequest& request) = 0;
    // Moves every transfer on as far as it can go without waiting, and finishes those done.
    virtual void poll() = 0;
    // Blocks until some transfer has something to do, at most this long (for tools that
    // have no frames to wait in).
    virtual void wait(int milliseconds) = 0;
    [[nodiscard]] virtual std::size_t running() const = 0;
};

}  // namespace platform
