/*
 * Runs the save tool inside the test process, with string streams for its input, output and
 * errors, and checks what its show and write commands leave behind. The fixtures come in pairs, a
 * .gd save and the .json text for it: show must turn the first into the second, and write must
 * turn the second back into the first, byte for byte. The refusals are checked by exit code and
 * error text, and for write also by the files on disk, which must be as they were before the run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "SaveTool.h"
#include "platform/NrbfFixture.h"
#include "progress/SaveFileContent.h"
#include "progress/SaveFileWriter.h"
#include "support/Headless.h"

using wheelwise::SaveTool;

namespace {

struct ToolRun {
    int code = 0;
    std::string out;
    std::string err;
};

// `args` holds only what follows the program's name, so an empty list is a call with no command.
// `input` is what write reads as its JSON.
ToolRun runTool(std::vector<std::string> args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    ToolRun r;
    r.code = SaveTool::run(args, in, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// Copies by range, so zero bytes inside a binary save are kept and whole files can be compared as
// strings.
std::string text(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}
std::string fixture(const std::string& name) {
    return text(nrbf_test::readFile(nrbf_test::fixturePath(name)));
}

// The first newline must be the last character: "a\n" passes, "a" and "a\nb\n" fail. The empty
// check is needed because size() - 1 would wrap to npos, which is also what find returns when
// there is no newline.
bool oneLine(const std::string& s) {
    return !s.empty() && s.find('\n') == s.size() - 1;
}

}  // namespace

TEST(SaveTool, ShowPrintsTheFixturesJson) {
    for (const char* name : {"blank", "progress"}) {
        ToolRun r = runTool({"show", nrbf_test::fixturePath(std::string(name) + ".gd")});
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, fixture(std::string(name) + ".json"));
        EXPECT_EQ(r.err, "");
    }
}

TEST(SaveTool, ShowGivesTheValuesAsStored) {
    testing_support::TempDir dir;
    wheelwise::Game::Profile p;
    p.currentVehicle = 9;
    p.dtLvl1 = -4;
    auto bytes = *wheelwise::SaveFileWriter::write(wheelwise::SaveFileContent{2, 1, p});
    const std::string file = dir.write("odd.gd", text(bytes)).string();
    ToolRun r = runTool({"show", file});
    EXPECT_EQ(r.code, 0);
    // The patterns hold the line breaks, indent and commas, so the layout is checked too, and
    // "-4," cannot match -40.
    EXPECT_NE(r.out.find("\"count\": 2,\n  \"sameAsFirst\": 1,"), std::string::npos);
    EXPECT_NE(r.out.find("\"dtLvl1\": -4,"), std::string::npos);
    EXPECT_NE(r.out.find("\"currentVehicle\": 9\n"), std::string::npos);
}

TEST(SaveTool, WriteReproducesTheFixtures) {
    testing_support::TempDir dir;
    for (const char* name : {"blank", "progress"}) {
        const std::string file = dir.str() + "/" + name + ".gd";
        ToolRun r = runTool({"write", file}, fixture(std::string(name) + ".json"));
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(text(nrbf_test::readFile(file)), fixture(std::string(name) + ".gd")) << name;
    }
}

TEST(SaveTool, BadInputGetsOneLineCodeTwoAndNoFile) {
    testing_support::TempDir dir;
    const std::string fresh = dir.str() + "/fresh.gd";
    const std::string existing = dir.write("existing.gd", fixture("progress.gd")).string();
    const std::string valid = fixture("blank.json");
    const std::pair<const char*, std::string> inputs[] = {
        {"not JSON", "not json"},
        {"cut JSON", valid.substr(0, valid.size() / 2)},
        {"missing field", R"({"count": 1, "sameAsFirst": 1})"},
        {"inconsistent", R"({"count": 1, "sameAsFirst": 1, "userA": null})"},
        {"too large", std::string(2 * 1024 * 1024, ' ')},
        {"nothing", ""},
    };
    for (const auto& [what, input] : inputs) {
        SCOPED_TRACE(what);
        for (const std::string& file : {fresh, existing}) {
            ToolRun r = runTool({"write", file}, input);
            EXPECT_EQ(r.code, SaveTool::kBadInput);
            EXPECT_TRUE(oneLine(r.err)) << r.err;
            EXPECT_EQ(r.out, "");
        }
        EXPECT_FALSE(std::filesystem::exists(fresh));
        EXPECT_FALSE(std::filesystem::exists(fresh + ".tmp"));
        // All cases share this one file and nothing restores it, so a single overwrite shows here.
        EXPECT_EQ(text(nrbf_test::readFile(existing)), fixture("progress.gd")) << "left as it was";
    }
}

TEST(SaveTool, ShowOfAnythingButASaveFileIsBadInput) {
    testing_support::TempDir dir;
    const std::string cut = dir.write("cut.gd", fixture("blank.gd").substr(0, 300)).string();
    // A save cut short, a path with no file, a JSON text and a folder.
    for (const std::string& file :
         {cut, dir.str() + "/missing.gd", nrbf_test::fixturePath("blank.json"), dir.str()}) {
        ToolRun r = runTool({"show", file});
        EXPECT_EQ(r.code, SaveTool::kBadInput) << file;
        EXPECT_TRUE(oneLine(r.err)) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST(SaveTool, WrongUsageIsBadInput) {
    const std::vector<std::vector<std::string>> cases = {
        {}, {"show"}, {"read", "f"}, {"show", "a", "b"}};
    for (const auto& args : cases) {
        ToolRun r = runTool(args);
        EXPECT_EQ(r.code, SaveTool::kBadInput);
        EXPECT_NE(r.err.find("usage"), std::string::npos);
    }
    // Asking for help is no error: the code is 0 and the usage text goes to `out`, not `err`.
    ToolRun help = runTool({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("usage"), std::string::npos);
}
