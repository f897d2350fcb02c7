// The puzzle scene's controller: the scene's one `instance`, its buttons, and the ways a
// controller or a remote plays without touch.
//
// LoadPuzzle(i) rests every puzzle button's animation ("Normal"), highlights button i
// ("Highlighted"), scrolls it into the buttons' scroll area and presses it, so
// GameManager::ChangePuzzle(i) runs exactly as for a tap. With `loadFirstPuzzle` set, the
// first-puzzle sequence does that for puzzle 0 one frame after the scene starts.
//
// PuzzlePieceToPosition(i) moves `puzzlePiece` to point i of the position list of the
// current puzzle index (1 to 4 pick lists 1 to 4, anything else list 0), wrapping below 0 to
// the last point and past the end to the first, with the fail sound as its move sound; asking
// for the point it is at does nothing. Nothing in the game raises the current puzzle index
// from 0.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Sequence.h"

namespace platform {
class UIButton;
class UIScrollArea;
}  // namespace platform

namespace wheelwise {

class SceneControllerPuzzleTime : public platform::Component {
public:
    // The controller of the loaded puzzle scene (empty once its scene is gone).
    static platform::Ref<SceneControllerPuzzleTime> instance;

    std::vector<platform::Ref<platform::UIButton>> buttonPuzzles;  // by puzzle index
    platform::Ref<platform::UIButton> buttonBack, buttonReset;
    platform::Ref<platform::UIScrollArea> scrollRectContent;  // the puzzle buttons' area
    platform::Ref<platform::Object> puzzlePiece;
    std::vector<platform::Vec2> puzzlePositions0, puzzlePositions1, puzzlePositions2,
        puzzlePositions3, puzzlePositions4;
    bool loadFirstPuzzle = false;  // start the first-puzzle sequence when the scene starts

    void LoadPuzzle(int index);
    void PuzzlePieceToPosition(int index);
    // The first-puzzle sequence: one frame, then LoadPuzzle(0).
    void LoadFirstPuzzle();

    [[nodiscard]] int puzzlePieceIndex() const noexcept { return puzzlePieceIndex_; }
    // The step the controller's player is at: 0 after every LoadPuzzle.
    [[nodiscard]] int currentPuzzleStep() const noexcept { return currentPuzzleStep_; }

    void awake() override { instance = this; }
    void start() override;

private:
    [[nodiscard]] const std::vector<platform::Vec2>& positions() const;
    platform::Sequence firstPuzzle();

    int currentPuzzleIndex_ = 0;
    int puzzlePieceIndex_ = 0;
    int currentPuzzleStep_ = 0;
};

}  // namespace wheelwise
