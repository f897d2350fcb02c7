// The more-apps panel of the title against the suite's own server on 127.0.0.1: a good
// catalogue and its pictures, the catalogue fetched once a run, and everything a hostile or
// broken server can send: each gives the failure notice, a skipped record or a placeholder
// picture, in bounded time.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "parental/AgeGate.h"
#include "parental/FileDownloader.h"
#include "parental/MoreApps.h"
#include "parental/MoreAppsEntry.h"
#include "platform/UIImage.h"
#include "platform/UIPanelGroup.h"
#include "platform/UIRect.h"
#include "support/LoopbackServer.h"
#include "support/PictureBytes.h"
#include "support/TitleScene.h"

namespace {

using testing_support::asText;
using testing_support::encodedPicture;
using wheelwise::FileDownloader;
using wheelwise::MoreApps;
using wheelwise::MoreAppsEntry;

// Builds the JSON text of one catalogue record. Only the picture address points at the given host,
// so a test can route each picture through a different server path; the store and trailer
// addresses are made from the id alone and are checked as text. The pieces are joined without
// escaping, so an id or path holding a quote or backslash would break the JSON.
std::string record(const std::string& id, const std::string& image, const std::string& host) {
    return R"({"appID": ")" + id + R"(", "imageURL": ")" + host + image +
           R"(", "androidStorePageURL": "https://store.example.org/app/)" + id +
           R"(", "trailerURL": "https://video.example.org/watch/)" + id + R"("})";
}

// Each test writes its catalogue, adjusts the settings, calls start() and then drives the panel by
// its scene paths. The server, its files and its hit counts are shared by the whole suite, so
// catalogue folders need names of their own, and a test that counts hits has to reset them first.
class MoreAppsTest : public testing_support::TitleScene {
protected:
    // Runs once, before the first test, so the pictures are written a single time and the tests
    // refer to them by path. The bomb claims 60000 x 60000, which is 3,600,000,000 pixels, while
    // the wide one has only 16,000 pixels but a side of 2000.
    static void SetUpTestSuite() {
        server = new testing_support::LoopbackServer;
        auto& root = server->root();
        root.write("pics/a.png", asText(encodedPicture(64, 48)));
        root.write("pics/b.jpg", asText(encodedPicture(40, 40, true)));
        root.write("pics/c.png", asText(encodedPicture(32, 32)));
        root.write("pics/bomb.png", asText(testing_support::pngClaiming(60000, 60000)));
        root.write("pics/wide.png", asText(encodedPicture(2000, 8)));
        root.write("pics/text.txt", "this is not a picture");
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to use
        // a server that did not start.
        ASSERT_TRUE(server->running()) << server->error();
        settings.allowHttp = true;
        settings.connectTimeoutSeconds = 1;
        // This limit has to lie between the delays used below: a picture under /slow/0.8 must
        // still arrive, and one under /slow/5 must not. Tests that need another limit change it
        // before start().
        settings.totalTimeoutSeconds = 1.5;
    }
    // A catalogue under its own folder of the server; the game fetches <server>/<name>.
    void catalogue(const std::string& name, const std::string& text) {
        // The folder written here and the folder in the address must be the same name, because the
        // game adds /moreapps/moreApps.json to the server address itself.
        server->root().write(name + "/moreapps/moreApps.json", text);
        settings.catalogueServer = server->url("/" + name);
    }
    // Joins finished records into a JSON array with a separator before each one but the first, so
    // two items give [x, y] and an empty vector gives [].
    std::string records(const std::vector<std::string>& items) {
        std::string s = "[";
        for (std::size_t i = 0; i < items.size(); ++i) s += (i ? ", " : "") + items[i];
        return s + "]";
    }
    MoreApps* panel() { return get<MoreApps>("GrownUps/MoreApps"); }
    float alpha() { return get<platform::UIPanelGroup>("GrownUps/MoreApps/Panel")->alpha; }
    bool failedShown() { return shown("GrownUps/MoreApps/Failed"); }
    bool loadingShown() { return shown("GrownUps/MoreApps/Loading"); }
    // Opens the panel and waits until it shows its entries or its failure notice.
    bool openAndSettle(double seconds = 8) {
        panel()->Activate();
        // True means only that the panel settled, either way; the caller still has to check which
        // of the two it was. False means the time ran out first. The exact comparison with 1.0f
        // relies on the panel setting its alpha to precisely that value.
        return runUntil([&] { return failedShown() || alpha() == 1.0f; }, seconds);
    }
    std::vector<std::string> ids() {
        std::vector<std::string> out;
        for (MoreAppsEntry* e : panel()->entries()) out.push_back(e->appId);
        return out;
    }

