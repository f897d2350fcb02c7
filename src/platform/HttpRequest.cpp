/*
 * Takes a request from Running to one final state; each method returns early once done() holds, so
 * the first outcome stands.
 */
#include "platform/HttpRequest.h"

namespace platform {

void HttpRequest::finish(int status, std::string contentType, std::string body) {
    if (done()) return;
    status_ = status;
    // state_ is still Running here, which fail() needs in order to record the error.
    if (status < 200 || status > 299) {
        fail("the server answered " + std::to_string(status), status);
        return;
    }
    // "Image/PNG; charset=binary" -> "image/png"
    if (const std::size_t semicolon = contentType.find(';'); semicolon != std::string::npos)
        contentType.resize(semicolon);
    // Cutting at the semicolon can leave blanks before it: "image/png ; q=1" becomes "image/png "
    // and then "image/png".
    while (!contentType.empty() && (contentType.back() == ' ' || contentType.back() == '\t'))
        contentType.pop_back();
    for (char& c : contentType)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    contentType_ = std::move(contentType);
    body_ = std::move(body);
    state_ = State::Succeeded;
}

void HttpRequest::fail(std::string error, int status) {
    if (done()) return;
    status_ = status;
    error_ = std::move(error);
    body_.clear();
    state_ = State::Failed;
}

void HttpRequest::cancel() {
    if (done()) return;
    error_ = "cancelled";
    state_ = State::Cancelled;
}

}  // namespace platform
