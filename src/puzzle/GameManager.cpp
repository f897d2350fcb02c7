/*
 * Runs a puzzle as one step counter, currentStep_, that indexes the current puzzle's pictures,
 * lines and drop targets alike. start and ChangePuzzle pick a puzzle through playable, then call
 * begin, which resets the counter, and GetPuzzleObj, which shows the puzzle and collects its
 * targets. A drop enters at EndPointCheck; a right one moves the counter on, and NextStep either
 * prepares the next piece or hands over to PuzzleComplete. While the completion sequence waits,
 * canContinue makes ChangePuzzle and ResetPuzzle return at once.
 */
#include "puzzle/GameManager.h"

#include <cmath>
#include <cstddef>

#include "dialogue/NewTextBoxMessage.h"
#include "frontend/StartButton.h"
#include "platform/BoxCollider2D.h"
#include "platform/Collider2D.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "puzzle/Puzzle.h"
#include "puzzle/PuzzleTimeFX.h"

namespace wheelwise {

platform::Ref<GameManager> GameManager::instance;

WHEELWISE_REGISTER(GameManager) {
    f.field("puzzleObj", &GameManager::puzzleObj);
    f.field("pieceObj", &GameManager::pieceObj);
    f.field("puzzles", &GameManager::puzzles);
    f.field("startButtonScript", &GameManager::startButtonScript);
    f.field("puzzleCompleteCanvas", &GameManager::puzzleCompleteCanvas);
    f.field("canContinue", &GameManager::canContinue);
    f.op("ChangePuzzle", &GameManager::ChangePuzzle);
    f.op("ResetPuzzle", &GameManager::ResetPuzzle);
    f.op("MultiPieceCheck", &GameManager::MultiPieceCheck);
    f.op("SpriteReset", &GameManager::SpriteReset);
    f.op("EndPointCheck", &GameManager::EndPointCheck);
    f.op("TextBoxCall", &GameManager::TextBoxCall);
    f.op("IncrementStep", &GameManager::IncrementStep);
    f.op("NextStep", &GameManager::NextStep);
    f.op("PuzzleComplete", &GameManager::PuzzleComplete);
    f.op("GetPuzzleObj", &GameManager::GetPuzzleObj);
}

namespace {

// Entry `i` of a list from scene data, or nullptr when `i` is outside it.
template <class T>
const T* entry(const std::vector<T>& list, int i) {
    // The pointer leads into the list itself, so it is good only until the list changes. For a
    // list of 3, indexes 0 to 2 give an entry; -1 and 3 give nullptr.
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)]
                                                               : nullptr;
}

}  // namespace

Puzzle* GameManager::playable(platform::Object* o) const {
    if (!o) return nullptr;
    auto* p = o->getComponent<Puzzle>();
    if (!p) {
        platform::Log::warning("Puzzle time: '" + o->name() + "' has no Puzzle; left out");
        return nullptr;
    }
    if (const std::string why = p->problem(); !why.empty()) {
        platform::Log::warning("Puzzle time: puzzle '" + o->name() + "' left out: " + why);
        return nullptr;
    }
    return p;
}

void GameManager::start() {
    if (platform::Object* piece = pieceObj.get()) {
        // The spawn point is wherever the scene placed the piece, so it has to be read before the
        // first drag moves it.
        puzzlePieceSpawn_ = piece->position().xy();
        pieceObjSprite_ = piece->getComponent<platform::SpriteRenderer>();
        pieceObjColl_ = piece->getComponent<platform::BoxCollider2D>();
    } else {
        platform::Log::warning("Puzzle time: no piece to drag (pieceObj is empty)");
    }
    Puzzle* first = playable(puzzleObj.get());
    // The puzzle the scene opens on cannot be played: the first one of the list that can.
    for (std::size_t i = 0; !first && i < puzzles.size(); ++i) {
        // The opening puzzle was already refused above; trying it again would only log the same
        // warning twice.
        if (puzzles[i].get() == puzzleObj.get()) continue;
        first = playable(puzzles[i].get());
    }
    if (!first) {
        platform::Log::warning("Puzzle time: no puzzle can be played");
        setPieceShown(false);
        return;
    }
    // Only the puzzle on show is out: a scene that leaves others on does not stack them.
    for (const auto& other : puzzles)
        if (platform::Object* o = other.get(); o && o != &first->object()) o->setActive(false);
    // puzzleObj need not be in the puzzles list, so the loop above may have missed it.
    if (platform::Object* shown = puzzleObj.get(); shown && shown != &first->object())
        shown->setActive(false);
    // begin goes first: GetPuzzleObj reads the puzzle and step it sets, and measures the touch
    // area from the piece picture it shows.
    begin(first);
    GetPuzzleObj();
}