    // Static because SetUpTestSuite and TearDownTestSuite are static; they create and delete the
    // one server that all tests here use.
    static testing_support::LoopbackServer* server;
};

testing_support::LoopbackServer* MoreAppsTest::server = nullptr;

TEST_F(MoreAppsTest, ThreeRecordsGiveThreeEntriesInOrderShownOnlyOnceTheThirdPictureCame) {
    const std::string host = server->url("");
    // The ids are deliberately not in alphabetical order, so sorting them would be noticed. The
    // third picture is held back for 0.8 seconds, which leaves a span where two pictures have
    // loaded and the third is still on its way, yet stays below the total limit of 1.5 seconds.
    catalogue("three", R"({"otherapp": [], "wheelwise": )" +
                           records({record("com.maker.zebra", "/pics/a.png", host),
                                    record("com.maker.apple", "/pics/b.jpg", host),
                                    record("com.maker.mango", "/slow/0.8/pics/c.png", host)}) +
                           "}");
    start();
    panel()->Activate();
    EXPECT_TRUE(loadingShown());
    EXPECT_EQ(alpha(), 0.0f);
    // The count of two exists only while the delayed picture is under way. The checks that follow
    // use that moment to show that the entries stay hidden until the last picture is in.
    ASSERT_TRUE(runUntil([&] { return panel()->loadedAppCount() == 2; }));
    EXPECT_EQ(panel()->appCount(), 3);
    EXPECT_EQ(alpha(), 0.0f);
    EXPECT_TRUE(loadingShown());
    ASSERT_TRUE(runUntil([&] { return alpha() == 1.0f; }));
    EXPECT_EQ(panel()->loadedAppCount(), 3);
    EXPECT_FALSE(loadingShown());
    EXPECT_FALSE(failedShown());
    EXPECT_EQ(ids(),
              (std::vector<std::string>{"com.maker.zebra", "com.maker.apple", "com.maker.mango"}));
    // Starting at -1 lets the first entry stand at x = 0; after that each entry must lie strictly
    // to the right of the one before, so entries stacked on one spot would fail.
    float lastX = -1;
    for (MoreAppsEntry* e : panel()->entries()) {
        // A placeholder counts as loaded too, so the count of three alone does not prove that the
        // real pictures came.
        EXPECT_NE(e->image.get()->picture, std::string(FileDownloader::kPlaceholderPicture))
            << e->appId;
        const float x = e->object().getComponent<platform::UIRect>()->anchoredPosition.x;
        EXPECT_GT(x, lastX);
        lastX = x;
    }
    EXPECT_EQ(panel()->entries()[1]->storeURL, "https://store.example.org/app/com.maker.apple");
}

