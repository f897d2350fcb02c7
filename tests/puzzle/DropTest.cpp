// The drop test of puzzle time: a piece let go counts for the current step exactly when its
// point lies inside that step's own target shape. A table of drops around the targets, the
// world origin and the line from the origin through a target (where a ray cast from the
// piece outwards, the way the game once tested it, would have counted drops short of it).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/PuzzleFixture.h"

using puzzle_test::PuzzleFixture;
using puzzle_test::puzzleObject;
using puzzle_test::Target;

namespace {

// Step 0's place is the box [2, 4] x [1, 2]; step 1's the circle of 0.5 round the world
// origin; step 2's the box [-3.75, -2.25] x [-2.75, -1.25].
const std::vector<Target> kTargets = {{3, 1.5, 2, 1}, {0, 0, 0, 0, 0.5f}, {-3, -2, 1.5f, 1.5f}};

struct Drop {
    const char* what;
    int step;  // the step the puzzle is at (earlier steps done by right drops first)
    platform::Vec2 at;
    bool right;
    int oldRayCounted;  // 1 / 0: what an unbounded ray from `at` along `at` would say; -1: n/a
};

const Drop kDrops[] = {
    {"on the target", 0, {3, 1.5f}, true, 1},
    {"just inside its right edge", 0, {3.98f, 1.5f}, true, 1},
    {"just inside its top left corner", 0, {2.02f, 1.98f}, true, 1},
    {"just outside its right edge", 0, {4.02f, 1.5f}, false, 0},
    {"just outside its top edge", 0, {3, 2.02f}, false, 0},
    {"on a later step's target", 0, {-3, -2}, false, 0},
    {"at the world origin (the next step's place)", 0, {0, 0}, false, -1},
    {"near the origin on the line through the target", 0, {1.2f, 0.6f}, false, 1},
    {"on the same line, short of the target", 0, {1.9f, 0.95f}, false, 1},
    {"far out on the same line, past the target", 0, {12, 6}, false, 0},
    {"on nothing", 0, {5, -3}, false, 0},
    {"at the world origin, the step's own place", 1, {0, 0}, true, -1},
    {"just inside the circle", 1, {0.48f, 0}, true, 1},
    {"just outside the circle", 1, {0.52f, 0}, false, 0},
    {"on the place of the step just done", 1, {3, 1.5f}, false, 0},
    {"on the last step's place", 2, {-3.7f, -1.3f}, true, 1},
};

TEST_F(PuzzleFixture, ADropIsRightExactlyInsideItsOwnStepsTarget) {
    for (const Drop& d : kDrops) {
        SCOPED_TRACE(std::string(d.what) + " at step " + std::to_string(d.step));
        load({puzzleObject("A", kTargets, true)});
        const platform::Vec2 places[] = {{3, 1.5f}, {0, 0}, {-3, -2}};
        for (int k = 0; k < d.step; ++k) dropAt(places[k]);
        ASSERT_EQ(game->CurrentStep(), d.step);
        if (d.oldRayCounted >= 0) {
            // The fixture's lines are drawn where the old ray would have hit (or missed).
            bool hit = false;
            for (const auto& r : physics->raycastAll(d.at, d.at, 1e6f))
                hit = hit || r.collider == game->puzzleColliders()[d.step].get();
            EXPECT_EQ(hit, d.oldRayCounted == 1) << "the fixture is not what the row says";
        }
        player("Success").stop();
        player("Fail").stop();

        dropAt(d.at);
        EXPECT_EQ(game->CurrentStep(), d.step + (d.right ? 1 : 0));
        EXPECT_EQ(player("Success").isPlaying(), d.right) << "the success sound";
        EXPECT_EQ(player("Fail").isPlaying(), !d.right) << "the fail sound";
        EXPECT_EQ(boardPicture(), "A_" + std::to_string(game->CurrentStep()));
        EXPECT_EQ(object("Piece")->position().xy(), (platform::Vec2{6, -3}))
            << "back at the spawn point";
    }
}

TEST_F(PuzzleFixture, ARightDropShowsTheNextPieceAndTheLastOneTheFinishedPicture) {
    load({puzzleObject("A", kTargets, true)});
    EXPECT_EQ(game->MaxSteps(), 3);
    EXPECT_EQ(boardPicture(), "A_0");
    EXPECT_EQ(piecePicture(), "A_piece_0");
    dropAt({3, 1.5f});
    EXPECT_EQ(boardPicture(), "A_1");
    EXPECT_EQ(piecePicture(), "A_piece_1");
    EXPECT_TRUE(log.has("Puzzle step 1"));
    dropAt({0.1f, 0.1f});
    dropAt({-3, -2});
    EXPECT_EQ(game->CurrentStep(), 3);
    EXPECT_EQ(boardPicture(), "A_3") << "the finished picture";
    EXPECT_FALSE(shown("Piece"));
    EXPECT_TRUE(log.has("Puzzle complete!"));
    EXPECT_TRUE(player("Success").isPlaying());
}

// The piece as a finger moves it: picked up it shows the step's held picture (or keeps its
// own where the step has none), follows the finger at the offset it was touched at, and is
// tested where the finger let go.
TEST_F(PuzzleFixture, TheFingerDragsThePieceOntoItsPlace) {
    load({puzzleObject("A", kTargets, true, {{"multiPieceSprites", R"(["A_held_0", "", ""])"}})});
    ASSERT_NE(game->currentPuzzle(), nullptr);
    // The screen is 1280 x 720 and shows 10 units of height: 72 pixels a unit, the origin in
    // the middle. The piece waits at (6, -3): (1072, 576) from the top left.
    auto screen = [](float x, float y) { return platform::Vec2{640 + 72 * x, 360 - 72 * y}; };
    h->input().pushPointerDown(screen(6.3f, -2.8f));  // a little off the piece's middle
    frames(1);
    EXPECT_EQ(piecePicture(), "A_held_0");
    for (int i = 1; i <= 10; ++i) {
        const float f = static_cast<float>(i) / 10;
        h->input().pushPointerMove(screen(6.3f + (3.2f - 6.3f) * f, -2.8f + (1.7f + 2.8f) * f));
        frames(1);
    }
    EXPECT_NEAR(object("Piece")->position().x, 2.9f, 0.01f) << "it keeps the finger's offset";
    EXPECT_NEAR(object("Piece")->position().y, 1.5f, 0.01f);
    h->input().pushPointerUp(screen(3.2f, 1.7f));
    frames(1);
    EXPECT_EQ(game->CurrentStep(), 1) << "let go over its place";
    EXPECT_EQ(piecePicture(), "A_piece_1");
    EXPECT_EQ(object("Piece")->position().xy(), (platform::Vec2{6, -3}));

    // Step 1 has no held picture: the piece keeps its own while it is held.
    h->input().pushPointerDown(screen(6, -3));
    frames(1);
    EXPECT_EQ(piecePicture(), "A_piece_1");
    h->input().pushPointerMove(screen(5, -3));
    frames(1);
    h->input().pushPointerUp(screen(5, -3));
    frames(1);
    EXPECT_EQ(game->CurrentStep(), 1) << "let go on nothing";
    EXPECT_TRUE(player("Fail").isPlaying());
    EXPECT_EQ(object("Piece")->position().xy(), (platform::Vec2{6, -3}));
}

}  // namespace
