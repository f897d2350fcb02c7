// HTTP over libcurl's multi interface: every transfer runs inside poll(), which never waits
// (DNS is resolved by libcurl's own resolver thread), so a game polling once a frame never
// stalls. Each transfer is held to its request's limits: connect and total time-outs, the body
// cap (the declared length is checked before any byte is kept, then every byte as it comes),
// https only (http too where allowed) for the address and every redirect, a few redirects. No
// compressed bodies are asked for, so the cap is the size in memory. The loopback is never
// sent through a proxy.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/HttpBackend.h"

namespace platform {

class CurlHttpBackend : public HttpBackend {
public:
    explicit CurlHttpBackend(std::string userAgent);
    ~CurlHttpBackend() override;
    CurlHttpBackend(const CurlHttpBackend&) = delete;
    CurlHttpBackend& operator=(const CurlHttpBackend&) = delete;

    void start(std::shared_ptr<HttpRequest> request) override;
    void cancel(HttpRequest& request) override;
    void poll() override;
    void wait(int milliseconds) override;
    [[nodiscard]] std::size_t running() const override { return transfers_.size(); }

private:
    struct Transfer;
    void finish(Transfer& transfer, int curlResult);
    void remove(Transfer& transfer);

    std::string userAgent_;
    void* multi_ = nullptr;  // CURLM
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace platform