TEST_F(MoreAppsTest, OpenCancelOpenFetchesTheCatalogueOnceAndThePicturesTwice) {
    const std::string host = server->url("");
    catalogue("twice", R"({"wheelwise": )" +
                           records({record("one", "/pics/a.png", host),
                                    record("two", "/pics/c.png", host)}) +
                           "}");
    start();
    // Other tests fetch the same pictures from this server, so the counts start again from zero
    // before the first opening.
    server->resetHits();
    ASSERT_TRUE(openAndSettle());
    EXPECT_EQ(ids().size(), 2u);
    click("GrownUps/MoreApps/Panel/Box/Back");  // CancelMoreApps
    EXPECT_FALSE(panel()->isOpen());
    EXPECT_TRUE(panel()->entries().empty());
    // Lets some frames pass between closing and opening again, so the second opening does not
    // share a frame with the cancel.
    run(0.1);
    ASSERT_TRUE(openAndSettle());
    EXPECT_EQ(ids(), (std::vector<std::string>{"one", "two"}));
    // Closing empties the entries but keeps the parsed catalogue. The second opening rebuilds the
    // entries from it and asks for each picture again, hence one hit for the catalogue and two for
    // each picture.
    EXPECT_EQ(server->hits("/twice/moreapps/moreApps.json"), 1);
    EXPECT_EQ(server->hits("/pics/a.png"), 2);
    EXPECT_EQ(server->hits("/pics/c.png"), 2);
}

TEST_F(MoreAppsTest, ASlowServerTimesOutIntoTheFailureNoticeAndTheNextOpeningTriesAgain) {
    server->root().write("quick/moreapps/moreApps.json", "{}");
    // The delay is part of the path, so the game's request becomes
    // /slow/4/quick/moreapps/moreApps.json. That is why the file is written directly here and not
    // through catalogue().
    settings.catalogueServer = server->url("/slow/4/quick");
    settings.totalTimeoutSeconds = 0.4;
    start();
    server->resetHits();
    // The wait of 3 seconds is shorter than the server's delay of 4, so the notice can only come
    // from the 0.4 second limit and not from a late answer.
    ASSERT_TRUE(openAndSettle(3));
    EXPECT_TRUE(failedShown());
    EXPECT_FALSE(loadingShown());
    click("GrownUps/MoreApps/Failed/Box/Back");
    EXPECT_FALSE(failedShown());
    EXPECT_FALSE(panel()->isOpen());
    ASSERT_TRUE(openAndSettle(3));
    EXPECT_TRUE(failedShown());
    // One hit for each opening: a failed fetch is not remembered as the catalogue of this run.
    EXPECT_EQ(server->hits("/slow/4/quick/moreapps/moreApps.json"), 2);
}

