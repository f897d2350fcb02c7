/*
 * Runs HTTP GET requests through emscripten's fetch and reports their results from poll(). start()
 * creates a Transfer whose address travels in the fetch's userData, so the static callbacks can
 * find it again. The callbacks only record an outcome, the first one to settle it wins, and poll()
 * passes it to the request and then calls end(). end() is the single place where a transfer in the
 * list is closed and removed; cancel() and the destructor go through it too.
 */
#include "platform/web/FetchHttpBackend.h"

#include <emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/HttpRequest.h"

namespace platform {
namespace {

// emscripten 3.1.6's emscripten_fetch_close frees the fetch but leaves its XMLHttpRequest
// running, whose late answer would then land in freed memory: a transfer that ends early is
// aborted in the page first (after abort() the request sends no more callbacks).
// clang-format off
EM_JS(void, wwFetchAbort, (unsigned id), {
    var xhr = Fetch.xhrs[id - 1];
    if (xhr) xhr.abort();
});
// clang-format on

// Whether the address the answer came from (after the browser's redirects) has an allowed
// scheme.
// clang-format off
EM_JS(int, wwFetchFinalSchemeAllowed, (unsigned id, int allowHttp), {
    var xhr = Fetch.xhrs[id - 1];
    if (!xhr || !xhr.responseURL) return 1;
    var scheme = new URL(xhr.responseURL).protocol;
    return (scheme === 'https:' || (allowHttp && scheme === 'http:')) ? 1 : 0;
});
// clang-format on

std::string contentTypeOf(emscripten_fetch_t* fetch) {
    const std::size_t length = emscripten_fetch_get_response_headers_length(fetch);
    if (length == 0) return {};
    // One byte more than the reported length leaves room for the terminating zero, which the
    // resize below cuts off again.
    std::string headers(length + 1, '\0');
    emscripten_fetch_get_response_headers(fetch, headers.data(), headers.size());
    headers.resize(std::strlen(headers.c_str()));
    char** pairs = emscripten_fetch_unpack_response_headers(headers.c_str());
    std::string type;
    for (char** p = pairs; p && p[0] && p[1]; p += 2) {
        std::string key = p[0];
        // Header names are case-insensitive, so they are lowered before the comparison.
        std::transform(key.begin(), key.end(), key.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (key == "content-type") {
            // emscripten unpacks "Content-Type: image/png\r\n" as " image/png\r\n": without
            // the trimming no downloaded picture was ever taken for a PNG.
            type = p[1];
            const std::size_t first = type.find_first_not_of(" \t\r\n");
            const std::size_t last = type.find_last_not_of(" \t\r\n");
            type =
                first == std::string::npos ? std::string() : type.substr(first, last - first + 1);
            break;
        }
    }
    // type holds its own copy of the value, so the unpacked pairs can be freed here.
    if (pairs) emscripten_fetch_free_unpacked_response_headers(pairs);
    return type;
}

}  // namespace

// State of one fetch. It lives on the heap behind a unique_ptr, so its address, held in userData,
// stays the same when transfers_ grows or shrinks.
struct FetchHttpBackend::Transfer {
    enum class Outcome { Running, Answered, Failed };

    std::shared_ptr<HttpRequest> request;
    emscripten_fetch_t* fetch = nullptr;
    double startMs = 0;
    // Once true, poll() stops applying the connect time-out and only the total one counts.
    bool headersIn = false;
    bool aborted = false;  // the page's request was aborted: no more callbacks come
    bool closing = false;  // emscripten_fetch_close is running: its onerror is ours to ignore
    Outcome outcome = Outcome::Running;
    int status = 0;
    std::string error, contentType, body;

    [[nodiscard]] double elapsedSeconds() const {
        return (emscripten_get_now() - startMs) / 1000.0;
    }

    // Ends a running transfer early. The outcome is set before the abort, so an onError that
    // arrives meanwhile finds it settled and changes nothing. The Transfer itself stays in the
    // list until poll() reports it.
    void failNow(std::string why) {
        if (outcome != Outcome::Running) return;
        outcome = Outcome::Failed;
        error = std::move(why);
        if (!aborted && fetch) {
            aborted = true;
            wwFetchAbort(fetch->id);
        }
    }

    static Transfer* of(emscripten_fetch_t* fetch) {
        return fetch ? static_cast<Transfer*>(fetch->userData) : nullptr;
    }

    static void onSuccess(emscripten_fetch_t* fetch) {
        Transfer* t = of(fetch);
        if (!t || t->closing || t->outcome != Outcome::Running) return;
        const HttpLimits& limits = t->request->limits();
        // The transfer is complete here, so the outcome is set directly instead of through
        // failNow(): there is nothing left to abort, and the status can be kept.
        if (fetch->numBytes > limits.maxBodyBytes) {
            t->outcome = Outcome::Failed;
            t->error = "larger than " + std::to_string(limits.maxBodyBytes) + " bytes";
            t->status = fetch->status;
            return;
        }
        // Checked before the body is copied: an https address that redirected to http fails here
        // unless allowHttp is set.
        if (!wwFetchFinalSchemeAllowed(fetch->id, limits.allowHttp ? 1 : 0)) {
            t->outcome = Outcome::Failed;
            t->error = "redirected to a refused address";
            t->status = fetch->status;
            return;
        }
        t->outcome = Outcome::Answered;
        t->status = fetch->status;
        t->contentType = contentTypeOf(fetch);
        if (fetch->data && fetch->numBytes > 0)
            t->body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    }

