// One HTTP GET and what became of it. The HTTP client makes it, a backend moves it on, and the
// caller reads it through its HttpGet handle once done(). Every request has limits: time-outs
// for connecting and for the whole transfer, a cap on the body, the schemes allowed (https, and
// http only where the caller allows it; redirects are held to the same), and a few redirects.
//
// Outcomes: Succeeded (a 2xx answer, its body and content type), Failed (no answer, an address
// refused, a time-out, a body over the cap, a cut-off body, any other status: error() says which,
// status() keeps the server's code when there was one), or Cancelled by its caller.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

struct HttpLimits {
    double connectTimeoutSeconds = 5;
    double totalTimeoutSeconds = 15;
    std::size_t maxBodyBytes = 256 * 1024;
    int maxRedirects = 3;
    bool allowHttp = false;  // plain http as well as https (a test server on the loopback)
};

class HttpRequest {
public:
    enum class State { Running, Succeeded, Failed, Cancelled };

    HttpRequest(std::string url, HttpLimits limits) : url_(std::move(url)), limits_(limits) {}

    [[nodiscard]] const std::string& url() const noexcept { return url_; }
    [[nodiscard]] const HttpLimits& limits() const noexcept { return limits_; }
    [[nodiscard]] State state() const noexcept { return state_; }
    [[nodiscard]] bool done() const noexcept { return state_ != State::Running; }
    [[nodiscard]] bool succeeded() const noexcept { return state_ == State::Succeeded; }
    [[nodiscard]] int status() const noexcept { return status_; }  // 0: no answer
    [[nodiscard]] const std::string& body() const noexcept { return body_; }
    // The type the server gave ("image/png"), without parameters, in lower case.
    [[nodiscard]] const std::string& contentType() const noexcept { return contentType_; }
    [[nodiscard]] const std::string& error() const noexcept { return error_; }

    // --- for backends: each ends a running request once -------------------------------------
    // An answer: Succeeded for a 2xx status, else Failed with the status in the error.
    void finish(int status, std::string contentType, std::string body);
    void fail(std::string error, int status = 0);
    void cancel();

private:
    std::string url_;
    HttpLimits limits_;
    State state_ = State::Running;
    int status_ = 0;
    std::string body_, contentType_, error_;
};

}  // namespace platform
