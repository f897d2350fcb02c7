// HTTP GET over libcurl against the test suite's own server on 127.0.0.1: answers, failures
// and every limit of a request (time-outs, the body cap, the schemes of redirects), aborting,
// and polling that never waits.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/HttpClient.h"
#include "support/LoopbackServer.h"

namespace {

using platform::HttpGet;
using platform::HttpLimits;
using platform::HttpRequest;
using Clock = std::chrono::steady_clock;

// The server is static and shared by the suite, because the tests only read from it. GoogleTest
// builds a new fixture object for each test, so every test starts with its own client and no
// transfers left over from another.
class HttpClientTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server = new testing_support::LoopbackServer;
        server->root().write("list.json", R"({"a": 1})");
        // 300 * 1024 spaces plus two braces make 307202 bytes, more than the default cap of 262144
        // (256 * 1024) that the failure table expects to be hit.
        server->root().write("big.json", std::string(300 * 1024, ' ') + "{}");
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    // A fatal failure in SetUp keeps the test body from running, so a server that did not start is
    // reported with its own error and not as a failed request.
    void SetUp() override { ASSERT_TRUE(server->running()) << server->error(); }

    // Limits for the local server. It speaks plain http, so allowHttp has to be set or the address
    // is refused before any transfer. Tests pass a smaller total to provoke a time-out.
    static HttpLimits loopback(double total = 5) {
        HttpLimits l;
        l.allowHttp = true;
        l.connectTimeoutSeconds = 2;
        l.totalTimeoutSeconds = total;
        return l;
    }
    // Polls as a game does, once every 5 ms, until the request is done; every poll must
    // come back at once. Returns the seconds it took.
    double finish(HttpGet& get, double atMost = 10) {
        // A steady clock, so a change of the system time cannot stretch or shrink the measured
        // spans.
        const auto start = Clock::now();
        while (!get.done()) {
            const auto before = Clock::now();
            client.poll();
            // Ten times the 5 ms sleep: loose enough for a busy machine, yet it catches a poll
            // that blocks on the network.
            EXPECT_LT(std::chrono::duration<double>(Clock::now() - before).count(), 0.05)
                << "a poll waited";
            // Gives up on a request that never ends, so the test fails in its caller's checks and
            // does not hang. The request is then still unfinished when this returns.
            if (std::chrono::duration<double>(Clock::now() - start).count() > atMost) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

    static testing_support::LoopbackServer* server;
    platform::HttpClient client;
};

testing_support::LoopbackServer* HttpClientTest::server = nullptr;

TEST_F(HttpClientTest, AGoodAnswerGivesItsBodyStatusAndType) {
    HttpGet get = client.get(server->url("/list.json"), loopback());
    finish(get);
    ASSERT_TRUE(get->succeeded()) << get->error();
    EXPECT_EQ(get->status(), 200);
    EXPECT_EQ(get->body(), R"({"a": 1})");
    EXPECT_EQ(get->contentType(), "application/json");
    // A finished request no longer counts as running, although its handle is still held here.
    EXPECT_EQ(client.running(), 0u);
}

// Runs one table of failures through the same checks. The reason is searched for inside the error
// text, so a case may name just the part that matters.
TEST_F(HttpClientTest, EveryFailureEndsTheRequestWithAReasonAndNoBody) {
    struct Case {
        const char* what;
        std::string url;
        HttpLimits limits;
        std::string reason;
    };
    // Used with the same server address that works elsewhere, so the refusal can come only from
    // allowHttp being off.
    HttpLimits httpsOnly = loopback();
    httpsOnly.allowHttp = false;
    HttpLimits small = loopback();
    // A cap other than the default, which shows that the limit is taken from the request: its
    // error has to name 1000 bytes and not 262144.
    small.maxBodyBytes = 1000;
    const Case cases[] = {
        {"a 404", server->url("/status/404"), loopback(), "the server answered 404"},
        {"a 500", server->url("/status/500"), loopback(), "the server answered 500"},
        {"a missing file", server->url("/nothing-here.json"), loopback(), "answered 404"},
        {"a body past the cap", server->url("/big.json"), loopback(), "larger than 262144 bytes"},
        {"an endless body", server->url("/huge/x"), small, "larger than 1000 bytes"},
        {"a declared 100 MB", server->url("/huge-declared/x"), loopback(), "larger than"},
        {"a body cut short", server->url("/truncated/x"), loopback(), ""},
        {"a slow server", server->url("/slow/3/list.json"), loopback(0.3), "timed out"},
        {"a server that drips", server->url("/drip/x"), loopback(0.5), "timed out"},
        {"a redirect to a file", server->url("/redirect-file/x"), loopback(), "file"},
        {"http where only https goes", server->url("/list.json"), httpsOnly, "refused address"},
        {"a closed port", "http://127.0.0.1:1/x", loopback(), ""},
        {"not a web address", "file:///etc/passwd", loopback(), "refused address"},
    };
    for (const Case& c : cases) {
        HttpGet get = client.get(c.url, c.limits);
        const double took = finish(get);
        EXPECT_EQ(get->state(), HttpRequest::State::Failed) << c.what;
        EXPECT_FALSE(get->error().empty()) << c.what;
        EXPECT_NE(get->error().find(c.reason), std::string::npos) << c.what << ": " << get->error();
        EXPECT_TRUE(get->body().empty()) << c.what;
        // Below the 5 s total that loopback() sets by default, so a case that ended only because
        // that limit ran out would fail here.
        EXPECT_LT(took, 3.0) << c.what << " took " << took << " s";
    }
    EXPECT_EQ(client.running(), 0u);
}

TEST_F(HttpClientTest, ARedirectToAnotherWebAddressIsFollowed) {
    HttpGet get = client.get(server->url("/redirect/x?to=/list.json"), loopback());
    finish(get);
    ASSERT_TRUE(get->succeeded()) << get->error();
    EXPECT_EQ(get->body(), R"({"a": 1})");
}

TEST_F(HttpClientTest, CancellingOrLettingGoAbortsTheTransfer) {
    HttpGet get = client.get(server->url("/slow/5/list.json"), loopback());
    // One poll is enough for the transfer to count as running. Both aborts below are then checked
    // without another poll, so they must take effect at once.
    client.poll();
    EXPECT_EQ(client.running(), 1u);
    get.cancel();
    EXPECT_EQ(get->state(), HttpRequest::State::Cancelled);
    EXPECT_EQ(client.running(), 0u);
    {
        // The handle goes out of scope while its transfer is under way, and that alone has to end
        // it.
        HttpGet dropped = client.get(server->url("/slow/5/list.json"), loopback());
        client.poll();
        EXPECT_EQ(client.running(), 1u);
    }
    EXPECT_EQ(client.running(), 0u);
    // A handle that outlives its client only marks its request.
    HttpGet orphan;
    {
        platform::HttpClient shortLived;
        // Never polled: the client is destroyed at the closing brace with the request still
        // pending, and the handle must report it as done afterwards.
        orphan = shortLived.get(server->url("/slow/5/list.json"), loopback());
    }
    EXPECT_TRUE(orphan.done());
}

}  // namespace
