/*
 * Checks that a site's star is earned by a job total of exactly 17, kept as a flag in the profile
 * and saved once when new. Loading the scene makes the display act on the profile in
 * Game::current, so each test sets totals and flags first, then loads, then looks at the stars and
 * counts the saves in the log.
 */
#include <string>

#include "FrontendFixture.h"
#include "platform/BackgroundWriter.h"
#include "progress/Game.h"
#include "progress/SaveLoad.h"

using frontend_test::FrontendFixture;
using wheelwise::Game;
using wheelwise::SaveLoad;

namespace {

class MenuStarDisplayTest : public FrontendFixture {
protected:
    void loadBoard() {
        // Emptied before the load, so that saves() counts only what this visit to the board wrote.
        log.clear();
        load("Board", R"({"objects": [
            {"name": "Star1", "active": false}, {"name": "Star2", "active": false},
            {"name": "Star3", "active": false}, {"name": "Star4", "active": false},
            {"name": "Stars", "components": [{"class": "MenuStarDisplay", "site1Star": "@Star1",
              "site2Star": "@Star2", "site3Star": "@Star3", "site4Star": "@Star4"}]}]})");
    }
    [[nodiscard]] int saves() const {
        platform::BackgroundWriter::flush();  // the log line comes once the save has landed
        int n = 0;
        for (const auto& l : log.lines())
            if (l.text.rfind("Game saved to ", 0) == 0) ++n;
        return n;
    }
};

TEST_F(MenuStarDisplayTest, SeventeenJobsEarnTheStarWhichIsSavedOnceAndThenStays) {
    // This reference points into the game that is replaced further down, so the later checks go
    // through Game::current again.
    Game::Profile& p = Game::current->userA;
    p.lvl1Total = 17;
    loadBoard();
    EXPECT_TRUE(shown("Star1"));
    EXPECT_TRUE(p.star1);
    EXPECT_EQ(saves(), 1);
    for (const char* other : {"Star2", "Star3", "Star4"}) EXPECT_FALSE(shown(other)) << other;

    // What the file holds is the earned star.
    Game::current = std::make_shared<Game>();
    // The new game has no star of its own, so the flag checked next can only come from the file.
    SaveLoad::Load();
    EXPECT_TRUE(Game::current->userA.star1);
    EXPECT_EQ(Game::current->userA.lvl1Total, 17);

    // The next visit shows it from the flag alone, even with a total that changed, and saves
    // nothing.
    Game::current->userA.lvl1Total = 12;
    loadBoard();
    EXPECT_TRUE(shown("Star1"));
    EXPECT_EQ(saves(), 0);
}

TEST_F(MenuStarDisplayTest, OnlyATotalOfExactlySeventeenCounts) {
    const struct {
        int total;
        bool star;
    } cases[] = {{0, false}, {16, false}, {17, true}, {18, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        // A new profile each time: the star earned at 17 would otherwise still be set when 18 is
        // tried.
        Game::current = std::make_shared<Game>();
        Game::current->userA.lvl3Total = c.total;
        loadBoard();
        EXPECT_EQ(shown("Star3"), c.star);
        EXPECT_EQ(Game::current->userA.star3, c.star);
        EXPECT_EQ(saves(), c.star ? 1 : 0);
        EXPECT_FALSE(shown("Star1"));
    }
}

TEST_F(MenuStarDisplayTest, TwoStarsEarnedTogetherAreEachSaved) {
    Game::current->userA.lvl2Total = 17;
    Game::current->userA.lvl4Total = 17;
    Game::current->userA.star1 = true;  // earned before
    loadBoard();
    for (const char* s : {"Star1", "Star2", "Star4"}) EXPECT_TRUE(shown(s)) << s;
    EXPECT_FALSE(shown("Star3"));
    // Two and not three: the first star was already flagged, so showing it writes nothing.
    EXPECT_EQ(saves(), 2);
}

}  // namespace
