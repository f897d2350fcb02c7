// The rule for addresses that leave the game, and the browser module that holds to it: only
// https (and http where allowed) with a host and plain characters reaches the opener; what
// does reach it goes as one argument, unchanged, to a program run without a shell.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/Log.h"
#include "platform/SystemUrlOpener.h"
#include "platform/UrlOpener.h"
#include "platform/WebAddress.h"
#include "platform/WebBrowser.h"
#include "support/Headless.h"

namespace {

using platform::WebAddress;

// Stands in for the real opener, so no browser starts during the tests. The browser module takes
// ownership of the recorder, so the list is kept outside and reached through a pointer; it must
// outlive the browser.
struct Recorder : platform::UrlOpener {
    std::vector<std::string>* opened;
    explicit Recorder(std::vector<std::string>* o) : opened(o) {}
    bool open(const std::string& address, std::string&) override {
        // Keeps the address exactly as received, so a test can tell whether it was altered on the
        // way.
        opened->push_back(address);
        return true;
    }
};

// Addresses a download, a settings file or a hostile network could hand the game.
const std::vector<std::pair<std::string, std::string>> kRefused = {
    {"file:///etc/passwd", "not an https address"},
    {"javascript:alert(1)", "not an https address"},
    {"ftp://files.example.org/app.apk", "not an https address"},
    {"data:text/html,<b>hi</b>", "not an https address"},
    {"-https://a.example/", "not an https address"},
    {"--help", "not an https address"},
    {"https://www.example.org/a\nb", "a control character"},
    {"https://www.example.org/a\rb", "a control character"},
    {"https://www.example.org/a b", "a space"},
    {"https://www.example.org/$(id)", "the character '$'"},
    {"https://www.example.org/`id`", "the character '`'"},
    {"https://www.example.org/a;rm", "the character ';'"},
    {"https://www.example.org/a|b", "the character '|'"},
    {"https://www.example.org/a'b", "the character '''"},
    {"https://www.example.org/a\"b", "the character '\"'"},
    {"https://www.example.org/a<b>", "the character '<'"},
    {"https://www.example.org/a\\b", "the character '\\'"},
    {"https://", "no host"},
    {"https:///path", "no host"},
    {"https://good.example@evil.example/", "a user name"},
    {"https://-bad.example/", "a malformed host name"},
    {"https://bad..example/", "a malformed host name"},
    {"https://bad_host.example/", "a malformed host name"},
    {"https://www.example.org:0/", "a port outside"},
    {"https://www.example.org:99999/", "a port outside"},
    {"https://www.example.org:80a/", "a malformed port"},
    {"https://www.ex\xc3\xa4mple.org/", "outside ASCII"},
    {"http://www.example.org/", "plain http"},
    {"", "an empty address"},
    {"https://www.example.org/" + std::string(3000, 'a'), "longer than 2048"},
};

// check() returns the reason for a refusal, and each entry looks for its own part of that text. An
// address refused for the wrong reason therefore fails too. The last entry has 24 + 3000 = 3024
// characters, above the limit of 2048. The false argument means that plain http is not allowed.
TEST(WebAddress, RefusesEveryAddressThatIsNotAPlainHttpsOne) {
    for (const auto& [address, why] : kRefused) {
        const std::string got = WebAddress::check(address, false);
        // The address goes through printable() because some entries hold line breaks, which would
        // otherwise split the failure message.
        EXPECT_NE(got.find(why), std::string::npos)
            << WebAddress::printable(address) << " gave: '" << got << "'";
    }
}

TEST(WebAddress, TakesPlainAddressesAndHttpOnlyWhereAllowed) {
    // Covers what a strict rule could refuse by mistake: an upper-case scheme and host, a query
    // with a fragment, a port, a bracketed IPv6 host, parentheses and percent escapes.
    for (const char* good :
         {"https://www.example.org", "https://www.example.org/", "HTTPS://WWW.EXAMPLE.ORG/A",
          "https://apps.example.org/details?id=com.maker.app&hl=fr#top",
          "https://www.example.org:8443/moreapps/moreApps.json", "https://[::1]:8443/x",
          "https://example.org/wiki/Dump_truck_(toy)", "https://example.org/a%20b~c*d+e,f!g=h"}) {
        EXPECT_EQ(WebAddress::check(good, false), "") << good;
    }
    // The flag decides about http alone: the same address passes with true and is refused with
    // false, while file: stays refused even with true.
    EXPECT_EQ(WebAddress::check("http://127.0.0.1:8080/x", true), "");
    EXPECT_NE(WebAddress::check("http://127.0.0.1:8080/x", false), "");
    EXPECT_NE(WebAddress::check("file:///x", true), "");
}

TEST(WebAddress, PrintsControlCharactersEscapedForTheLog) {
    // The escapes are two hex digits after \x, so a line break becomes \x0a and cannot start a
    // forged line in the log. DEL (0x7f) is escaped as well, although it lies above the printable
    // range.
    EXPECT_EQ(WebAddress::printable("https://a.example/x\ny\x7f"),
              "https://a.example/x\\x0ay\\x7f");
    // A 500-character address comes back as 203 characters, which keeps log lines short.
    EXPECT_EQ(WebAddress::printable(std::string(500, 'a')).size(), 203u);
}

// Declaration order matters: the list is declared before the browser that holds the recorder, so
// it is destroyed after it.
TEST(WebBrowser, HandsOnlyCheckedAddressesToTheOpenerAndLogsTheRest) {
    std::vector<std::string> opened;
    platform::WebBrowser browser(std::make_unique<Recorder>(&opened));
    platform::LogCapture log;
    for (const auto& [address, why] : kRefused) EXPECT_FALSE(browser.open(address, false));
    EXPECT_TRUE(opened.empty());
    // Exactly one line for each refusal. This is counted before the accepted addresses are opened,
    // because those add lines of their own.
    EXPECT_EQ(log.lines().size(), kRefused.size());
    // Ties the three parts together: the reason from check(), the address as printable() escapes
    // it, and the warning level.
    EXPECT_TRUE(log.hasContaining(platform::LogLevel::Warning,
                                  "Refused to open a web address (a control character in the "
                                  "address): https://www.example.org/a\\x0ab"));
    EXPECT_TRUE(browser.open("https://www.example.org/contact-us", false));
    EXPECT_TRUE(browser.open("http://127.0.0.1:9/x", true));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://www.example.org/contact-us",
                                                "http://127.0.0.1:9/x"}));
    EXPECT_TRUE(log.has("Opening https://www.example.org/contact-us"));
}