TEST_F(MoreAppsTest, ABrokenOrHostileCatalogueShowsTheFailureNotice) {
    const std::string host = server->url("");
    const std::string good = record("fine", "/pics/a.png", host);
    // The brackets balance, so the text is well-formed JSON and its 5000 levels are what sets it
    // apart.
    std::string deep = std::string(5000, '[') + std::string(5000, ']');
    // A case uses one of its two sources: with a server path the catalogue is asked for through
    // that path, otherwise the given text is written as the file.
    struct Case {
        const char* what;
        std::string server;     // a path of the test server ...
        std::string catalogue;  // ... or, when given, a file the game fetches
    };
    // Where a case is about form or transport, it carries a usable record, so the notice cannot be
    // put down to a lack of records. The cases near the end are the reverse: valid JSON in which
    // no usable record remains, which counts as a failure as well.
    const Case cases[] = {
        {"a huge body", "/huge", ""},
        {"a declared huge body", "/huge-declared", ""},
        {"a truncated body", "/truncated", ""},
        {"a 404", "/status/404", ""},
        {"a redirect to a file", "/redirect-file", ""},
        {"not JSON", "", "{\"wheelwise\": [" + good + ","},
        {"JSON with a comment", "", "{\"wheelwise\": [" + good + "] /* hi */}"},
        {"deep nesting", "", "{\"wheelwise\": " + deep + "}"},
        {"an array at the top", "", "[" + good + "]"},
        {"a text at the top", "", "\"wheelwise\""},
        {"no member for this app", "", "{\"someotherapp\": [" + good + "]}"},
        {"the member is an object", "", "{\"wheelwise\": " + good + "}"},
        {"no record left", "", "{\"wheelwise\": [1, \"x\", {\"appID\": \"a\"}]}"},
        {"an empty list", "", "{\"wheelwise\": []}"},
        {"an empty file", "", ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        if (c.server.empty()) {
            // The counter gives each written catalogue a folder of its own, broken0, broken1 and
            // so on, so no case reads the text of another.
            catalogue("broken" + std::to_string(n++), c.catalogue);
        } else {
            server->root().write("plain/moreapps/moreApps.json", "{\"wheelwise\": [" + good + "]}");
            settings.catalogueServer = server->url(c.server + "/plain");
        }
        // Started anew for each case, after the catalogue address has been set for it.
        start();
        ASSERT_TRUE(openAndSettle(5)) << c.what << ": neither entries nor the notice";
        EXPECT_TRUE(failedShown()) << c.what;
        EXPECT_FALSE(loadingShown()) << c.what;
        EXPECT_TRUE(panel()->entries().empty()) << c.what;
        // This static member holds the catalogue kept between openings. If it were set after a
        // failure, the next opening would use it and not fetch again.
        EXPECT_EQ(MoreApps::moreAppsJson, nullptr) << c.what << ": a failed catalogue is not kept";
    }
}

TEST_F(MoreAppsTest, BadRecordsAreSkippedAndLoggedTheRestShown) {
    const std::string host = server->url("");
    // Positions count from 1 and include the records that are skipped: "first" is 1, the one
    // without a picture 2, the repeated "first" 7, the bare text 8, null 9, the empty array 10 and
    // "second" 11.
    catalogue(
        "mixed",
        R"({"wheelwise": [)" + record("first", "/pics/a.png", host) + R"(,
        {"appID": "noimage", "androidStorePageURL": "https://s.example.org/", "trailerURL": "https://t.example.org/"},
        {"appID": 7, "imageURL": "https://i.example.org/", "androidStorePageURL": "https://s.example.org/", "trailerURL": "https://t.example.org/"},
        {"appID": "script", "imageURL": ")" +
            host +
            R"(/pics/a.png", "androidStorePageURL": "javascript:void0", "trailerURL": "https://t.example.org/"},
        {"appID": "local", "imageURL": ")" +
            host +
            R"(/pics/a.png", "androidStorePageURL": "https://s.example.org/", "trailerURL": "file:///etc/passwd"},
        {"appID": "spaced id", "imageURL": ")" +
            host +
            R"(/pics/a.png", "androidStorePageURL": "https://s.example.org/", "trailerURL": "https://t.example.org/"},
        )" + record("first", "/pics/c.png", host) +
            R"(,
        "a text", null, [],
        )" + record("second", "/pics/c.png", host) +
            "]}");
    start();
    ASSERT_TRUE(openAndSettle());
    EXPECT_FALSE(failedShown());
    // Of two records with the same id the earlier one stays, and the bad ones between do not
    // disturb the order of the rest.
    EXPECT_EQ(ids(), (std::vector<std::string>{"first", "second"}));
    for (const char* why :
         {"record 2 skipped: no \"imageURL\"", "record 3 skipped: \"appID\" is not a text",
          "record 4 skipped: \"androidStorePageURL\" is not an address",
          "record 5 skipped: \"trailerURL\" is not an address",
          "record 6 skipped: \"appID\" has characters",
          "record 7 skipped: the same \"appID\" as an earlier record",
          "record 8 skipped: not an object", "record 10 skipped: not an object"})
        EXPECT_TRUE(log.hasContaining(platform::LogLevel::Warning, why)) << why;
}

