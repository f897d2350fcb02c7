// Rich-text markup: styles open and close, nest, and anything malformed stays as text.
#include <gtest/gtest.h>

#include "platform/RichText.h"

namespace {

using platform::Color;
using platform::TextSpan;

// Defaults describe unstyled text at the base size, so a case lists only the fields up to the last
// one that differs. The braces fill the fields in order: {"y", true, true} is bold and italic,
// while {"A", false, false, false, 30} must spell out three false values to reach size.
struct Expect {
    std::string text;
    bool bold = false, italic = false, coloured = false;
    // Has to equal the base size that the Spans test passes to parseRichText, or each unsized span
    // would fail.
    float size = 20;
};

struct RichCase {
    const char* name;
    const char* markup;
    std::vector<Expect> spans;
};

class RichTextParse : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextParse, Spans) {
    // With a base of 20, <size=50%> has to give 10, while <size=30> gives 30 whatever the base is.
    const auto spans = platform::parseRichText(GetParam().markup, 20);
    const auto& want = GetParam().spans;
    // Fatal on purpose: the loop indexes want by the position in spans, so unequal lengths would
    // read past its end.
    ASSERT_EQ(spans.size(), want.size());
    for (std::size_t i = 0; i < spans.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(spans[i].text, want[i].text);
        EXPECT_EQ(spans[i].bold, want[i].bold);
        EXPECT_EQ(spans[i].italic, want[i].italic);
        EXPECT_EQ(spans[i].hasColor, want[i].coloured);
        EXPECT_FLOAT_EQ(spans[i].size, want[i].size);
    }
}

// The lambda makes each case name the suffix of its test name, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextParse,
    ::testing::Values(
        RichCase{"plain", "Hello", {{"Hello"}}},
        RichCase{"bold_word", "a <b>big</b> truck", {{"a "}, {"big", true}, {" truck"}}},
        RichCase{"nested", "<b>x<i>y</i></b>z", {{"x", true}, {"y", true, true}, {"z"}}},
        RichCase{"colour", "<color=#ff0000>red</color>!", {{"red", false, false, true}, {"!"}}},
        RichCase{"size_absolute_and_percent",
                 "<size=30>A</size><size=50%>b</size>",
                 {{"A", false, false, false, 30}, {"b", false, false, false, 10}}},
        RichCase{"unknown_tag_is_text", "<u>x</u>", {{"<u>x</u>"}}},
        RichCase{"stray_closing_tag_is_text", "a</b>c", {{"a</b>c"}}},
        RichCase{"unclosed_runs_to_the_end", "<i>tilted", {{"tilted", false, true}}},
        RichCase{"bad_colour_is_text", "<color=#zz0000>x</color>", {{"<color=#zz0000>x</color>"}}},
        RichCase{"lone_angle_bracket", "3 < 4 > 2", {{"3 < 4 > 2"}}},
        RichCase{"break", "one<br>two", {{"one\ntwo"}}}),
    [](const auto& p) { return std::string(p.param.name); });

// One Color is reused throughout, so an earlier call's values are still in it. The alpha of 0x80 /
// 255 left by #33669980 must be back at 1 after #f00, whose single digits are doubled: f reads as
// ff, which is 1.0.
TEST(RichText, ColoursByHexAndName) {
    Color c;
    ASSERT_TRUE(platform::parseColorText("#336699", c));
    EXPECT_NEAR(c.g, 0x66 / 255.0f, 1e-5f);
    ASSERT_TRUE(platform::parseColorText("#33669980", c));
    EXPECT_NEAR(c.a, 0x80 / 255.0f, 1e-5f);
    ASSERT_TRUE(platform::parseColorText("#f00", c));
    EXPECT_EQ(c, (Color{1, 0, 0, 1}));
    ASSERT_TRUE(platform::parseColorText("yellow", c));
    // Five hex digits match none of the lengths accepted above: 3, 6 or 8.
    EXPECT_FALSE(platform::parseColorText("#12345", c));
    EXPECT_FALSE(platform::parseColorText("chartreuse-ish", c));
    const auto spans = platform::parseRichText("<color=\"blue\">b</color>", 10);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].color, (Color{0, 0, 1, 1}));
}

TEST(RichText, StripLeavesWhatThePlayerReads) {
    EXPECT_EQ(platform::stripRichText("<b>Job</b> <color=#00ff00>done</color>!"), "Job done!");
}

}  // namespace
