// HTTP GET for the game and its tools, over a backend (libcurl unless one is given). Every
// address is checked first (WebAddress: https, or http where the limits allow it); a refused
// one comes back as a request already failed, and the backend never sees it.
//
//   HttpGet get = client.get("https://www.example.org/list.json", limits);
//   ... once a frame: client.poll(); ... when get.done(): get->succeeded(), get->body()
//
// In a run of the game HttpSystem owns the client and polls it at the start of every frame.
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/HttpGet.h"
#include "platform/HttpRequest.h"

namespace platform {

class HttpBackend;

class HttpClient {
public:
    // With no backend, libcurl's, sending `userAgent` (in a browser build, the page's fetch).
    explicit HttpClient(std::shared_ptr<HttpBackend> backend = nullptr,
                        const std::string& userAgent = "wheelwise");

    [[nodiscard]] HttpGet get(const std::string& url, const HttpLimits& limits);
    // Moves the transfers on without waiting.
    void poll();
    // Waits until a transfer has something to do, at most this long, then polls (tools).
    void wait(int milliseconds);
    [[nodiscard]] std::size_t running() const;

private:
    std::shared_ptr<HttpBackend> backend_;
};

}  // namespace platform
