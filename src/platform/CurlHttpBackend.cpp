/*
 * Runs HTTP requests over one libcurl multi handle. start() wraps a request in a Transfer with its
 * own easy handle and attaches that to the multi; poll() drives the attached transfers and passes
 * finished ones to finish(), which reports the outcome to the request. finish(), cancel() and the
 * destructor all end in remove(), so a Transfer stays in transfers_ exactly as long as its easy
 * handle is attached.
 */
#include "platform/CurlHttpBackend.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace platform {
namespace {

CURLM* multiOf(void* m) {
    return static_cast<CURLM*>(m);
}

long milliseconds(double seconds) {
    // Never below 1, because libcurl reads a time-out of 0 as "use the default", not as "at once":
    // 2.5 s gives 2500, 0.0004 s rounds to 0 and becomes 1.
    return std::max(1L, static_cast<long>(std::lround(seconds * 1000.0)));
}

}  // namespace

struct CurlHttpBackend::Transfer {
    CURL* easy = nullptr;
    std::shared_ptr<HttpRequest> request;
    std::string body;
    std::size_t cap = 0;
    bool overCap = false;
    char errorText[CURL_ERROR_SIZE] = {};

    static std::size_t onData(char* data, std::size_t size, std::size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const std::size_t bytes = size * count;
        // The body never outgrows the cap, so this subtraction cannot wrap, while adding the sizes
        // could. With a cap of 100 and 90 bytes held, 10 more fit and 11 are refused whole.
        if (bytes > t->cap - t->body.size()) {
            t->overCap = true;
            return 0;  // libcurl ends the transfer with a write error
        }
        t->body.append(data, bytes);
        return bytes;
    }
};

CurlHttpBackend::CurlHttpBackend(std::string userAgent) : userAgent_(std::move(userAgent)) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
}

CurlHttpBackend::~CurlHttpBackend() {
    while (!transfers_.empty()) {
        // The request is cancelled first, since remove() destroys the Transfer and its hold on the
        // request. remove() also shortens the list, which ends this loop.
        transfers_.back()->request->cancel();
        remove(*transfers_.back());
    }
    if (multi_) curl_multi_cleanup(multiOf(multi_));
}

void CurlHttpBackend::start(std::shared_ptr<HttpRequest> request) {
    auto t = std::make_unique<Transfer>();
    t->request = std::move(request);
    const HttpLimits& limits = t->request->limits();
    t->cap = limits.maxBodyBytes;
    t->easy = curl_easy_init();
    if (!t->easy || !multi_) {
        t->request->fail("the HTTP client could not start");
        if (t->easy) curl_easy_cleanup(t->easy);
        return;
    }
    CURL* e = t->easy;
    const char* schemes = limits.allowHttp ? "http,https" : "https";
    curl_easy_setopt(e, CURLOPT_URL, t->request->url().c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, schemes);
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, schemes);
    // With no redirects allowed, a 3xx answer is itself the result. Negative limits become 0
    // below, since libcurl takes -1 as unlimited.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, limits.maxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, limits.maxRedirects)));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(limits.connectTimeoutSeconds));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, milliseconds(limits.totalTimeoutSeconds));
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 1L);
    curl_easy_setopt(e, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    curl_easy_setopt(e, CURLOPT_USERAGENT, userAgent_.c_str());
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::onData);
    // libcurl keeps this raw pointer, like the error buffer and the private pointer below. They
    // stay valid when t moves into transfers_, because only the unique_ptr moves, not the
    // Transfer.
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    if (curl_multi_add_handle(multiOf(multi_), e) != CURLM_OK) {
        t->request->fail("the HTTP client could not start");
        curl_easy_cleanup(e);
        return;
    }
    transfers_.push_back(std::move(t));
}

void CurlHttpBackend::cancel(HttpRequest& request) {
    for (auto& t : transfers_) {
        if (t->request.get() != &request) continue;
        request.cancel();
        // This may free the last hold on the request and changes the vector being walked, so
        // nothing may touch either afterwards.
        remove(*t);
        return;
    }
}

void CurlHttpBackend::poll() {
    // Also covers a missing multi handle: start() stores no transfer without one.
    if (transfers_.empty()) return;
    int stillRunning = 0;
    curl_multi_perform(multiOf(multi_), &stillRunning);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multiOf(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        // The result is copied out before the call, because msg is no longer valid once finish()
        // has detached the handle.
        if (t) finish(*t, static_cast<int>(msg->data.result));
    }
}

void CurlHttpBackend::wait(int ms) {
    if (transfers_.empty()) return;
    int events = 0;
    curl_multi_poll(multiOf(multi_), nullptr, 0, ms, &events);
}

void CurlHttpBackend::finish(Transfer& t, int curlResult) {
    const auto result = static_cast<CURLcode>(curlResult);
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    // An HTTP error such as 404 is still CURLE_OK here, so it reaches the request as a finished
    // answer with its status.
    if (result == CURLE_OK) {
        const char* type = nullptr;
        curl_easy_getinfo(t.easy, CURLINFO_CONTENT_TYPE, &type);
        t.request->finish(static_cast<int>(status), type ? type : "", std::move(t.body));
    } else if (t.overCap || result == CURLE_FILESIZE_EXCEEDED) {
        // A too large declared length has its own result code; a refusal by onData() arrives as a
        // plain write error, which only overCap tells apart.
        t.request->fail("larger than " + std::to_string(t.cap) + " bytes",
                        static_cast<int>(status));
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
        t.request->fail("timed out", static_cast<int>(status));
    } else {
        std::string why = curl_easy_strerror(result);
        if (t.errorText[0] != '\0') why += std::string(": ") + t.errorText;
        t.request->fail(why, static_cast<int>(status));
    }
    // Destroys t, so it must stay last.
    remove(t);
}

void CurlHttpBackend::remove(Transfer& t) {
    // Order matters: detach from the multi, free the easy handle, and only then erase the Transfer
    // whose buffers that handle points to.
    curl_multi_remove_handle(multiOf(multi_), t.easy);
    curl_easy_cleanup(t.easy);
    auto it = std::find_if(transfers_.begin(), transfers_.end(),
                           [&](const std::unique_ptr<Transfer>& p) { return p.get() == &t; });
    if (it != transfers_.end()) transfers_.erase(it);
}

}  // namespace platform
