/*
 * Ends a handle's running request on cancel or move-assignment, through the backend while that
 * lives, then directly, which changes nothing once the request is done.
 */
#include "platform/HttpGet.h"

#include "platform/HttpBackend.h"

namespace platform {

HttpGet& HttpGet::operator=(HttpGet&& other) noexcept {
    if (this != &other) {
        cancel();
        request_ = std::move(other.request_);
        backend_ = std::move(other.backend_);
    }
    return *this;
}

void HttpGet::cancel() {
    if (!request_ || request_->done()) return;
    if (std::shared_ptr<HttpBackend> backend = backend_.lock()) backend->cancel(*request_);
    request_->cancel();
}

}  // namespace platform
