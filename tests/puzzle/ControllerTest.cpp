// Playing puzzle time with a controller: LoadPuzzle presses a puzzle button as a tap would
// (and marks it), the first-puzzle sequence does that for puzzle 0 a frame after the start,
// and PuzzlePieceToPosition steps the piece through the current puzzle's places.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Animator.h"
#include "puzzle/PuzzleFixture.h"
#include "puzzle/SceneControllerPuzzleTime.h"

using puzzle_test::kOne;
using puzzle_test::kTwo;
using puzzle_test::PuzzleFixture;
using puzzle_test::puzzleObject;
using puzzle_test::Target;

namespace {

// Builds on the puzzle fixture a scene with two puzzle buttons and a SceneControllerPuzzleTime
// that refers to them. Each test calls open() first, then drives the controller and reads the
// outcome from the game, the button animators, the log and the sound history.
class Controller : public PuzzleFixture {
protected:
    // Writes the button animation before loading the scene that names it, then loads two puzzles,
    // A on show and C hidden. `firstPuzzle` becomes the controller's loadFirstPuzzle field.
    void open(bool firstPuzzle) {
        // A button's animation: "Highlighted" pops it, "Normal" rests it.
        h.content().write("Animations/Button.json", R"({
            "parameters": [{"name": "Normal", "type": "trigger"}, {"name": "Highlighted", "type": "trigger"}],
            "clips": {"pop": {"length": 0.4, "tracks": [{"property": "scale", "keys": [[0, 1], [0.2, 1.2], [0.4, 1]]}]}},
            "states": [{"name": "Rest"}, {"name": "Pop", "clip": "pop"}],
            "transitions": [{"from": "Any", "to": "Pop", "conditions": [{"parameter": "Highlighted"}]},
                            {"from": "Any", "to": "Rest", "conditions": [{"parameter": "Normal"}]}]})");
        // Button i hands i to ChangePuzzle, so B0 stands for A and B1 for C. That order has to
        // match the puzzle list and buttonPuzzles below.
        std::string buttons;
        for (int i = 0; i < 2; ++i)
            buttons += std::string(i ? ", " : "") + R"({"name": "B)" + std::to_string(i) +
                       R"(", "components": [{"class": "UIRect"}, {"class": "UIImage"},
                {"class": "UIButton", "onClick": [{"target": "@Game", "class": "GameManager",
                                                   "call": "ChangePuzzle", "arg": )" +
                       std::to_string(i) + R"(}]},
                {"class": "Animator", "controller": "Animations/Button.json"}]})";
        // The sound fields repeat load()'s default and are spelled out only because the extra
        // objects come after them. The extra text starts with a comma because it is appended to
        // the scene's object list.
        load({puzzleObject("A", kTwo, true), puzzleObject("C", kOne, false)},
             R"("audioSuccess": ["Audio/ok.wav"], "audioFail": ["Audio/no.wav"])",
             R"(, {"name": "Canvas", "components": [{"class": "Canvas"}], "children": [)" +
                 buttons + R"(]},
                {"name": "Controller", "components": [{"class": "SceneControllerPuzzleTime",
                   "buttonPuzzles": ["@Canvas/B0", "@Canvas/B1"], "puzzlePiece": "@Piece",
                   "puzzlePositions0": [[3, 1.5], [-3, -2], [6, -3]],
                   "puzzlePositions1": [[0, 3]], "loadFirstPuzzle": )" +
                 (firstPuzzle ? "true" : "false") + "}]}");
        controller = object("Controller")->getComponent<wheelwise::SceneControllerPuzzleTime>();
        ASSERT_NE(controller, nullptr);
    }
    // Valid only after open() and for i of 0 or 1, as the lookup is not checked for null.
    platform::Animator& anim(int i) {
        return *object("Canvas/B" + std::to_string(i))->getComponent<platform::Animator>();
    }
    wheelwise::SceneControllerPuzzleTime* controller = nullptr;
};

TEST_F(Controller, LoadPuzzlePressesTheButtonAndMarksIt) {
    open(false);
    // Moves A on to step 1, so that step 0 further down shows that coming back to A starts it
    // over.
    dropAt({3, 1.5f});
    controller->LoadPuzzle(1);
    // The animators get a frame to act on the triggers before their states are read.
    frames(1);
    EXPECT_EQ(&game->currentPuzzle()->object(), object("C"));
    EXPECT_TRUE(anim(1).isInState("Pop"));
    EXPECT_TRUE(anim(0).isInState("Rest"));
    EXPECT_EQ(clipsStarted("click"), 1);
    controller->LoadPuzzle(0);
    frames(1);
    EXPECT_EQ(&game->currentPuzzle()->object(), object("A"));
    EXPECT_EQ(game->CurrentStep(), 0);
    EXPECT_TRUE(anim(0).isInState("Pop"));
    EXPECT_TRUE(anim(1).isInState("Rest"));
    // Only indices 0 and 1 have a button, so 2 is logged and A stays on show.
    controller->LoadPuzzle(2);
    EXPECT_TRUE(log.has("Puzzle time: there is no puzzle button 2"));
    EXPECT_EQ(&game->currentPuzzle()->object(), object("A"));
}

TEST_F(Controller, TheFirstPuzzleSequenceLoadsPuzzleZeroAFrameAfterTheStart) {
    open(true);
    dropAt({3, 1.5f});  // in the first frame, before the sequence's turn
    ASSERT_EQ(game->CurrentStep(), 1);
    // Had the sequence not run, the step would still be 1 from the drop above.
    frames(2);
    EXPECT_EQ(game->CurrentStep(), 0) << "puzzle 0 from its start";
    EXPECT_TRUE(anim(0).isInState("Pop"));
    EXPECT_EQ(clipsStarted("click"), 1);
}

TEST_F(Controller, PuzzlePieceToPositionStepsThroughThePlacesAndWraps) {
    open(false);
    struct Move {
        int asked;
        int landed;  // the index it lands on
        bool moves;
    };
    // Rows build on each other, since the index carries over. Out-of-range requests don't wrap by
    // remainder: -1 lands on the last place, 2, while 3 and 7 both land on 0, though 7 modulo 3
    // would be 1.
    const Move moves[] = {{1, 1, true},  {1, 1, false}, {-1, 2, true}, {3, 0, true},
                          {0, 0, false}, {2, 2, true},  {7, 0, true}};
    // Must equal puzzlePositions0 in open(), the list for puzzle A, which is on show.
    const platform::Vec2 places[] = {{3, 1.5f}, {-3, -2}, {6, -3}};
    int sounds = 0;
    for (const Move& m : moves) {
        SCOPED_TRACE("asked for " + std::to_string(m.asked));
        // (9, 9) is none of the places, so a piece left alone can be told from one put back where
        // it was.
        object("Piece")->setPosition(platform::Vec2{9, 9});
        controller->PuzzlePieceToPosition(m.asked);
        EXPECT_EQ(controller->puzzlePieceIndex(), m.landed);
        // The history keeps earlier starts, so the expected count adds up over the rows, reaching
        // 5 at the end.
        if (m.moves) ++sounds;
        EXPECT_EQ(clipsStarted("no"), sounds) << "a move plays the move sound";
        EXPECT_EQ(object("Piece")->position().xy(),
                  m.moves ? places[m.landed] : (platform::Vec2{9, 9}));
    }
}

}  // namespace
