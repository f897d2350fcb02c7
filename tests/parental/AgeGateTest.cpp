// The birth-year gate of the title, on its own number pad: the year rule at its edges, the
// pad's limits, closing (the close key, the back key, during the pause), and each caller
// getting the pass it asked for.
#include <gtest/gtest.h>

#include "frontend/Settings.h"
#include "parental/AgeGate.h"
#include "platform/Selectable.h"
#include "platform/UIText.h"
#include "support/TitleScene.h"

namespace {

using wheelwise::AgeGate;

class AgeGateTest : public testing_support::TitleScene {
protected:
    AgeGate* gate() { return get<AgeGate>("Gate/AgeGate"); }
    void openForParentsPage() {
        click("Canvas/ParentsCorner");
        ASSERT_TRUE(shown("Gate/AgeGate"));
    }
};

TEST_F(AgeGateTest, TheYearsAtTheEdgesOfTheRule) {
    struct Rule {
        int passingAge, cutoffYear;
        std::vector<std::pair<const char*, bool>> years;
    };
    // The device's year is 2025 (TitleScene::kYear).
    const Rule rules[] = {
        {18,
         1900,
         {{"2007", true},
          {"2008", false},
          {"1900", true},
          {"1899", false},
          {"1980", true},
          {"2025", false},
          {"198", false},
          {"7", false},
          {"0000", false},
          {"9999", false}}},
        {21, 1950, {{"2004", true}, {"2005", false}, {"1950", true}, {"1949", false}}},
    };
    for (const Rule& rule : rules) {
        settings.passingAge = rule.passingAge;
        settings.cutoffYear = rule.cutoffYear;
        start();
        for (const auto& [year, passes] : rule.years) {
            openForParentsPage();
            typeYear(year);
            EXPECT_FALSE(shown("Gate/AgeGate")) << year;
            EXPECT_EQ(shown("GrownUps/ParentsPage"), passes) << year << " with " << rule.passingAge;
            get<wheelwise::Settings>("GrownUps")->Close();
        }
    }
}

TEST_F(AgeGateTest, TheFifthDigitAndDigitsDuringThePauseAreIgnored) {
    start();
    openForParentsPage();
    for (const char* k : {"1", "9", "8", "0", "5", "7"})
        click(std::string("Gate/AgeGate/Box/Key") + k);
    EXPECT_EQ(gate()->typed(), "1980");
    EXPECT_EQ(get<platform::UIText>("Gate/AgeGate/Box/Year/Digits")->text, "1980");
    click("Gate/AgeGate/Box/Check");
    EXPECT_TRUE(gate()->isCheckingAge());
    // A child hammering the pad while it waits changes nothing.
    for (const char* k : {"2", "0", "2", "0"}) click(std::string("Gate/AgeGate/Box/Key") + k);
    click("Gate/AgeGate/Box/Check");
    EXPECT_EQ(gate()->typed(), "1980");
    run(settings.verifyDelay + 0.1);
    EXPECT_TRUE(shown("GrownUps/ParentsPage"));
    EXPECT_FALSE(gate()->isCheckingAge());
    // What is not one digit is no key.
    get<wheelwise::Settings>("GrownUps")->Close();
    openForParentsPage();
    for (const char* bad : {"12", "a", "", "-"}) gate()->AppendNumber(bad);
    EXPECT_EQ(gate()->typed(), "");
}

TEST_F(AgeGateTest, TheCheckKeyWithNothingTypedDoesNothing) {
    start();
    openForParentsPage();
    click("Gate/AgeGate/Box/Check");
    EXPECT_FALSE(gate()->isCheckingAge());
    run(1.0);
    EXPECT_TRUE(shown("Gate/AgeGate"));
    EXPECT_FALSE(shown("GrownUps/ParentsPage"));
}

TEST_F(AgeGateTest, TheBackKeyAndTheCloseKeyCloseItAndRunTheCloseAction) {
    start();
    int closed = 0, passed = 0;
    for (bool byBackKey : {true, false}) {
        gate()->Activate([&] { ++passed; }, {}, [&] { ++closed; });
        click("Gate/AgeGate/Box/Key1");
        if (byBackKey)
            key(platform::Key::Escape);
        else
            click("Gate/AgeGate/Box/Back");
        EXPECT_FALSE(shown("Gate/AgeGate"));
        EXPECT_FALSE(engine->quitRequested());  // the back key closed the gate, nothing more
    }
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(passed, 0);
}

TEST_F(AgeGateTest, ClosedDuringThePauseItNeitherPassesNorStaysLocked) {
    start();
    int passed = 0;
    gate()->Activate([&] { ++passed; }, {}, {});
    for (const char* k : {"1", "9", "8", "0"}) click(std::string("Gate/AgeGate/Box/Key") + k);
    click("Gate/AgeGate/Box/Check");
    run(settings.verifyDelay / 2);
    key(platform::Key::Escape);
    run(settings.verifyDelay * 2);
    EXPECT_EQ(passed, 0);
    EXPECT_FALSE(shown("GrownUps/ParentsPage"));
    // Opened again: clean and unlocked.
    openForParentsPage();
    EXPECT_FALSE(gate()->isCheckingAge());
    EXPECT_EQ(gate()->typed(), "");
    typeYear("1980");
    EXPECT_TRUE(shown("GrownUps/ParentsPage"));
    EXPECT_EQ(passed, 0);
}

TEST_F(AgeGateTest, EachCallerGetsThePassItAskedFor) {
    start();
    int catalogue = 0, failed = 0;
    // The parents' page used the gate first ...
    openForParentsPage();
    typeYear("1980");
    ASSERT_TRUE(shown("GrownUps/ParentsPage"));
    get<wheelwise::Settings>("GrownUps")->Close();
    // ... then a catalogue entry: its pass runs its own action, the page stays shut.
    gate()->Activate([&] { ++catalogue; }, [&] { ++failed; }, {});
    EXPECT_FALSE(gate()->isSettings);
    typeYear("1980");
    EXPECT_EQ(catalogue, 1);
    EXPECT_FALSE(shown("GrownUps/ParentsPage"));
    // ... and the parents' corner again: the page opens, the old action does not run.
    openForParentsPage();
    EXPECT_TRUE(gate()->isSettings);
    typeYear("1985");
    EXPECT_TRUE(shown("GrownUps/ParentsPage"));
    EXPECT_EQ(catalogue, 1);
    // A refusal runs the refusing caller's action only, and shows nothing.
    get<wheelwise::Settings>("GrownUps")->Close();
    gate()->Activate([&] { ++catalogue; }, [&] { ++failed; }, {});
    typeYear("2020");
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(catalogue, 1);
    EXPECT_TRUE(opened->empty());
}

TEST_F(AgeGateTest, KeysBehindTheGateCannotBeUsedAndTheDigitsAreNeverLogged) {
    start();
    auto* startButton = get<platform::Selectable>("Canvas/Start");
    ASSERT_TRUE(startButton->isInteractable());
    openForParentsPage();
    EXPECT_FALSE(startButton->isInteractable());
    EXPECT_FALSE(get<platform::Selectable>("Canvas/ParentsCorner")->isInteractable());
    // Enter on a control behind the gate, then arrows all round: the focus stays on the pad.
    for (platform::Key k : {platform::Key::Left, platform::Key::Up, platform::Key::Right,
                            platform::Key::Down, platform::Key::Enter})
        key(k);
    run(1.0);
    EXPECT_EQ(engine->sceneName(), "Title");
    EXPECT_TRUE(shown("Gate/AgeGate"));
    EXPECT_LE(gate()->typed().size(), 1u);  // Enter pressed a key of the pad, at most
    click("Gate/AgeGate/Box/Back");
    openForParentsPage();
    typeYear("1975");
    EXPECT_TRUE(shown("GrownUps/ParentsPage"));
    for (const platform::LogLine& line : log.lines())
        EXPECT_EQ(line.text.find("1975"), std::string::npos) << line.text;
    get<wheelwise::Settings>("GrownUps")->Close();
    run(0.1);
    EXPECT_TRUE(startButton->isInteractable());
}

}  // namespace