TEST_F(MoreAppsTest, APictureThatCannotBeUsedGivesThePlaceholderAndThePanelStillOpens) {
    const std::string host = server->url("");
    // The first two records are opposites: one sends plain text labelled as PNG, the other a real
    // PNG labelled as HTML. Both must fail, so neither the label nor the bytes are enough alone.
    // The wide picture has few pixels and is refused all the same.
    catalogue("pictures", R"({"wheelwise": )" +
                              records({record("text", "/type/image/png/pics/text.txt", host),
                                       record("html", "/type/text/html/pics/a.png", host),
                                       record("bomb", "/pics/bomb.png", host),
                                       record("wide", "/pics/wide.png", host),
                                       record("missing", "/pics/none.png", host),
                                       record("tofile", "/redirect-file/x.png", host),
                                       record("slow", "/slow/5/pics/a.png", host),
                                       record("good", "/pics/a.png", host)}) +
                              "}");
    start();
    ASSERT_TRUE(openAndSettle());
    // Failed pictures are counted as loaded too; otherwise one bad address would keep the panel
    // hidden for good.
    EXPECT_EQ(panel()->loadedAppCount(), 8);
    for (MoreAppsEntry* e : panel()->entries()) {
        const bool placeholder = e->image.get()->picture == FileDownloader::kPlaceholderPicture;
        // Comparing the two truth values checks both directions: every entry but "good" has the
        // placeholder, and "good" does not.
        EXPECT_EQ(placeholder, e->appId != "good") << e->appId;
    }
    EXPECT_TRUE(log.hasContaining(platform::LogLevel::Warning, "60000 x 60000"));
    EXPECT_TRUE(log.hasContaining(platform::LogLevel::Warning, "text/html, not a PNG or JPEG"));
}

TEST_F(MoreAppsTest, AtMostFourPicturesComeAtOnceAndAtMostTwentyFourRecordsAreShown) {
    const std::string host = server->url("");
    std::vector<std::string> many;
    // The delay of 0.2 seconds keeps downloads running long enough to overlap. With 24 pictures,
    // four at a time, there are six rounds, so about 1.2 seconds at the least.
    for (int i = 0; i < 30; ++i)
        many.push_back(record("app" + std::to_string(i), "/slow/0.2/pics/c.png", host));
    catalogue("many", R"({"wheelwise": )" + records(many) + "}");
    settings.totalTimeoutSeconds = 5;
    start();
    panel()->Activate();
    int most = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            // The condition is evaluated again and again while the scene runs, so it also serves
            // to sample the highest number of downloads in progress.
            most = std::max(most, FileDownloader::imagesRunning());
            return alpha() == 1.0f || failedShown();
        },
        20));
    // Equality checks both sides: the limit is never seen exceeded, and it is really reached, so
    // downloads made one after another would fail.
    EXPECT_EQ(most, FileDownloader::kMaxParallelImages);
    EXPECT_EQ(panel()->entries().size(), 24u);
    EXPECT_TRUE(
        log.hasContaining(platform::LogLevel::Warning, "records 25 to 30: more than 24 records"));
}

TEST_F(MoreAppsTest, StoreAndTrailerOpenOnlyAfterAPassedGate) {
    const std::string host = server->url("");
    catalogue("links", R"({"wheelwise": )" + records({record("app1", "/pics/a.png", host)}) + "}");
    start();
    ASSERT_TRUE(openAndSettle());
    // The entry is read again after the gate has closed, so it relies on the panel keeping its
    // entries while the gate is shown.
    MoreAppsEntry* entry = panel()->entries().at(0);
    click("GrownUps/MoreApps/Panel/Box/List/Content/MoreAppsEntry/Store");
    EXPECT_TRUE(shown("Gate/AgeGate"));
    // The click leads only to the gate; the address is opened once a passing year has been typed.
    EXPECT_TRUE(opened->empty());
    typeYear("1980");
    EXPECT_EQ(*opened, (std::vector<std::string>{entry->storeURL}));
    // The gate must appear again here: having passed it for the store does not cover the trailer.
    click("GrownUps/MoreApps/Panel/Box/List/Content/MoreAppsEntry/Trailer");
    EXPECT_TRUE(shown("Gate/AgeGate"));
    typeYear("2019");  // a child's guess
    // Still only the store address from before, so the refused year opened nothing.
    EXPECT_EQ(opened->size(), 1u);
    click("GrownUps/MoreApps/Panel/Box/List/Content/MoreAppsEntry/Trailer");
    typeYear("1990");
    EXPECT_EQ(opened->back(), "https://video.example.org/watch/app1");
    EXPECT_EQ(panel()->currentTrailerURL(), "https://video.example.org/watch/app1");
}

}  // namespace
