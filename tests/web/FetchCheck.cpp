// The browser build's HTTP (FetchHttpBackend under HttpClient) in a real browser, against the
// server of tests/web/fetch.mjs on the page's own origin: answers, failures and every limit a
// request keeps (time-outs, the body cap, the status), and a request let go while it runs.
// Every case runs at once, polled once per animation frame as the game polls; each prints
// "ok" or "FAIL" with what came, and the last line says how many held.
#include <emscripten.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/HttpClient.h"

namespace {

using platform::HttpGet;
using platform::HttpLimits;
using platform::HttpRequest;

HttpLimits limits(double connect, double total, std::size_t cap = 256 * 1024) {
    HttpLimits l;
    l.allowHttp = true;  // the test server is plain http on the loopback
    l.connectTimeoutSeconds = connect;
    l.totalTimeoutSeconds = total;
    l.maxBodyBytes = cap;
    return l;
}

struct Case {
    const char* name;
    const char* path;
    HttpLimits limits;
    HttpRequest::State state;
    int status;             // expected status (-1: any)
    std::size_t bodyBytes;  // expected body size when it succeeds
    const char* error;      // a part of the reason when it fails
    const char* type;       // the content type when it succeeds (nullptr: any)
    double atMostSeconds;   // the outcome must come by then
};

std::vector<Case> g_cases;
std::vector<HttpGet> g_gets;
std::vector<double> g_doneAt;  // seconds from the start; -1 while it runs
platform::HttpClient* g_client = nullptr;
HttpGet g_letGo;
double g_start = 0;

// clang-format off
EM_JS(void, wwPageOrigin, (char* out, int size), { stringToUTF8(location.origin, out, size); });
// clang-format on

constexpr auto Succeeded = HttpRequest::State::Succeeded;
constexpr auto Failed = HttpRequest::State::Failed;

void report() {
    int held = 0;
    for (std::size_t i = 0; i < g_cases.size(); ++i) {
        const Case& c = g_cases[i];
        const HttpRequest& r = g_gets[i].request();
        const double doneAt = g_doneAt[i];
        bool ok = r.state() == c.state && (c.status < 0 || r.status() == c.status) && doneAt >= 0 &&
                  doneAt <= c.atMostSeconds;
        if (c.state == Succeeded)
            ok = ok && r.body().size() == c.bodyBytes && (!c.type || r.contentType() == c.type);
        if (c.state == Failed)
            ok = ok && r.body().empty() && r.error().find(c.error) != std::string::npos;
        held += ok ? 1 : 0;
        std::printf("%s %s: state %d, status %d, %zu bytes of \"%s\", \"%s\", %.2f s\n",
                    ok ? "ok  " : "FAIL", c.name, static_cast<int>(r.state()), r.status(),
                    r.body().size(), r.contentType().c_str(), r.error().c_str(), doneAt);
    }
    std::printf("fetch-check: %d of %zu held\n", held, g_cases.size());
}

void frame() {
    g_client->poll();
    const double now = (emscripten_get_now() - g_start) / 1000.0;
    bool allDone = true;
    for (std::size_t i = 0; i < g_gets.size(); ++i) {
        if (g_doneAt[i] < 0 && g_gets[i].done()) g_doneAt[i] = now;
        allDone = allDone && g_gets[i].done();
    }
    // A request let go of while it runs is aborted: the server sees it go (fetch.mjs checks).
    if (g_letGo.valid() && now > 0.3) g_letGo = HttpGet();
    if (allDone || now > 20) {
        emscripten_cancel_main_loop();
        report();
    }
}

}  // namespace

int main() {
    static platform::HttpClient client;
    g_client = &client;
    const HttpLimits normal = limits(2, 5);
    g_cases = {
        {"a good answer", "/list.json", normal, Succeeded, 200, 8, "", "application/json", 3},
        {"a redirect to the same origin", "/redirect/list.json", normal, Succeeded, 200, 8, "",
         "application/json", 3},
        {"a picture's type, bare", "/picture.png", normal, Succeeded, 200, 8, "", "image/png", 3},
        {"a 404", "/status/404", normal, Failed, 404, 0, "404", nullptr, 3},
        {"a 500", "/status/500", normal, Failed, 500, 0, "500", nullptr, 3},
        {"a body past the cap", "/big.json", normal, Failed, -1, 0, "larger than 262144", nullptr,
         3},
        {"a declared 100 MB", "/huge-declared", normal, Failed, -1, 0, "larger than", nullptr, 3},
        {"an endless body", "/endless", limits(2, 5, 1000), Failed, -1, 0, "larger than 1000",
         nullptr, 3},
        {"no answer by the connect time-out", "/slow-headers", limits(0.5, 5), Failed, -1, 0,
         "timed out", nullptr, 2},
        {"a drip past the total time-out", "/drip", limits(2, 1), Failed, -1, 0, "timed out",
         nullptr, 2.5},
        {"not a web address", "file:///etc/passwd", normal, Failed, 0, 0, "refused address",
         nullptr, 1},
    };
    char origin[256] = {};
    wwPageOrigin(origin, sizeof origin);
    g_start = emscripten_get_now();
    for (const Case& c : g_cases) {
        const std::string path = c.path;
        g_gets.push_back(client.get(path.rfind('/', 0) == 0 ? origin + path : path, c.limits));
        g_doneAt.push_back(-1);
    }
    g_letGo = client.get(std::string(origin) + "/held-open", limits(2, 10));
    emscripten_set_main_loop(frame, 0, false);
    return 0;
}
