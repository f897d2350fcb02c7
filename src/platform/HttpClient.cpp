#include "platform/HttpClient.h"

#include "platform/CurlHttpBackend.h"
#include "platform/WebAddress.h"

namespace platform {

HttpClient::HttpClient(std::shared_ptr<HttpBackend> backend, const std::string& userAgent)
    : backend_(backend ? std::move(backend) : std::make_shared<CurlHttpBackend>(userAgent)) {}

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
