// Puzzle time takes its puzzles from scene data: a puzzle whose lists disagree in length is
// logged and left out (never shown, never a crash), an index from a button outside the list
// is logged and ignored, and an empty list of sounds plays nothing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "puzzle/Puzzle.h"
#include "puzzle/PuzzleFixture.h"

using puzzle_test::kOne;
using puzzle_test::kTwo;
using puzzle_test::PuzzleFixture;
using puzzle_test::puzzleObject;
using puzzle_test::Target;

namespace {

struct Broken {
    const char* what;
    std::map<std::string, std::string> fields;
    std::vector<Target> targets;
    const char* logged;  // part of the log line that says why
};

const Broken kBroken[] = {
    {"no pieces",
     {{"piecesSprites", "[]"}, {"multiPieceSprites", "[]"}, {"textBoxes", "[]"}},
     {},
     "it has no pieces"},
    {"a held picture short", {{"multiPieceSprites", R"(["B_held_0"])"}}, kTwo, "1 held pictures"},
    {"a held picture too many",
     {{"multiPieceSprites", R"(["a", "b", "c"])"}},
     kTwo,
     "3 held pictures"},
    {"no finished picture", {{"puzzleSprites", R"(["B_0", "B_1"])"}}, kTwo, "2 pictures for 2"},
    {"a line short", {{"textBoxes", "[null]"}}, kTwo, "1 lines for 2"},
    {"a drop target short", {}, kOne, "1 drop targets for 2"},
};

// B's own lists always hold two steps; the table breaks one of them.
std::string brokenB(const Broken& b) {
    std::map<std::string, std::string> fields = {
        {"piecesSprites", R"(["B_piece_0", "B_piece_1"])"},
        {"multiPieceSprites", R"(["B_held_0", "B_held_1"])"},
        {"puzzleSprites", R"(["B_0", "B_1", "B_2"])"},
        {"textBoxes", "[null, null]"}};
    for (const auto& [k, v] : b.fields) fields[k] = v;
    return puzzleObject("B", b.targets, false, fields);
}

TEST_F(PuzzleFixture, APuzzleWhoseListsDisagreeIsLoggedAndLeftOut) {
    for (const Broken& b : kBroken) {
        SCOPED_TRACE(b.what);
        log.clear();
        load({puzzleObject("A", kTwo, true), brokenB(b)});
        ASSERT_NE(game->currentPuzzle(), nullptr);
        game->ChangePuzzle(1);
        EXPECT_TRUE(log.hasContaining(platform::LogLevel::Warning, "puzzle 'B' left out"));
        EXPECT_TRUE(log.hasContaining(platform::LogLevel::Warning, b.logged));
        EXPECT_EQ(&game->currentPuzzle()->object(), object("A")) << "the puzzle on show stays";
        EXPECT_TRUE(shown("A"));
        EXPECT_FALSE(shown("B"));
        // And the game goes on: A's first piece is still to be put in.
        dropAt({3, 1.5f});
        EXPECT_EQ(game->CurrentStep(), 1);
    }
}

TEST_F(PuzzleFixture, TheSceneOpensOnTheFirstPuzzleThatCanBePlayed) {
    load({brokenB(kBroken[4]), puzzleObject("A", kTwo, true)});
    ASSERT_NE(game->currentPuzzle(), nullptr);
    EXPECT_EQ(&game->currentPuzzle()->object(), object("A"));
    EXPECT_TRUE(shown("A"));
    EXPECT_FALSE(shown("B"));
    EXPECT_EQ(boardPicture(), "A_0");
    EXPECT_EQ(piecePicture(), "A_piece_0");
    EXPECT_TRUE(shown("Piece"));
}

TEST_F(PuzzleFixture, WithNoPuzzleToPlayThePieceHidesAndNothingBreaks) {
    load({brokenB(kBroken[0])});
    EXPECT_EQ(game->currentPuzzle(), nullptr);
    EXPECT_FALSE(shown("Piece"));
    EXPECT_TRUE(log.has("Puzzle time: no puzzle can be played"));
    game->EndPointCheck();
    game->MultiPieceCheck();
    game->SpriteReset();
    game->NextStep();
    game->TextBoxCall();
    game->ResetPuzzle();
    game->ChangePuzzle(0);
    game->ChangePuzzle(7);
    frames(2);
    EXPECT_EQ(game->currentPuzzle(), nullptr);
}

TEST_F(PuzzleFixture, APuzzleIndexOutsideTheListIsLoggedAndIgnored) {
    load({puzzleObject("A", kTwo, true), puzzleObject("C", kOne, false)});
    dropAt({3, 1.5f});
    for (int index : {-1, 2, 40}) {
        SCOPED_TRACE(index);
        game->ChangePuzzle(index);
        EXPECT_TRUE(log.has("Puzzle time: there is no puzzle " + std::to_string(index)));
        EXPECT_EQ(&game->currentPuzzle()->object(), object("A"));
        EXPECT_EQ(game->CurrentStep(), 1) << "the puzzle on show is not started over";
    }
    game->ChangePuzzle(1);
    EXPECT_EQ(&game->currentPuzzle()->object(), object("C"));
    EXPECT_EQ(game->MaxSteps(), 1);
    EXPECT_EQ(game->CurrentStep(), 0);
    EXPECT_FALSE(shown("A"));
    EXPECT_TRUE(shown("C"));
    EXPECT_EQ(game->puzzleColliders().size(), 1u);
    EXPECT_EQ(clipsStarted("click"), 4) << "each press clicks";
}

// A step whose line is missing (an empty entry) is done without a line.
TEST_F(PuzzleFixture, AStepWithoutALineIsDoneQuietly) {
    load({puzzleObject("A", kTwo, true)});
    dropAt({3, 1.5f});
    EXPECT_EQ(game->CurrentStep(), 1);
    EXPECT_TRUE(log.has("Puzzle time: step 0 has no line to say"));
}

TEST_F(PuzzleFixture, EmptySoundListsPlayNothing) {
    load({puzzleObject("A", kTwo, true)}, R"("audioSuccess": [], "audioFail": [null])");
    dropAt({5, -3});    // wrong
    dropAt({3, 1.5f});  // right
    game->ResetPuzzle();
    frames(1);
    EXPECT_FALSE(player("Success").isPlaying());
    EXPECT_FALSE(player("Fail").isPlaying());
    EXPECT_EQ(clipsStarted("ok") + clipsStarted("no"), 0);
    EXPECT_EQ(log.count("PuzzleTimeFX on 'FX': no success sound to play"), 1) << "logged once";
    EXPECT_EQ(log.count("PuzzleTimeFX on 'FX': no fail sound to play"), 1);
    EXPECT_EQ(game->CurrentStep(), 0) << "the start-over still works";
}

}  // namespace
