// The grown-ups' corner's settings from project.json: good values are taken, bad ones are
// logged and leave the default, and no address the game would refuse gets in.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "parental/ParentalSettings.h"
#include "platform/Log.h"
#include "platform/ProjectSettings.h"
#include "support/Headless.h"

namespace {

using wheelwise::ParentalSettings;

// The expected defaults are read from a default-constructed object, so changing most of them needs
// no change here; the https maker site and the refusal of http are the two that are pinned.
TEST(ParentalSettings, TakesGoodValuesAndKeepsTheDefaultForBadOnes) {
    const ParentalSettings defaults;
    EXPECT_EQ(defaults.makerSite.rfind("https://", 0), 0u);
    EXPECT_FALSE(defaults.allowHttp);

    // The maker site may use http here because the same section sets allowHttp to true.
    ParentalSettings good = ParentalSettings::fromSection(nlohmann::json::parse(R"({
        "passingAge": 21, "cutoffYear": 1920, "verifyDelay": 1.5, "connectTimeout": 2,
        "totalTimeout": 9, "allowHttp": true, "makerSite": "http://127.0.0.1:8000/",
        "catalogueServer": "https://cdn.example.org", "socialPage": "https://social.example.org/us",
        "certifierPage": "https://seal.example.org/wheelwise"})"));
    EXPECT_EQ(good.passingAge, 21);
    EXPECT_EQ(good.cutoffYear, 1920);
    EXPECT_FLOAT_EQ(good.verifyDelay, 1.5f);
    EXPECT_DOUBLE_EQ(good.connectTimeoutSeconds, 2);
    EXPECT_DOUBLE_EQ(good.totalTimeoutSeconds, 9);
    EXPECT_TRUE(good.allowHttp);
    EXPECT_EQ(good.makerSite, "http://127.0.0.1:8000");  // joined to paths starting with '/'
    EXPECT_EQ(good.catalogueServer, "https://cdn.example.org");

    // Capturing starts only after the good section was read, so the lines counted below belong to
    // the bad one.
    platform::LogCapture log;
    // The faults are of three kinds: a wrong type, such as "18" or 7; a number out of range, such
    // as 99999 or -1; and an address with a refused scheme. As the number 1 is not taken for true,
    // allowHttp stays false, and the http maker site is refused in turn.
    ParentalSettings bad = ParentalSettings::fromSection(nlohmann::json::parse(R"({
        "passingAge": "18", "cutoffYear": 99999, "verifyDelay": -1, "connectTimeout": 0,
        "totalTimeout": "long", "allowHttp": 1, "makerSite": "http://www.example.org",
        "catalogueServer": "file:///etc", "socialPage": "javascript:x", "certifierPage": 7})"));
    EXPECT_EQ(bad.passingAge, defaults.passingAge);
    EXPECT_EQ(bad.cutoffYear, defaults.cutoffYear);
    EXPECT_FLOAT_EQ(bad.verifyDelay, defaults.verifyDelay);
    EXPECT_DOUBLE_EQ(bad.connectTimeoutSeconds, defaults.connectTimeoutSeconds);
    EXPECT_DOUBLE_EQ(bad.totalTimeoutSeconds, defaults.totalTimeoutSeconds);
    EXPECT_FALSE(bad.allowHttp);
    EXPECT_EQ(bad.makerSite, defaults.makerSite);  // http, and http is not allowed
    EXPECT_EQ(bad.catalogueServer, defaults.catalogueServer);
    EXPECT_EQ(bad.socialPage, defaults.socialPage);
    EXPECT_EQ(bad.certifierPage, defaults.certifierPage);
    // Ten bad values give ten lines, so each is reported once and a bad one does not stop the
    // reading of the others.
    EXPECT_EQ(log.lines().size(), 10u);
    EXPECT_TRUE(log.hasContaining(platform::LogLevel::Error,
                                  "project.json parental.catalogueServer: not an https address"));

    // A null section, in place of an object, yields the defaults.
    EXPECT_EQ(ParentalSettings::fromSection(nlohmann::json()).passingAge, defaults.passingAge);
}

TEST(ParentalSettings, TheShippedProjectFileWritesEveryDefaultOut) {
    // So a packager sees in content/project.json what there is to change.
    platform::ProjectSettings project;
    std::string error;
    ASSERT_TRUE(project.load(testing_support::projectContentDir(), error)) << error;
    // This is a reference, so the project object has to outlive its use.
    const nlohmann::json& section = project.section("parental");
    // A setting added to the project file changes this count, which is a reminder to compare the
    // new field below as well.
    EXPECT_EQ(section.size(), 10u);
    platform::LogCapture log;
    const ParentalSettings shipped = ParentalSettings::fromSection(section);
    // No logged line means that each shipped value was accepted. Without this check a refused
    // value would fall back to its default and still pass the comparisons below.
    EXPECT_TRUE(log.lines().empty());
    const ParentalSettings d;
    EXPECT_EQ(shipped.passingAge, d.passingAge);
    EXPECT_EQ(shipped.cutoffYear, d.cutoffYear);
    EXPECT_FLOAT_EQ(shipped.verifyDelay, d.verifyDelay);
    EXPECT_EQ(shipped.makerSite, d.makerSite);
    EXPECT_EQ(shipped.certifierPage, d.certifierPage);
    EXPECT_EQ(shipped.socialPage, d.socialPage);
    EXPECT_EQ(shipped.catalogueServer, d.catalogueServer);
    EXPECT_DOUBLE_EQ(shipped.connectTimeoutSeconds, d.connectTimeoutSeconds);
    EXPECT_DOUBLE_EQ(shipped.totalTimeoutSeconds, d.totalTimeoutSeconds);
    EXPECT_EQ(shipped.allowHttp, d.allowHttp);
}

}  // namespace
