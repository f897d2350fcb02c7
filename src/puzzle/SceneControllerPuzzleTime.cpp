/*
 * Drives puzzle choice and piece placement from code instead of touch. LoadPuzzle() updates the
 * look of the buttons and the scroll position, then clicks the chosen button, leaving the actual
 * change of puzzle to that button's own action. PuzzlePieceToPosition() works separately, on the
 * point list that positions() selects, and remembers the last point in puzzlePieceIndex_.
 */
#include "puzzle/SceneControllerPuzzleTime.h"

#include <cstddef>
#include <string>

#include "platform/Animator.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/UIButton.h"
#include "platform/UIScrollArea.h"
#include "puzzle/PuzzleTimeFX.h"

namespace wheelwise {

platform::Ref<SceneControllerPuzzleTime> SceneControllerPuzzleTime::instance;

WHEELWISE_REGISTER(SceneControllerPuzzleTime) {
    f.field("buttonPuzzles", &SceneControllerPuzzleTime::buttonPuzzles);
    f.field("buttonBack", &SceneControllerPuzzleTime::buttonBack);
    f.field("buttonReset", &SceneControllerPuzzleTime::buttonReset);
    f.field("scrollRectContent", &SceneControllerPuzzleTime::scrollRectContent);
    f.field("puzzlePiece", &SceneControllerPuzzleTime::puzzlePiece);
    f.field("puzzlePositions0", &SceneControllerPuzzleTime::puzzlePositions0);
    f.field("puzzlePositions1", &SceneControllerPuzzleTime::puzzlePositions1);
    f.field("puzzlePositions2", &SceneControllerPuzzleTime::puzzlePositions2);
    f.field("puzzlePositions3", &SceneControllerPuzzleTime::puzzlePositions3);
    f.field("puzzlePositions4", &SceneControllerPuzzleTime::puzzlePositions4);
    f.field("loadFirstPuzzle", &SceneControllerPuzzleTime::loadFirstPuzzle);
    f.op("LoadPuzzle", &SceneControllerPuzzleTime::LoadPuzzle);
    f.op("PuzzlePieceToPosition", &SceneControllerPuzzleTime::PuzzlePieceToPosition);
    f.op("LoadFirstPuzzle", &SceneControllerPuzzleTime::LoadFirstPuzzle);
}

namespace {
// Null both for an empty button reference and for a button without an animator, so callers need a
// single check.
platform::Animator* animatorOf(const platform::Ref<platform::UIButton>& button) {
    platform::UIButton* b = button.get();
    return b ? b->object().getComponent<platform::Animator>() : nullptr;
}
}  // namespace

void SceneControllerPuzzleTime::start() {
    if (loadFirstPuzzle) LoadFirstPuzzle();
}

void SceneControllerPuzzleTime::LoadFirstPuzzle() {
    // Drops a sequence that is still waiting, so two calls within a frame lead to one
    // LoadPuzzle(0), not two.
    stopSequence("FirstPuzzle");
    startSequence("FirstPuzzle", firstPuzzle());
}

platform::Sequence SceneControllerPuzzleTime::firstPuzzle() {
    co_await platform::nextFrame();
    LoadPuzzle(0);
}

void SceneControllerPuzzleTime::LoadPuzzle(int index) {
    // The negative test comes first because the cast would turn -1 into a huge unsigned number.
    if (index < 0 || static_cast<std::size_t>(index) >= buttonPuzzles.size()) {
        platform::Log::warning("Puzzle time: there is no puzzle button " + std::to_string(index));
        return;
    }
    for (const auto& b : buttonPuzzles)
        if (platform::Animator* anim = animatorOf(b)) anim->setTrigger("Normal");
    currentPuzzleStep_ = 0;
    const auto& chosen = buttonPuzzles[static_cast<std::size_t>(index)];
    if (platform::Animator* anim = animatorOf(chosen)) {
        // Highlighted wins: the rest asked of every button a moment ago is not for this one.
        anim->resetTrigger("Normal");
        anim->setTrigger("Highlighted");
    }
    // More than one button is required because the division below is by the count less one. With 5
    // buttons, index 1 gives 1 - 1/4 = 0.75; the horizontal position is kept.
    if (platform::UIScrollArea* area = scrollRectContent.get(); area && buttonPuzzles.size() > 1) {
        // The first button at the top (1), the last at the bottom (0).
        const float y =
            1.0f - static_cast<float>(index) / static_cast<float>(buttonPuzzles.size() - 1);
        area->setNormalizedPosition({area->normalizedPosition().x, y});
    }
    if (platform::UIButton* b = chosen.get()) {
        b->Click();
    } else {
        platform::Log::warning("Puzzle time: puzzle button " + std::to_string(index) + " is empty");
    }
}

// Returns a reference to the member list, so nothing is copied. Any index outside 1 to 4 falls
// back to list 0.
const std::vector<platform::Vec2>& SceneControllerPuzzleTime::positions() const {
    switch (currentPuzzleIndex_) {
        case 1:
            return puzzlePositions1;
        case 2:
            return puzzlePositions2;
        case 3:
            return puzzlePositions3;
        case 4:
            return puzzlePositions4;
        default:
            return puzzlePositions0;
    }
}

void SceneControllerPuzzleTime::PuzzlePieceToPosition(int index) {
    const std::vector<platform::Vec2>& list = positions();
    if (list.empty()) {
        platform::Log::warning("Puzzle time: no piece positions for puzzle " +
                               std::to_string(currentPuzzleIndex_));
        return;
    }
    const int count = static_cast<int>(list.size());
    // Wrapping goes to the nearest end and is not a modulo: with 4 points, -1 and -3 both give 3,
    // while 4 and 9 both give 0.
    if (index < 0) index = count - 1;
    if (index >= count) index = 0;
    // Compared after wrapping, so a request that wraps round to the current point also does
    // nothing and makes no sound.
    if (index == puzzlePieceIndex_) return;
    if (platform::Object* piece = puzzlePiece.get())
        piece->setPosition(list[static_cast<std::size_t>(index)]);
    if (PuzzleTimeFX* fx = PuzzleTimeFX::instance.get()) fx->PlayRandomFail();
    // Recorded even when there is no piece to move, so the index keeps following the requests.
    puzzlePieceIndex_ = index;
}

}  // namespace wheelwise
