// The title's grown-ups' corner, driven as a parent does: taps at the places docs/content.md
// gives, the gate, the parents' page and what it leads to: its links (which open at once and
// which only after the gate), the language panel, deleting the progress (held, never tapped),
// the back key, the controls behind each panel, and the size of every control.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frontend/ClearAllData.h"
#include "frontend/LanguagePopup.h"
#include "frontend/Settings.h"
#include "localization/Localizer.h"
#include "parental/AgeGate.h"
#include "parental/MoreApps.h"
#include "parental/ParentalSettings.h"
#include "platform/Canvas.h"
#include "platform/Selectable.h"
#include "platform/SettingsStore.h"
#include "platform/UIImage.h"
#include "platform/UIRect.h"
#include "platform/UIText.h"
#include "platform/UIToggle.h"
#include "progress/Game.h"
#include "progress/SaveLoad.h"
#include "support/TitleScene.h"

namespace {

using wheelwise::Localizer;

// At 1280 x 720, from the top left (docs/content.md).
constexpr float kCorner[] = {67, 67}, kSeal[] = {67, 173};
constexpr float kKeys[10][2] = {{860, 534}, {744, 186}, {860, 186}, {976, 186}, {744, 302},
                                {860, 302}, {976, 302}, {744, 418}, {860, 418}, {976, 418}};
constexpr float kCheck[] = {976, 534};
constexpr float kPageRowY[] = {267, 400, 533};
constexpr float kPageColumnX[] = {293, 640, 987};

class ParentsPageTest : public testing_support::TitleScene {
protected:
    ParentsPageTest() {
        // No network in the tests: the catalogue's server is a closed port, refused at once.
        settings.catalogueServer = "https://127.0.0.1:1";
    }
    void tapYear(const std::string& year) {
        for (char c : year) tap(kKeys[c - '0'][0], kKeys[c - '0'][1]);
        tap(kCheck[0], kCheck[1]);
        run(settings.verifyDelay + 0.1);
    }
    void openPage() {
        tap(kCorner[0], kCorner[1]);
        ASSERT_TRUE(shown("Gate/AgeGate"));
        tapYear("1980");
        ASSERT_TRUE(shown("GrownUps/ParentsPage"));
    }
    int storedLanguage() {
        platform::SettingsStore store(data.str() + "/settings.json");
        return store.getInt(wheelwise::SaveLoad::LanguageSelected, 0);
    }
    // Every control that shows is at least 130 units of the 1920 x 1080 layout across and up,
    // and wholly on the screen.
    void expectBigControls(const std::string& what) {
        int checked = 0;
        for (platform::Selectable* s : engine->findObjectsOfType<platform::Selectable>()) {
            auto* r = s->object().getComponent<platform::UIRect>();
            ASSERT_NE(r, nullptr) << s->object().path();
            const platform::UIBox box = r->screenBounds();
            const float minimum = 130.0f * r->canvas()->scaleFactor() - 0.5f;
            EXPECT_GE(box.size().x, minimum) << what << ": " << s->object().path();
            EXPECT_GE(box.size().y, minimum) << what << ": " << s->object().path();
            EXPECT_GE(box.min.x, -1.0f) << what << ": " << s->object().path();
            EXPECT_LE(box.max.x, engine->input().screenWidth() + 1.0f) << s->object().path();
            EXPECT_GE(box.min.y, -1.0f) << what << ": " << s->object().path();
            EXPECT_LE(box.max.y, engine->input().screenHeight() + 1.0f) << s->object().path();
            ++checked;
        }
        EXPECT_GT(checked, 0) << what;
    }
};

TEST_F(ParentsPageTest, TheCornerTheGateAndThePageByTapsAtTheirPlaces) {
    start();
    tap(kCorner[0], kCorner[1]);
    EXPECT_TRUE(shown("Gate/AgeGate"));
    tapYear("2012");  // a child's try: too young, the gate closes quietly
    EXPECT_FALSE(shown("Gate/AgeGate"));
    EXPECT_FALSE(shown("GrownUps/ParentsPage"));
    openPage();
    tap(147, 113);  // the page's back button
    EXPECT_FALSE(shown("GrownUps/ParentsPage"));
    EXPECT_EQ(engine->sceneName(), "Title");
}

TEST_F(ParentsPageTest, LinksOfThePageOpenAtOnceThePrivacyPolicyAndMoreAppsPagesOnlyAfterTheGate) {
    settings.makerSite = "https://www.maker.example";
    settings.socialPage = "https://social.example/maker";
    settings.certifierPage = "https://seal.example/maker";
    start();
    // The title's seal goes through the gate: a child cannot leave the game there.
    tap(kSeal[0], kSeal[1]);
    EXPECT_TRUE(shown("Gate/AgeGate"));
    tapYear("2018");
    EXPECT_TRUE(opened->empty());
    tap(kSeal[0], kSeal[1]);
    tapYear("1980");
    EXPECT_EQ(*opened, (std::vector<std::string>{"https://seal.example/maker"}));
    opened->clear();

    openPage();
    tap(813, kPageRowY[2]);  // the seal, second of the last row
    click("GrownUps/ParentsPage/Box/KeepInTouch");
    click("GrownUps/KeepInTouch/Box/Contact");
    click("GrownUps/KeepInTouch/Box/Follow");
    EXPECT_EQ(*opened, (std::vector<std::string>{"https://seal.example/maker",
                                                 "https://www.maker.example/contact-us",
                                                 "https://social.example/maker"}));
    click("GrownUps/KeepInTouch/Box/Back");
    opened->clear();

    click("GrownUps/ParentsPage/Box/Privacy");
    EXPECT_TRUE(shown("GrownUps/Privacy"));
    click("GrownUps/Privacy/Box/Web");
    EXPECT_TRUE(shown("Gate/AgeGate"));
    EXPECT_TRUE(opened->empty());
    tapYear("1970");
    EXPECT_EQ(*opened, (std::vector<std::string>{"https://www.maker.example/privacy-policy/"}));
    click("GrownUps/Privacy/Box/Back");
    EXPECT_FALSE(shown("GrownUps/Privacy"));

    click("GrownUps/ParentsPage/Box/MoreApps");
    ASSERT_TRUE(runUntil([&] { return shown("GrownUps/MoreApps/Failed"); }, 5));
    click("GrownUps/MoreApps/Failed/Box/Back");
    // The maker's own page of apps is on the catalogue panel, behind the gate again.
    get<wheelwise::MoreApps>("GrownUps/MoreApps")->Activate();
    ASSERT_TRUE(runUntil([&] { return shown("GrownUps/MoreApps/Failed"); }, 5));
    click("GrownUps/MoreApps/Failed/Box/Back");
    get<wheelwise::Settings>("GrownUps")->OpenAgeGateMoreApps();
    tapYear("1999");
    EXPECT_EQ(opened->back(), "https://www.maker.example/moreapps/google.html");
}

TEST_F(ParentsPageTest, ChoosingALanguageSwitchesAndStoresItOnceAndTheSameOneNothing) {
    start();
    Localizer* localizer = Localizer::instance.get();
    ASSERT_NE(localizer, nullptr);
    localizer->CurrentLanguage(Localizer::SupportedLanguage::English);
    int changes = 0;
    localizer->addLanguageChangedListener([&] { ++changes; });
    openPage();
    const std::string popup = "GrownUps/Language";
    // Opened and closed a few times: the handlers are there once.
    for (int i = 0; i < 3; ++i) {
        tap(kPageColumnX[0], kPageRowY[0]);
        ASSERT_TRUE(shown(popup));
        EXPECT_TRUE(get<platform::UIToggle>(popup + "/Box/English")->isOn);
        click(popup + "/Box/Back");
        EXPECT_FALSE(shown(popup));
    }
    tap(kPageColumnX[0], kPageRowY[0]);
    tap(640, 353);  // Français
    EXPECT_EQ(localizer->CurrentLanguage(), Localizer::SupportedLanguage::French);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(storedLanguage(), 2);
    EXPECT_TRUE(get<platform::UIToggle>(popup + "/Box/French")->isOn);
    EXPECT_FALSE(get<platform::UIToggle>(popup + "/Box/English")->isOn);
    // The page's own words are French now.
    EXPECT_EQ(get<platform::UIText>("GrownUps/ParentsPage/Box/Heading")->text, "Espace parents");
    EXPECT_EQ(get<platform::UIText>("GrownUps/ParentsPage/Box/Delete/Label")->text,
              "Effacer la progression");
    // The chosen one again: it stays chosen, nothing changes, nothing is stored.
    std::filesystem::remove(data.path() / "settings.json");
    tap(640, 353);
    EXPECT_TRUE(get<platform::UIToggle>(popup + "/Box/French")->isOn);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(std::filesystem::exists(data.path() / "settings.json"));
    tap(640, 467);  // Español
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(storedLanguage(), 3);
}

TEST_F(ParentsPageTest, DeletingTheProgressNeedsAHoldNotTapsAndLeavesNoStarsAndTheDumpTruck) {
    start();
    wheelwise::SaveLoad::Load();
    wheelwise::Game::Profile& p = wheelwise::Game::current->userA;
    p.star1 = p.star2 = true;
    p.lvl1Total = p.lvl2Total = 17;
    p.dtLvl1 = 4;
    p.school.bz = 2;
    p.currentVehicle = 7;
    wheelwise::SaveLoad::Save();
    platform::SettingsStore(data.str() + "/settings.json").setInt("LanguageSelected", 4);

    openPage();
    tap(kPageColumnX[1], kPageRowY[0]);  // delete
    const std::string confirm = "GrownUps/DeleteConfirm";
    ASSERT_TRUE(shown(confirm));
    const float hold[] = {473, 473};
    // A child's taps, fast and many, on the red button: nothing goes.
    for (int i = 0; i < 12; ++i) tap(hold[0], hold[1]);
    EXPECT_EQ(wheelwise::Game::current->userA.lvl1Total, 17);
    // Held, then let go too early: the bar empties again.
    engine->input().pushPointerDown({hold[0], hold[1]});
    run(1.5);
    auto* clear = get<wheelwise::ClearAllData>("GrownUps/ParentsPage/Box/Delete");
    EXPECT_GT(clear->heldFor(), 1.0f);
    engine->input().pushPointerUp({hold[0], hold[1]});
    run(0.1);
    EXPECT_EQ(clear->heldFor(), 0.0f);
    EXPECT_EQ(wheelwise::Game::current->userA.lvl1Total, 17);
    // Held for the whole three seconds: deleted.
    engine->input().pushPointerDown({hold[0], hold[1]});
    run(3.1);
    engine->input().pushPointerUp({hold[0], hold[1]});
    run(0.1);
    EXPECT_EQ(wheelwise::Game::current->userA, wheelwise::Game::Profile{});
    EXPECT_FALSE(shown(confirm));
    EXPECT_EQ(get<platform::UIText>("GrownUps/ParentsPage/Box/Delete/Label")->text,
              Localizer::Localize("zv_parentspage_savedeleted"));
    EXPECT_EQ(storedLanguage(), 4);  // the language is kept
    // On disk too; and the job board shows no star and the dump truck.
    wheelwise::Game::current->userA.star1 = true;
    wheelwise::SaveLoad::Load();
    EXPECT_EQ(wheelwise::Game::current->userA, wheelwise::Game::Profile{});
    ASSERT_TRUE(engine->loadSceneNow("Job Board")) << engine->lastError();
    run(1.0);
    for (int n = 1; n <= 4; ++n)
        EXPECT_FALSE(shown("Canvas/Sites/Level" + std::to_string(n) + "/Star")) << n;
    EXPECT_EQ(get<platform::UIImage>("Canvas/Sites/Vehicle/Picture")->picture,
              "Pictures/UI/vehicle_dumptruck.png");
}

TEST_F(ParentsPageTest, KeepTheProgressAndTheBackKeyCancelTheConfirmation) {
    start();
    wheelwise::SaveLoad::Load();
    wheelwise::Game::current->userA.lvl1Total = 5;
    openPage();
    for (bool byBackKey : {false, true}) {
        click("GrownUps/ParentsPage/Box/Delete");
        ASSERT_TRUE(shown("GrownUps/DeleteConfirm"));
        if (byBackKey)
            key(platform::Key::Escape);
        else
            click("GrownUps/DeleteConfirm/Box/Keep");
        EXPECT_FALSE(shown("GrownUps/DeleteConfirm"));
        EXPECT_TRUE(shown("GrownUps/ParentsPage"));
    }
    EXPECT_EQ(wheelwise::Game::current->userA.lvl1Total, 5);
}

TEST_F(ParentsPageTest, TheBackKeyClosesTheTopmostThingFirstAndQuitsLast) {
    start();
    openPage();
    click("GrownUps/ParentsPage/Box/Credits");
    EXPECT_TRUE(shown("GrownUps/Credits"));
    key(platform::Key::Escape);  // the page and its panels go together; the credits end
    EXPECT_FALSE(shown("GrownUps/Credits"));
    EXPECT_FALSE(shown("GrownUps/ParentsPage"));

    openPage();
    click("GrownUps/ParentsPage/Box/Language");
    get<wheelwise::Settings>("GrownUps")->OpenAgeGateMoreApps();
    ASSERT_TRUE(shown("Gate/AgeGate"));
    key(platform::Key::Escape);
    EXPECT_FALSE(shown("Gate/AgeGate"));
    EXPECT_TRUE(shown("GrownUps/Language"));
    key(platform::Key::Escape);
    EXPECT_FALSE(shown("GrownUps/Language"));
    EXPECT_TRUE(shown("GrownUps/ParentsPage"));
    click("GrownUps/ParentsPage/Box/MoreApps");
    EXPECT_TRUE(get<wheelwise::MoreApps>("GrownUps/MoreApps")->isOpen());
    key(platform::Key::Escape);
    EXPECT_FALSE(get<wheelwise::MoreApps>("GrownUps/MoreApps")->isOpen());
    EXPECT_TRUE(shown("GrownUps/ParentsPage"));
    key(platform::Key::Escape);
    EXPECT_FALSE(shown("GrownUps/ParentsPage"));
    EXPECT_FALSE(engine->quitRequested());
    key(platform::Key::Escape);
    EXPECT_TRUE(engine->quitRequested());
}

TEST_F(ParentsPageTest, ThePanelsShutTheControlsBehindThemUntilTheyClose) {
    start();
    auto* startButton = get<platform::Selectable>("Canvas/Start");
    openPage();
    EXPECT_FALSE(startButton->isInteractable());
    auto* language = get<platform::Selectable>("GrownUps/ParentsPage/Box/Language");
    EXPECT_TRUE(language->isInteractable());
    click("GrownUps/ParentsPage/Box/Feedback");
    EXPECT_FALSE(language->isInteractable());
    click("GrownUps/Feedback/Box/Back");
    EXPECT_TRUE(language->isInteractable());
    click("GrownUps/ParentsPage/Box/Back");
    EXPECT_TRUE(startButton->isInteractable());
    key(platform::Key::Enter);  // the start button has the keys again
    run(1.5);
    EXPECT_EQ(engine->sceneName(), "Job Board");
}

TEST_F(ParentsPageTest, EveryControlOfTheCornerIsBigEnoughOnEveryScreen) {
    const std::vector<std::pair<int, int>> sizes = {{1280, 720}, {2400, 1080}, {1024, 768}};
    for (const auto& [w, h] : sizes) {
        start("Title", w, h);
        const std::string at = std::to_string(w) + "x" + std::to_string(h);
        expectBigControls(at + " title");
        click("Canvas/ParentsCorner");
        expectBigControls(at + " gate");
        get<wheelwise::AgeGate>("Gate/AgeGate")->Deactivate();
        get<wheelwise::Settings>("GrownUps")->Open();
        run(0.1);
        expectBigControls(at + " parents' page");
        for (const char* panel :
             {"Language", "KeepInTouch", "DeleteConfirm", "Feedback", "Privacy", "Credits"}) {
            find(std::string("GrownUps/") + panel)->setActive(true);
            run(0.1);
            expectBigControls(at + " " + panel);
            find(std::string("GrownUps/") + panel)->setActive(false);
        }
    }
}

}  // namespace
