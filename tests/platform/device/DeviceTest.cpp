/*
 * Checks what the platform reports about the device: language, quality level, memory, year and the
 * request to quit. Language detection is tested as a plain function of four locale strings, while
 * the other facts go through process-wide overrides that a test sets, reads back and resets. As
 * that state outlives a single test, the fixture clears it after each one, so the tests can run in
 * any order.
 */
#include <gtest/gtest.h>

#include "platform/Device.h"
#include "platform/Log.h"
#include "support/Headless.h"

using platform::Device;
using platform::LocaleEnvironment;

namespace {

// Device facts are process-wide: every test leaves them as it found them.
class DeviceFacts : public ::testing::Test {
protected:
    // GoogleTest runs this even when an assertion in the test has failed, so an override cannot
    // leak into the next test.
    void TearDown() override { Device::resetOverrides(); }
};

struct LocaleCase {
    // The braces in the table fill this in the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
    LocaleEnvironment env;
    const char* expected;
};

TEST_F(DeviceFacts, LanguageFromTheLocaleVariables) {
    // The answer is the two-letter part before any territory, encoding or modifier, in lower case,
    // so "DE_de" gives "de". The first locale variable that is not empty decides, and if it is C
    // or POSIX the result is empty even with LANGUAGE set: in the row with LC_ALL "C", neither
    // "fr" nor "en_US" is used.
    const LocaleCase cases[] = {
        {{"", "", "", "fr_FR.UTF-8"}, "fr"},
        {{"", "", "", "C"}, ""},
        {{"", "", "", "pt_BR"}, "pt"},
        {{"", "", "", "es"}, "es"},
        {{"", "", "", "en_US@euro"}, "en"},
        {{"", "", "", "DE_de"}, "de"},
        {{"", "", "", "C.UTF-8"}, ""},
        {{"", "", "", "POSIX"}, ""},
        {{"", "", "", "fil_PH"}, ""},  // not a two-letter code
        {{"", "", "", ""}, ""},
        {{"", "es_ES.UTF-8", "de_DE", "fr_FR"}, "es"},  // LC_ALL first
        {{"", "", "de_DE", "fr_FR"}, "de"},             // then LC_MESSAGES
        {{"it:en", "", "", "fr_FR.UTF-8"}, "it"},       // LANGUAGE wins over the locale
        {{":pt_PT:en", "", "", "fr_FR"}, "pt"},         // empty entries are skipped
        {{"fr", "C", "", "en_US"}, ""},                 // a C locale means no translation at all
        {{"fr", "", "", ""}, "fr"},
    };
    for (const LocaleCase& c : cases)
        EXPECT_EQ(Device::languageFromEnvironment(c.env), c.expected)
            << "LANGUAGE=" << c.env.language << " LC_ALL=" << c.env.lcAll
            << " LC_MESSAGES=" << c.env.lcMessages << " LANG=" << c.env.lang;
}

TEST_F(DeviceFacts, LanguageOverrideAndEnglishNames) {
    Device::setLanguageOverride("fr");
    EXPECT_EQ(Device::language(), "fr");
    EXPECT_EQ(Device::languageName(Device::language()), "French");
    EXPECT_EQ(Device::languageName("es"), "Spanish");
    EXPECT_EQ(Device::languageName("pt"), "Portuguese");
    EXPECT_EQ(Device::languageName("de"), "German");
    EXPECT_EQ(Device::languageName(""), "Unknown");
    EXPECT_EQ(Device::languageName("xx"), "Unknown");
    Device::resetOverrides();
    // What the process environment holds differs between machines, so the expected value is worked
    // out from it here and not written down.
    EXPECT_EQ(Device::language(),
              Device::languageFromEnvironment(LocaleEnvironment::fromProcess()));
}

TEST_F(DeviceFacts, QualityLevelsAreClampedAndLogged) {
    EXPECT_EQ(Device::qualityLevelCount(), 3);
    EXPECT_EQ(Device::qualityLevel(), 2);
    EXPECT_EQ(Device::qualityLevelName(Device::qualityLevel()), "High");
    Device::setQualityLevel(0);
    EXPECT_EQ(Device::qualityLevel(), 0);
    EXPECT_EQ(Device::qualityLevelName(0), "Low");
    // The capture starts after the valid change to level 0, so its count covers the two
    // out-of-range calls: 7 becomes 2, -1 becomes 0, and each logs one line.
    platform::LogCapture log;
    Device::setQualityLevel(7);
    EXPECT_EQ(Device::qualityLevel(), 2);
    Device::setQualityLevel(-1);
    EXPECT_EQ(Device::qualityLevel(), 0);
    EXPECT_EQ(log.lines().size(), 2u);
    // Looking up a name does not clamp as setting a level does: 3 is one past the last level and
    // gives an empty name.
    EXPECT_EQ(Device::qualityLevelName(3), "");
    Device::resetOverrides();
    EXPECT_EQ(Device::qualityLevel(), 2);
}

TEST_F(DeviceFacts, MemoryAndYearComeFromTheMachineUnlessOverridden) {
    // The real values depend on the machine, so only lower bounds can be checked before the
    // overrides are set.
    EXPECT_GT(Device::systemMemoryMB(), 0);
    EXPECT_GE(Device::currentYear(), 2024);
    Device::setSystemMemoryOverride(599);
    Device::setYearOverride(2031);
    EXPECT_EQ(Device::systemMemoryMB(), 599);
    EXPECT_EQ(Device::currentYear(), 2031);
}

TEST_F(DeviceFacts, QuittingEndsTheRunAtTheEndOfTheFrame) {
    testing_support::HeadlessEngine h;
    EXPECT_FALSE(h->quitRequested());
    // Quitting raises a flag on the engine and returns; no frame is run here, so only the request
    // itself is checked.
    Device::quit(*h);
    EXPECT_TRUE(h->quitRequested());
}

}  // namespace
