/*
 * Checks the JSON form of a save file in both directions. Writing is compared byte by byte with
 * stored fixtures, random profiles go through write and read and must come back equal, and a table
 * of altered texts must each be refused. Most of those texts come from the blank fixture with one
 * piece replaced, so the fixture's exact spacing matters to the tests.
 */
#include <gtest/gtest.h>

#include <random>

#include "SaveFileSamples.h"
#include "progress/SaveFileJson.h"
#include "progress/SaveFileReader.h"

using namespace wheelwise;
using namespace save_test;

namespace {

// Copies the bytes unchanged, with no line-end conversion, so that comparisons are exact to the
// byte.
std::string fixtureText(const std::string& name) {
    auto bytes = nrbf_test::readFile(nrbf_test::fixturePath(name));
    return {bytes.begin(), bytes.end()};
}

// The blank fixture's JSON with one piece of text replaced.
std::string blankWith(std::string_view from, std::string_view to) {
    std::string text = fixtureText("blank.json");
    // Only the first match is replaced. A pattern that occurs in several sites, such as the end of
    // a site object, therefore changes just one of them.
    std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

}  // namespace

TEST(SaveFileJson, WritesTheFixturesShapeToTheByte) {
    for (const char* name : {"blank", "progress"}) {
        // Starts from the binary save of the same name, so the reader and the JSON writer are
        // tested together.
        SaveFileContent content =
            *SaveFileReader::read(
                 nrbf_test::readFile(nrbf_test::fixturePath(std::string(name) + ".gd")))
                 .content;
        EXPECT_EQ(SaveFileJson::write(content), fixtureText(std::string(name) + ".json")) << name;
    }
    EXPECT_EQ(SaveFileJson::write({0, 0, std::nullopt}),
              "{\n  \"count\": 0,\n  \"sameAsFirst\": 0,\n  \"userA\": null\n}\n");
}

TEST(SaveFileJson, ReadsWhatItWrites) {
    // A fixed seed makes each run use the same sequence of random numbers, so a failure can be
    // repeated.
    std::mt19937 rng(7);
    for (int i = 0; i < 100; ++i) {
        // Three slots, two of them holding the record: with a record present, the second number
        // must lie between 1 and the first.
        SaveFileContent content{3, 2, randomProfile(rng)};
        SaveFileJsonRead back = SaveFileJson::read(SaveFileJson::write(content));
        // Fatal, because the next line dereferences the content.
        ASSERT_TRUE(back.content) << back.error;
        EXPECT_EQ(*back.content, content);
    }
    // Whitespace and member order carry no meaning.
    std::string compact = R"({"userA": null, "sameAsFirst": 0, "count": 2})";
    EXPECT_EQ(SaveFileJson::read(compact).content, (SaveFileContent{2, 0, std::nullopt}));
}

TEST(SaveFileJson, RefusesAnythingElseWithOneLine) {
    // The numeric cases sit just past the edge: 2147483648 and -2147483649 are each one beyond
    // Int32, and 18446744073709551615 would turn into -1 if it were merely cut to 32 bits. The
    // cases on count and sameAsFirst are valid JSON with numbers that contradict each other, such
    // as 2 slots sharing the record in a list of 1.
    const std::pair<const char*, std::string> cases[] = {
        {"not JSON", "{\"count\": 1,"},
        {"not an object", "[1, 1, null]"},
        {"missing member", R"({"count": 0, "userA": null})"},
        {"extra member", R"({"count": 0, "sameAsFirst": 0, "userA": null, "note": 1})"},
        {"member twice", R"({"count": 0, "count": 1, "sameAsFirst": 0, "userA": null})"},
        {"member twice inside userA", blankWith("\"dtLvl1\": 0,", "\"dtLvl1\": 0, \"dtLvl1\": 5,")},
        {"missing field", blankWith("    \"dtLvl1\": 0,\n", "")},
        {"unknown field", blankWith("\"dtLvl1\": 0,", "\"dtLvl1\": 0, \"dtLvl5\": 0,")},
        {"site without bz", blankWith("\"ft\": 0, \"bz\": 0}", "\"ft\": 0}")},
        {"site not an object",
         blankWith("\"school\": {\"dt\": 0, \"h\": 0, \"ft\": 0, \"bz\": 0}", "\"school\": 0")},
        {"fraction", blankWith("\"dtLvl1\": 0", "\"dtLvl1\": 1.5")},
        {"above Int32", blankWith("\"dtLvl1\": 0", "\"dtLvl1\": 2147483648")},
        {"below Int32", blankWith("\"dtLvl1\": 0", "\"dtLvl1\": -2147483649")},
        {"huge unsigned", blankWith("\"dtLvl1\": 0", "\"dtLvl1\": 18446744073709551615")},
        {"number as text", blankWith("\"dtLvl1\": 0", "\"dtLvl1\": \"0\"")},
        {"star as number", blankWith("\"star1\": false", "\"star1\": 0")},
        {"count as text", R"({"count": "0", "sameAsFirst": 0, "userA": null})"},
        {"userA not an object", R"({"count": 1, "sameAsFirst": 1, "userA": 5})"},
        {"sameAsFirst above count", blankWith("\"sameAsFirst\": 1", "\"sameAsFirst\": 2")},
        {"record in no slot", blankWith("\"sameAsFirst\": 1", "\"sameAsFirst\": 0")},
        {"negative count", R"({"count": -1, "sameAsFirst": 0, "userA": null})"},
        {"record in an empty list", blankWith("\"count\": 1", "\"count\": 0")},
        {"empty input", ""},
    };
    for (const auto& [what, text] : cases) {
        SaveFileJsonRead r = SaveFileJson::read(text);
        EXPECT_FALSE(r.content) << what;
        EXPECT_FALSE(r.error.empty()) << what;
        // The error has to stay on one line even when the input has many.
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << what;
    }
    // Extremes of Int32 are values, not errors.
    EXPECT_TRUE(SaveFileJson::read(blankWith("\"dtLvl1\": 0", "\"dtLvl1\": -2147483648")).content);
    EXPECT_TRUE(SaveFileJson::read(blankWith("\"dtLvl1\": 0", "\"dtLvl1\": 2147483647")).content);
}
