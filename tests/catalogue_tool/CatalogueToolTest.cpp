// wheelwise-catalogue tells a maintainer what the more-apps panel would show, with the panel's
// own downloads and rules: one line per record in order, and an exit code for scripts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "CatalogueTool.h"
#include "parental/ParentalSettings.h"
#include "support/LoopbackServer.h"
#include "support/PictureBytes.h"

namespace {

using wheelwise::CatalogueTool;

// One loopback server serves the whole suite, while each test gets its own content folder and
// output streams. What a test writes under the server's root stays there for the tests after it,
// so the tests keep to separate folders such as good/ and none/.
class CatalogueToolTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server = new testing_support::LoopbackServer;
        // The two pictures differ in what the tool may do with them: a.png really is 64 x 48,
        // while bomb.png states 60000 x 60000, far past the 1024 a side that the expected output
        // names.
        server->root().write("pics/a.png",
                             testing_support::asText(testing_support::encodedPicture(64, 48)));
        server->root().write("pics/bomb.png",
                             testing_support::asText(testing_support::pngClaiming(60000, 60000)));
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    // A failed ASSERT here makes gtest skip the test body, so no test runs against a dead server.
    void SetUp() override {
        ASSERT_TRUE(server->running()) << server->error();
        // The game's settings, with short time-outs, where the tool looks for them.
        content.write("project.json",
                      R"({"parental": {"connectTimeout": 1, "totalTimeout": 0.6}})");
        // The last argument makes setenv replace a value already set in the maintainer's own
        // shell.
        setenv("WHEELWISE_CONTENT", content.str().c_str(), 1);
    }
    // The environment belongs to the whole process, and the settings are reset through a static
    // call, so both are undone here before the content folder goes away with the fixture.
    void TearDown() override {
        unsetenv("WHEELWISE_CONTENT");
        wheelwise::ParentalSettings::reset();
    }
    // Both streams are emptied first, so out and err hold the text of the latest run alone; the
    // loops below depend on that.
    int run(const std::vector<std::string>& args) {
        out.str("");
        err.str("");
        return CatalogueTool::run(args, "wheelwise-catalogue", out, err);
    }
    // Builds a complete record as JSON text. The id and the image path are pasted in unescaped, so
    // neither may contain a quote or a backslash.
    std::string record(const std::string& id, const std::string& image) {
        return R"({"appID": ")" + id + R"(", "imageURL": ")" + server->url(image) +
               R"(", "androidStorePageURL": "https://s.example.org/)" + id +
               R"(", "trailerURL": "https://t.example.org/)" + id + R"("})";
    }

    // Static because the suite's set-up and tear-down run without a fixture object.
    static testing_support::LoopbackServer* server;
    testing_support::TempDir content;
    std::ostringstream out, err;
};

testing_support::LoopbackServer* CatalogueToolTest::server = nullptr;

// Records count from 1. A missing member or a repeated id skips the record, but an oversized
// picture only costs it the picture: record 3 is shown with a placeholder. Two skipped records out
// of four still exit with kShows.
TEST_F(CatalogueToolTest, PrintsEveryRecordInOrderShownOrSkippedWithItsReason) {
    server->root().write("good/moreapps/moreApps.json",
                         R"({"other": [1], "wheelwise": [)" +
                             record("com.maker.one", "/pics/a.png") + R"(, {"appID": "two"}, )" +
                             record("com.maker.three", "/pics/bomb.png") + ", " +
                             record("com.maker.one", "/pics/a.png") + "]}");
    const std::string address = server->url("/good/moreapps/moreApps.json");
    // The flag is needed because the loopback address is plain http; without it the same address
    // is a bad argument, as the last test shows.
    EXPECT_EQ(run({"--allow-http", address}), CatalogueTool::kShows) << err.str();
    EXPECT_EQ(out.str(),
              "catalogue " + address + "\n" +
                  "show\tcom.maker.one\tpicture 64 x 48\n"
                  "skip\trecord 2\tno \"imageURL\"\n"
                  "show\tcom.maker.three\tplaceholder: a picture of 60000 x 60000 pixels (at most "
                  "1024 a side)\n"
                  "skip\trecord 4\tthe same \"appID\" as an earlier record\n");
}

TEST_F(CatalogueToolTest, SaysWhenThePanelWouldShowItsFailureNotice) {
    server->root().write("none/moreApps.json", R"({"other": []})");
    const struct {
        std::string address, reason;
    } cases[] = {
        {server->url("/none/moreApps.json"),
         "failure notice: the catalogue has no member \"wheelwise\""},
        {server->url("/status/404/x.json"), "the server answered 404"},
        {server->url("/slow/5/none/moreApps.json"), "timed out"},
        {server->url("/huge/x"), "larger than 262144 bytes"},
        {server->url("/redirect-file/x"), "file"},
    };
    // The reason is searched for as a part of the output, so the rest of the line is left open.
    for (const auto& c : cases) {
        EXPECT_EQ(run({"--allow-http", c.address}), CatalogueTool::kFailureNotice) << c.address;
        EXPECT_NE(out.str().find(c.reason), std::string::npos) << out.str();
    }
    testing_support::TempDir files;
    // A hundred brackets opened and closed are well-formed JSON, so the depth limit is what
    // refuses this file.
    const std::string deep =
        files.write("deep.json", std::string(100, '[') + std::string(100, ']')).string();
    EXPECT_EQ(run({deep}), CatalogueTool::kFailureNotice);
    EXPECT_NE(out.str().find("nested deeper than 16 levels"), std::string::npos) << out.str();
    // 300 * 1024 is 307200 bytes, above the limit of 262144.
    const std::string big = files.write("big.json", std::string(300 * 1024, ' ')).string();
    EXPECT_EQ(run({big}), CatalogueTool::kFailureNotice);
    EXPECT_NE(out.str().find("larger than"), std::string::npos) << out.str();
}

// Covers a missing address, two addresses, an unknown flag, http without its flag, three other
// schemes and a file that does not exist. An absent file is therefore a bad argument, not a
// failure notice.
TEST_F(CatalogueToolTest, BadArgumentsExitWithTwo) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{},
                                               {"--allow-http"},
                                               {"a.json", "b.json"},
                                               {"--verbose", "a.json"},
                                               {server->url("/good/moreapps/moreApps.json")},
                                               {"file:///etc/passwd"},
                                               {"ftp://files.example.org/list.json"},
                                               {"javascript:alert(1)"},
                                               {"/no/such/catalogue.json"}}) {
        // back() on an empty vector is undefined, hence the test for the case without arguments.
        EXPECT_EQ(run(args), CatalogueTool::kBadArguments) << (args.empty() ? "" : args.back());
        EXPECT_FALSE(err.str().empty());
    }
}

}  // namespace
