// The caller's handle on one HTTP GET (from HttpClient::get). Move-only; letting go of a handle
// whose request still runs aborts the transfer, so a timed sequence that is stopped (a panel
// closed mid-download) takes its downloads with it.
#pragma once

#include <memory>

#include "platform/HttpRequest.h"

namespace platform {

class HttpBackend;

class HttpGet {
public:
    HttpGet() = default;
    HttpGet(std::shared_ptr<HttpRequest> request, std::weak_ptr<HttpBackend> backend)
        : request_(std::move(request)), backend_(std::move(backend)) {}
    HttpGet(HttpGet&& other) noexcept = default;
    HttpGet& operator=(HttpGet&& other) noexcept;
    HttpGet(const HttpGet&) = delete;
    HttpGet& operator=(const HttpGet&) = delete;
    ~HttpGet() { cancel(); }

    // Aborts the request if it still runs.
    void cancel();

    [[nodiscard]] bool valid() const noexcept { return request_ != nullptr; }
    // True once the request has an outcome (an empty handle is done).
    [[nodiscard]] bool done() const noexcept { return !request_ || request_->done(); }
    [[nodiscard]] const HttpRequest& request() const { return *request_; }
    [[nodiscard]] const HttpRequest* operator->() const { return request_.get(); }

private:
    std::shared_ptr<HttpRequest> request_;
    std::weak_ptr<HttpBackend> backend_;
};

}  // namespace platform