void GameManager::onDisable() {
    // The completion wait ends with this object: the buttons must not stay refused.
    if (isSequenceRunning("Complete")) {
        stopSequence("Complete");
        canContinue = true;
        // The panel may already be up if the sequence was stopped in its second wait.
        if (platform::Object* panel = puzzleCompleteCanvas.get()) panel->setActive(false);
    }
}

// Leaves the puzzle's own picture and the touch area to the caller: GetPuzzleObj does both for a
// new puzzle, ResetPuzzle does them itself.
void GameManager::begin(Puzzle* p) {
    currentPuzzle_ = p;
    currentStep_ = 0;
    maxSteps_ = p->steps();
    // front() needs a non-empty list; playable guarantees it, because Puzzle::problem refuses a
    // puzzle without pieces.
    showPiece(p->piecesSprites.front());
    setPieceShown(true);
}

void GameManager::showPicture(int step) {
    Puzzle* p = currentPuzzle_.get();
    platform::SpriteRenderer* sprite = puzzleObjSprite_.get();
    if (!p || !sprite) return;
    if (const std::string* picture = entry(p->puzzleSprites, step)) sprite->picture = *picture;
}

void GameManager::showPiece(const std::string& picture) {
    if (platform::SpriteRenderer* sprite = pieceObjSprite_.get()) sprite->picture = picture;
}

void GameManager::setPieceShown(bool shown) {
    if (platform::Object* piece = pieceObj.get()) piece->setActive(shown);
}

// Measures the picture the piece has now, so call it after showPiece, never before.
void GameManager::fitTouchArea() {
    platform::SpriteRenderer* sprite = pieceObjSprite_.get();
    platform::BoxCollider2D* area = pieceObjColl_.get();
    if (!sprite || !area) return;
    platform::Vec2 min, max;
    if (!sprite->worldBounds(min, max)) {
        platform::Log::warning("Puzzle time: the piece's picture '" + sprite->picture +
                               "' has no size; its touch area stays as it is");
        return;
    }
    // The box is in the piece's own units: the picture's world size without the piece's scale.
    const platform::Vec2 scale = sprite->object().localScale();
    // The absolute value keeps a mirrored piece from getting a negative box, and a scale near zero
    // counts as 1 to avoid dividing by it.
    const float sx = std::abs(scale.x) > 1e-6f ? std::abs(scale.x) : 1.0f;
    const float sy = std::abs(scale.y) > 1e-6f ? std::abs(scale.y) : 1.0f;
    // A picture 2 by 1 world units on a piece scaled 0.5 gives a box of 16 by 8 in the piece's
    // units, which is 8 by 4 in the world.
    area->setSize({4 * (max.x - min.x) / sx, 4 * (max.y - min.y) / sy});
}

void GameManager::GetPuzzleObj() {
    Puzzle* p = currentPuzzle_.get();
    if (!p) return;
    platform::Object& shown = p->object();
    puzzleObj = &shown;
    shown.setActive(true);
    fitTouchArea();
    puzzleObjSprite_ = shown.getComponent<platform::SpriteRenderer>();
    if (!puzzleObjSprite_.get())
        platform::Log::warning("Puzzle time: puzzle '" + shown.name() + "' has no picture");
    showPicture(currentStep_);
    // Without the clear, the former puzzle's targets would keep the low indexes and step 0 would
    // be tested against an old place.
    puzzleColliders_.clear();
    for (platform::Collider2D* target : p->targets()) {
        target->setEnabled(true);
        puzzleColliders_.emplace_back(target);
    }
    platform::Log::info("Puzzle targets: " + std::to_string(puzzleColliders_.size()));
}

void GameManager::ChangePuzzle(int puzzleIndex) {
    if (!canContinue) return;
    // The click comes before the checks below, so a press that finds no playable puzzle still
    // makes this call.
    if (StartButton* click = startButtonScript.get()) click->ButtonPressSound(false);
    const platform::Ref<platform::Object>* slot = entry(puzzles, puzzleIndex);
    if (!slot) {
        platform::Log::warning("Puzzle time: there is no puzzle " + std::to_string(puzzleIndex));
        return;
    }
    // Checked before anything is switched off, so a refused puzzle leaves the one on show at its
    // present step.
    Puzzle* next = playable(slot->get());
    if (!next) return;
    // When the chosen puzzle is the one already on show, GetPuzzleObj switches it on again and it
    // restarts at step 0.
    if (platform::Object* shown = puzzleObj.get()) shown->setActive(false);
    begin(next);
    GetPuzzleObj();
}

