// Downloaded JSON is read strictly and within bounds.
#include <gtest/gtest.h>

#include <string>

#include "platform/StrictJson.h"

namespace {

TEST(StrictJson, TakesPlainJsonAndRefusesTheRestWithAReason) {
    constexpr std::size_t kMegabyte = 1024 * 1024;
    // Seventeen brackets are one more than the 16 levels passed below. A million brackets fit into
    // the megabyte allowed, so depth and not size must stop them. The 2000 spaces before {} are
    // legal JSON, which leaves the 1000 byte limit as the only reason.
    const struct {
        std::string text;
        std::size_t maxBytes;
        std::string why;
    } refused[] = {
        {"", 1000, "not valid JSON"},
        {"{\"a\": 1,}", 1000, "not valid JSON"},
        {"[1, 2,]", 1000, "not valid JSON"},
        {"{\"a\": 1} // note", 1000, "not valid JSON"},
        {"/* note */ {}", 1000, "not valid JSON"},
        {"{'a': 1}", 1000, "not valid JSON"},
        {"{\"a\": \"\xff\xfe\"}", 1000, "not valid JSON"},
        {"{\"a\": 1} {\"b\": 2}", 1000, "not valid JSON"},
        {"NaN", 1000, "not valid JSON"},
        {std::string(17, '[') + std::string(17, ']'), 1000, "nested deeper than 16 levels"},
        {std::string(1000000, '['), kMegabyte, "nested deeper than 16 levels"},
        {std::string(2000, ' ') + "{}", 1000, "larger than 1000 bytes"},
    };
    for (const auto& [text, maxBytes, why] : refused) {
        std::string error;
        EXPECT_FALSE(platform::StrictJson::parse(text, maxBytes, 16, error).has_value())
            << text.substr(0, 40);
        // The reason is searched for as a part of the message, so the parser may add details
        // around it.
        EXPECT_NE(error.find(why), std::string::npos) << text.substr(0, 40) << ": " << error;
    }
    std::string error;
    // Exactly 16 levels still pass, so the limit is the deepest nesting allowed.
    auto ok =
        platform::StrictJson::parse(std::string(16, '[') + std::string(16, ']'), 1000, 16, error);
    EXPECT_TRUE(ok.has_value()) << error;
    // Brackets inside strings are text, not nesting.
    ok = platform::StrictJson::parse(R"({"a": "[[[[[[[[[[[[[[[[[[[[\"]]]"})", 1000, 2, error);
    // With a limit of 2, counting the brackets in the text would refuse it. The escaped quote does
    // not end the string, so the brackets after it are text too.
    EXPECT_TRUE(ok.has_value()) << error;
}

}  // namespace