// Starts a real program, a small shell script that records its arguments, and compares the
// recording with the address that was passed.
TEST(SystemUrlOpener, RunsTheNamedProgramWithTheAddressAsItsOneArgument) {
    testing_support::TempDir dir;
    const std::string out = dir.str() + "/args";
    // Writes each argument it gets on a line of its own.
    const std::string script =
        dir.write("opener.sh",
                  "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + out + "'\n")
            .string();
    // The file must be executable by its owner, since the opener runs it directly.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    platform::SystemUrlOpener opener(script, false);
    EXPECT_EQ(opener.mode(), platform::SystemUrlOpener::Mode::Program);
    // Holds ?, &, ( ), and *, which a shell would treat as syntax or patterns. If one were
    // involved, the recorded text would be cut or changed.
    const std::string address = "https://apps.example.org/details?id=a&b=(c)*d";
    std::string error;
    ASSERT_TRUE(opener.open(address, error)) << error;
    std::string got;
    // The program runs on its own after open() returns, so its output is awaited: up to 200 tries
    // of 10 ms, about 2 s in all.
    for (int i = 0; i < 200 && got.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(out);
        // With a zero byte as delimiter, getline reads the whole file, line breaks included. A
        // second argument would show up as an additional line in the comparison below.
        std::getline(in, got, '\0');
    }
    EXPECT_EQ(got, address + "\n");
    opener.tidy();

    // A program that does not exist has to be reported by open() itself, with a reason, and not be
    // lost in the started process.
    platform::SystemUrlOpener missing(dir.str() + "/no-such-opener", false);
    EXPECT_FALSE(missing.open(address, error));
    EXPECT_NE(error.find("cannot run"), std::string::npos) << error;

    platform::SystemUrlOpener none("", false);
    EXPECT_EQ(none.mode(), platform::SystemUrlOpener::Mode::None);
    EXPECT_FALSE(none.open(address, error));
}

}  // namespace