void GameManager::ResetPuzzle() {
    if (!canContinue) return;
    if (PuzzleTimeFX* fx = PuzzleTimeFX::instance.get()) fx->PlayRandomFail();
    Puzzle* p = currentPuzzle_.get();
    if (!p) return;
    platform::Log::info("Puzzle started over");
    // The puzzle stays the same, so its collected targets remain valid and GetPuzzleObj is not
    // needed.
    begin(p);
    showPicture(0);
    fitTouchArea();
    if (platform::Object* piece = pieceObj.get()) piece->setPosition(puzzlePieceSpawn_);
}

// Changes the picture only: the touch area keeps the size fitted to the step's own piece while the
// held picture shows.
void GameManager::MultiPieceCheck() {
    Puzzle* p = currentPuzzle_.get();
    if (!p) return;
    if (const std::string* held = entry(p->multiPieceSprites, currentStep_); held && !held->empty())
        showPiece(*held);
}

void GameManager::SpriteReset() {
    Puzzle* p = currentPuzzle_.get();
    if (!p) return;
    if (const std::string* own = entry(p->piecesSprites, currentStep_)) showPiece(*own);
}

void GameManager::EndPointCheck() {
    Puzzle* p = currentPuzzle_.get();
    platform::Object* piece = pieceObj.get();
    // After the last step the counter equals maxSteps_, so a further drop ends here without any
    // sound.
    if (!p || !piece || currentStep_ >= maxSteps_) return;
    // Right when the piece's point lies inside this step's own target shape: a drop on
    // another step's place, or anywhere else, is wrong.
    const platform::Ref<platform::Collider2D>* slot = entry(puzzleColliders_, currentStep_);
    platform::Collider2D* target = slot ? slot->get() : nullptr;
    if (!target)
        platform::Log::warning("Puzzle time: step " + std::to_string(currentStep_) +
                               " has no drop target");
    // A missing target counts as a wrong drop.
    const bool right = target && target->overlapPoint(piece->position().xy());
    if (right) {
        // The order matters: the line belongs to the step just done, the pictures to the one
        // after. A right drop in step 0 says textBoxes[0], then shows puzzleSprites[1] and
        // piecesSprites[1].
        TextBoxCall();
        IncrementStep();
        NextStep();
    }
    // Uses the stored result, since the counter may have moved on and a new test would use the
    // next step's target.
    if (PuzzleTimeFX* fx = PuzzleTimeFX::instance.get()) {
        if (right) {
            fx->PlayRandomSuccess();
        } else {
            fx->PlayRandomFail();
        }
    }
}

void GameManager::TextBoxCall() {
    Puzzle* p = currentPuzzle_.get();
    if (!p) return;
    const platform::Ref<NewTextBoxMessage>* line = entry(p->textBoxes, currentStep_);
    if (NewTextBoxMessage* m = line ? line->get() : nullptr) {
        m->StartTextBox();
    } else {
        platform::Log::info("Puzzle time: step " + std::to_string(currentStep_) +
                            " has no line to say");
    }
}

void GameManager::IncrementStep() {
    ++currentStep_;
    platform::Log::info("Puzzle step " + std::to_string(currentStep_));
}

void GameManager::NextStep() {
    Puzzle* p = currentPuzzle_.get();
    if (!p) return;
    // With 3 pieces, right drops bring the counter to 1 and 2, which go on, then to 3, which
    // completes the puzzle.
    if (currentStep_ >= maxSteps_) {
        PuzzleComplete();
        return;
    }
    showPicture(currentStep_);
    if (const std::string* own = entry(p->piecesSprites, currentStep_)) showPiece(*own);
    fitTouchArea();
}

void GameManager::PuzzleComplete() {
    // Without a panel no wait starts, so canContinue stays true and another puzzle can be chosen
    // at once.
    if (puzzleCompleteCanvas.get()) {
        stopSequence("Complete");
        startSequence("Complete", completion());
    }
    platform::Log::info("Puzzle complete!");
    setPieceShown(false);
    // The counter is now the number of pieces, the index of the extra, finished picture:
    // puzzleSprites[3] for 3 pieces.
    showPicture(currentStep_);
}

platform::Sequence GameManager::completion() {
    canContinue = false;
    co_await platform::seconds(kPanelDelay);
    // The panel is looked up again after each wait, as it may have gone in the meantime.
    if (platform::Object* panel = puzzleCompleteCanvas.get()) panel->setActive(true);
    platform::Log::info("Puzzle complete panel shown");
    co_await platform::seconds(kPanelSeconds);
    // Set outside the panel test, so the buttons come back even if the panel is gone.
    canContinue = true;
    if (platform::Object* panel = puzzleCompleteCanvas.get()) panel->setActive(false);
    platform::Log::info("Puzzle complete panel hidden");
}

}  // namespace wheelwise
