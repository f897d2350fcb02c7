// The end of a puzzle: the finished picture at once, the puzzle-complete panel 5 s later for
// 2 s, and over those 7 s the puzzle buttons and the start-over do nothing; afterwards both
// work again.
#include <gtest/gtest.h>

#include <vector>

#include "puzzle/PuzzleFixture.h"

using puzzle_test::kOne;
using puzzle_test::kTwo;
using puzzle_test::PuzzleFixture;
using puzzle_test::puzzleObject;
using puzzle_test::Target;

namespace {

class Completion : public PuzzleFixture {
protected:
    void finishA() {
        load({puzzleObject("A", kTwo, true), puzzleObject("C", kOne, false)});
        dropAt({3, 1.5f});
        dropAt({-3, -2});
        ASSERT_EQ(game->CurrentStep(), 2);
    }
};

TEST_F(Completion, ThePanelShowsFiveSecondsAfterTheLastPieceForTwoSeconds) {
    finishA();
    EXPECT_EQ(boardPicture(), "A_2");
    EXPECT_FALSE(shown("Piece"));
    EXPECT_FALSE(game->canContinue);
    EXPECT_FALSE(shown("Complete"));
    runFor(4.95);
    EXPECT_FALSE(shown("Complete"));
    runFor(0.1);
    EXPECT_TRUE(shown("Complete"));
    runFor(1.9);
    EXPECT_TRUE(shown("Complete"));
    EXPECT_FALSE(game->canContinue);
    runFor(0.1);
    EXPECT_FALSE(shown("Complete"));
    EXPECT_TRUE(game->canContinue);
    EXPECT_EQ(boardPicture(), "A_2") << "the finished picture stays until the child moves on";
}

TEST_F(Completion, SwitchingAndStartingOverDoNothingForTheSevenSeconds) {
    finishA();
    for (double wait : {1.0, 4.5, 0.6}) {  // before the panel, and while it shows (at 6.1 s)
        runFor(wait);
        SCOPED_TRACE(h->clock().time());
        game->ResetPuzzle();
        game->ChangePuzzle(1);
        EXPECT_EQ(&game->currentPuzzle()->object(), object("A"));
        EXPECT_EQ(game->CurrentStep(), 2);
        EXPECT_EQ(boardPicture(), "A_2");
        EXPECT_FALSE(shown("Piece"));
    }
    EXPECT_EQ(clipsStarted("click"), 0);
    runFor(1.0);  // past the 7 s
    game->ResetPuzzle();
    EXPECT_EQ(game->CurrentStep(), 0);
    EXPECT_EQ(boardPicture(), "A_0");
    EXPECT_EQ(piecePicture(), "A_piece_0");
    EXPECT_TRUE(shown("Piece"));
    EXPECT_TRUE(player("Fail").isPlaying()) << "the start-over's sound";
    game->ChangePuzzle(1);
    EXPECT_EQ(&game->currentPuzzle()->object(), object("C"));
    EXPECT_EQ(clipsStarted("click"), 1);
}

// A puzzle without a panel ends with the finished picture and never refuses the buttons.
TEST_F(PuzzleFixture, WithoutAPanelTheButtonsWorkAtOnce) {
    load({puzzleObject("C", kOne, true), puzzleObject("A", kTwo, false)});
    game->puzzleCompleteCanvas = {};
    dropAt({0, 3});
    EXPECT_EQ(boardPicture(), "C_1");
    EXPECT_TRUE(game->canContinue);
    game->ChangePuzzle(1);
    EXPECT_EQ(&game->currentPuzzle()->object(), object("A"));
    EXPECT_TRUE(shown("Piece"));
}

// The game switched off in the middle of the wait does not leave the buttons refused.
TEST_F(Completion, SwitchingTheGameOffEndsTheWait) {
    finishA();
    runFor(5.5);
    ASSERT_TRUE(shown("Complete"));
    object("Game")->setActive(false);
    EXPECT_TRUE(game->canContinue);
    EXPECT_FALSE(shown("Complete"));
}

}  // namespace
