#include "platform/HttpClient.h"

#include "platform/WebAddress.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/FetchHttpBackend.h"
#else
#include "platform/CurlHttpBackend.h"
#endif

namespace platform {
namespace {

// libcurl on the desktop; the page's own requests in a browser (which sends its own user
// agent: a page cannot set one).
std::shared_ptr<HttpBackend> defaultBackend([[maybe_unused]] const std::string& userAgent) {
#ifdef __EMSCRIPTEN__
    return std::make_shared<FetchHttpBackend>();
#else
    return std::make_shared<CurlHttpBackend>(userAgent);
#endif
}

}  // namespace

HttpClient::HttpClient(std::shared_ptr<HttpBackend> backend, const std::string& userAgent)
    : backend_(backend ? std::move(backend) : defaultBackend(userAgent)) {}

HttpGet HttpClient::get(const std::string& url, const HttpLimits& limits) {
    auto request = std::make_shared<HttpRequest>(url, limits);
    if (std::string why = WebAddress::check(url, limits.allowHttp); !why.empty())
        request->fail("refused address: " + why);
    else
        backend_->start(request);
    return HttpGet(request, backend_);
}

void HttpClient::poll() {
    backend_->poll();
}

void HttpClient::wait(int milliseconds) {
    backend_->wait(milliseconds);
    backend_->poll();
}

std::size_t HttpClient::running() const {
    return backend_->running();
}

}  // namespace platform
