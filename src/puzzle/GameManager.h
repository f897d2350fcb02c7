// Puzzle time's game: the puzzle on show, its current step and the one draggable piece.
//
// The child drags the piece of the current step from its spawn point onto its place in the
// picture. Let go, the piece's point (its position) is tested against the step's drop target:
// inside it the step's line is said, the success sound plays, the picture shows one more part
// and the next piece waits at the spawn point; anywhere else (on nothing, on another step's
// place, outside the target by a hair) the fail sound plays. Either way the piece goes back to
// its spawn point. After the last step the finished picture shows and the piece hides; 5 s
// later the puzzle-complete panel shows for 2 s. Over those 7 s the puzzle buttons and the
// start-over button do nothing (canContinue is false).
//
// Scene data is input: an index out of its list is logged and skipped, and a puzzle whose
// lists disagree in length (Puzzle::problem) is logged and never shown. Without a usable
// puzzle the piece hides and every operation does nothing.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Sequence.h"

namespace platform {
class BoxCollider2D;
class Collider2D;
class SpriteRenderer;
}  // namespace platform

namespace wheelwise {

class Puzzle;
class StartButton;

class GameManager : public platform::Component {
public:
    // The game of the loaded puzzle scene (empty once its scene is gone).
    static platform::Ref<GameManager> instance;

    // The five puzzles, by their index in `puzzles`.
    static constexpr int DUMP_TRUCK = 0;
    static constexpr int GARBAGE_TRUCK = 1;
    static constexpr int BULLDOZER_TRUCK = 2;
    static constexpr int HELICOPTER = 3;
    static constexpr int FIRE_TRUCK = 4;

    // Game time from the last right drop to the panel, and how long the panel shows.
    static constexpr float kPanelDelay = 5;
    static constexpr float kPanelSeconds = 2;

    platform::Ref<platform::Object> puzzleObj;  // the puzzle shown at start, then the one on show
    platform::Ref<platform::Object> pieceObj;   // DraggableObject, a sprite, a box touch area
    std::vector<platform::Ref<platform::Object>> puzzles;
    platform::Ref<StartButton> startButtonScript;          // only its click sound is used
    platform::Ref<platform::Object> puzzleCompleteCanvas;  // may be empty
    bool canContinue = true;

    // A puzzle button: shows puzzle `puzzleIndex` from its first step (with a click).
    void ChangePuzzle(int puzzleIndex);
    // The start-over button: the puzzle on show from its first step.
    void ResetPuzzle();
    // The piece: picked up (its held picture, if the step has one), put down (its own picture
    // again), and the drop test.
    void MultiPieceCheck();
    void SpriteReset();
    void EndPointCheck();
    // The steps of a right drop.
    void TextBoxCall();
    void IncrementStep();
    void NextStep();
    void PuzzleComplete();
    // Shows the current puzzle: its object, its picture of the current step, its targets.
    void GetPuzzleObj();

    [[nodiscard]] int CurrentStep() const noexcept { return currentStep_; }
    [[nodiscard]] int MaxSteps() const noexcept { return maxSteps_; }
    // Where the piece waits, and goes back to after every drop.
    [[nodiscard]] platform::Vec2 PieceSpawn() const noexcept { return puzzlePieceSpawn_; }
    // The puzzle on show (nullptr when none could be shown).
    [[nodiscard]] Puzzle* currentPuzzle() const noexcept { return currentPuzzle_.get(); }
    [[nodiscard]] const std::vector<platform::Ref<platform::Collider2D>>& puzzleColliders()
        const noexcept {
        return puzzleColliders_;
    }

    void awake() override { instance = this; }
    void start() override;
    void onDisable() override;

private:
    // The Puzzle of `o` when it can be played; nullptr (logged) otherwise.
    [[nodiscard]] Puzzle* playable(platform::Object* o) const;
    // Makes `p` the puzzle on show at its first step, with its first piece shown.
    void begin(Puzzle* p);
    void showPicture(int step);
    void showPiece(const std::string& picture);
    void setPieceShown(bool shown);
    // The piece's touch area: 4 times the piece picture's width and height.
    void fitTouchArea();
    platform::Sequence completion();

    platform::Ref<platform::SpriteRenderer> puzzleObjSprite_, pieceObjSprite_;
    platform::Ref<platform::BoxCollider2D> pieceObjColl_;
    platform::Ref<Puzzle> currentPuzzle_;
    platform::Vec2 puzzlePieceSpawn_{};
    std::vector<platform::Ref<platform::Collider2D>> puzzleColliders_;
    int currentStep_ = 0;
    int maxSteps_ = 0;
};

}  // namespace wheelwise