    static void onError(emscripten_fetch_t* fetch) {
        Transfer* t = of(fetch);
        if (!t || t->closing || t->outcome != Outcome::Running) return;
        const HttpLimits& limits = t->request->limits();
        // A 404 lands here and counts as answered, with an empty body and content type. A network
        // failure or a time-out has status 0 and goes on to the failure below.
        if (fetch->status > 0 && fetch->readyState == 4) {
            // An answer other than 2xx: the request reports the server's status.
            t->outcome = Outcome::Answered;
            t->status = fetch->status;
            return;
        }
        t->outcome = Outcome::Failed;
        // The browser's own time-out also arrives as an error without a status, so the elapsed
        // time decides which message fits.
        t->error = t->elapsedSeconds() >= limits.totalTimeoutSeconds
                       ? "timed out"
                       : "no answer (the network, or a server that does not allow this page)";
    }

    static void onProgress(emscripten_fetch_t* fetch) {
        Transfer* t = of(fetch);
        if (!t || t->closing || t->outcome != Outcome::Running) return;
        t->headersIn = true;
        const std::size_t cap = t->request->limits().maxBodyBytes;
        // With a cap of 1000, an offset of 600 and 500 new bytes make 1100 and stop the transfer,
        // even if no length was declared.
        if (fetch->totalBytes > cap || fetch->dataOffset + fetch->numBytes > cap)
            t->failNow("larger than " + std::to_string(cap) + " bytes");
    }

    static void onReadyStateChange(emscripten_fetch_t* fetch) {
        Transfer* t = of(fetch);
        // State 2 of an XMLHttpRequest means the headers have been received.
        if (t && fetch->readyState >= 2) t->headersIn = true;
    }
};

FetchHttpBackend::FetchHttpBackend() = default;

FetchHttpBackend::~FetchHttpBackend() {
    // Each end() erases one transfer, which is what lets this loop finish. No callback can then
    // reach a destroyed Transfer.
    while (!transfers_.empty()) {
        transfers_.back()->request->cancel();
        end(*transfers_.back());
    }
}

void FetchHttpBackend::start(std::shared_ptr<HttpRequest> request) {
    auto t = std::make_unique<Transfer>();
    t->request = std::move(request);
    const HttpLimits& limits = t->request->limits();
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_REPLACE;
    // At least 1 ms, because an XMLHttpRequest takes a time-out of 0 to mean none.
    attr.timeoutMSecs =
        static_cast<unsigned long>(std::max(1.0, limits.totalTimeoutSeconds * 1000.0));
    attr.userData = t.get();
    attr.onsuccess = &Transfer::onSuccess;
    attr.onerror = &Transfer::onError;
    attr.onprogress = &Transfer::onProgress;
    attr.onreadystatechange = &Transfer::onReadyStateChange;
    t->startMs = emscripten_get_now();
    t->fetch = emscripten_fetch(&attr, t->request->url().c_str());
    // Without a fetch no callback will come and poll() would never settle it, so the request fails
    // at once and the Transfer is dropped without entering the list.
    if (!t->fetch) {
        t->request->fail("the HTTP client could not start");
        return;
    }
    transfers_.push_back(std::move(t));
}

// Does nothing for a request that is not in the list.
void FetchHttpBackend::cancel(HttpRequest& request) {
    for (auto& t : transfers_) {
        if (t->request.get() != &request) continue;
        // Goes before end(), which releases the transfer's share of the request's ownership. The
        // loop must return afterwards, since the erase invalidates its iterators.
        request.cancel();
        end(*t);
        return;
    }
}

void FetchHttpBackend::poll() {
    // i advances only past running transfers. When the one at index 1 ends, the next slides into
    // index 1 and is looked at in the same call.
    for (std::size_t i = 0; i < transfers_.size();) {
        Transfer& t = *transfers_[i];
        const HttpLimits& limits = t.request->limits();
        if (t.outcome == Transfer::Outcome::Running) {
            const double elapsed = t.elapsedSeconds();
            // The browser's timer covers only the total time, so the connect limit is enforced
            // here. With limits of 10 s and 30 s, a transfer without headers fails at 10 s, one
            // with headers at 30 s.
            if (elapsed >= limits.totalTimeoutSeconds ||
                (!t.headersIn && elapsed >= limits.connectTimeoutSeconds))
                t.failNow("timed out");
        }
        if (t.outcome == Transfer::Outcome::Running) {
            ++i;
            continue;
        }
        if (t.outcome == Transfer::Outcome::Answered)
            t.request->finish(t.status, std::move(t.contentType), std::move(t.body));
        else
            t.request->fail(std::move(t.error), t.status);
        end(t);  // removes transfers_[i]
    }
}

void FetchHttpBackend::wait(int) {}

// Closes the fetch and destroys t, so callers must not touch t afterwards.
void FetchHttpBackend::end(Transfer& t) {
    if (t.fetch) {
        // Still running here means cancel() or the destructor; a transfer ended by failNow() has
        // already been aborted.
        if (t.outcome == Transfer::Outcome::Running && !t.aborted) {
            t.aborted = true;
            wwFetchAbort(t.fetch->id);
        }
        // Must be set before the close: after a cancel the outcome is still Running, and onError
        // would otherwise record a failure.
        t.closing = true;
        emscripten_fetch_close(t.fetch);
        t.fetch = nullptr;
    }
    auto it = std::find_if(transfers_.begin(), transfers_.end(),
                           [&](const std::unique_ptr<Transfer>& p) { return p.get() == &t; });
    if (it != transfers_.end()) transfers_.erase(it);
}

}  // namespace platform
