/*
 * Turns the submit and arrow inputs into pick-up, hop and drop of the puzzle piece, and keeps a UI
 * rectangle laid over it. submit() starts and ends a hold; while holding_ is set, move() hops the
 * piece between the points that spots() gathers. The puzzle and step noted at pick-up let
 * lateUpdate() notice that the game has changed under a hold and end it. follow() runs after that
 * check, so the rectangle matches where the piece ended up, and it passes the focus on once the
 * piece is hidden.
 */
#include "puzzle/PuzzlePieceFocus.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "frontend/StartButton.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Collider2D.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "platform/UIButton.h"
#include "platform/UIRect.h"
#include "platform/UISystem.h"
#include "puzzle/DraggableObject.h"
#include "puzzle/GameManager.h"
#include "puzzle/Puzzle.h"
#include "puzzle/SceneControllerPuzzleTime.h"

namespace wheelwise {

WHEELWISE_REGISTER(PuzzlePieceFocus) {
    platform::describeSelectable(f);
    f.field("piece", &PuzzlePieceFocus::piece);
    f.field("margin", &PuzzlePieceFocus::margin);
}

namespace {

void clickSound(GameManager& game) {
    if (StartButton* click = game.startButtonScript.get()) click->ButtonPressSound(false);
}

// Y grows upwards. Down leaves the switch for the final return, so the function yields a vector
// for any enum value.
platform::Vec2 unitVector(platform::MoveDirection dir) {
    switch (dir) {
        case platform::MoveDirection::Left:
            return {-1, 0};
        case platform::MoveDirection::Right:
            return {1, 0};
        case platform::MoveDirection::Up:
            return {0, 1};
        case platform::MoveDirection::Down:
            break;
    }
    return {0, -1};
}

}  // namespace

void PuzzlePieceFocus::start() {
    camera_ = platform::Camera::main(engine());
    rect_ = object().getComponent<platform::UIRect>();
    if (platform::UIRect* r = rect_.get()) {
        // Placed from the canvas's bottom left corner, in canvas units.
        r->anchorMin = r->anchorMax = {0, 0};
        // With a centred pivot, follow() can write the middle of the piece as the position and its
        // whole extent as the size.
        r->pivot = {0.5f, 0.5f};
    } else {
        platform::Log::warning("PuzzlePieceFocus: no UIRect; the piece cannot take the focus");
    }
    if (!piece.get()) platform::Log::warning("PuzzlePieceFocus: no piece to hold");
    follow();
}

void PuzzlePieceFocus::submit() {
    DraggableObject* p = piece.get();
    if (!p || p->dragging()) return;  // a finger has it
    if (!holding_) {
        pickUp();
        return;
    }
    // Cleared before the drop: a right drop moves the step on, and with holding_ still set
    // lateUpdate() would take that for an interrupted hold and call letGo().
    holding_ = false;
    p->drop();
}

// Does nothing when no puzzle is open or its steps are used up, such as step 6 of 6. holding_ then
// stays false, so the arrows go on moving the focus.
void PuzzlePieceFocus::pickUp() {
    GameManager* game = GameManager::instance.get();
    DraggableObject* p = piece.get();
    if (!game || !p || !game->currentPuzzle() || game->CurrentStep() >= game->MaxSteps()) return;
    holding_ = true;
    heldPuzzle_ = game->currentPuzzle();
    heldStep_ = game->CurrentStep();
    p->pickUp();
    clickSound(*game);
}

void PuzzlePieceFocus::letGo() {
    // Goes off ahead of the null checks, so the hold ends even when the game or the piece is gone.
    holding_ = false;
    GameManager* game = GameManager::instance.get();
    DraggableObject* p = piece.get();
    if (!game || !p) return;
    game->SpriteReset();
    p->object().setPosition(game->PieceSpawn());
}

void PuzzlePieceFocus::spots(std::vector<platform::Vec2>& out) const {
    out.clear();
    const GameManager* game = GameManager::instance.get();
    if (!game) return;
    const auto& places = game->puzzleColliders();
    // The smaller of the two counts keeps the index inside the list. With 6 steps, 5 colliders and
    // step 3 current, places 3 and 4 are offered, then the spawn point.
    const int end = std::min(game->MaxSteps(), static_cast<int>(places.size()));
    for (int k = game->CurrentStep(); k < end; ++k)
        if (const platform::Collider2D* c = places[static_cast<std::size_t>(k)].get())
            out.push_back(c->bounds().center());
    out.push_back(game->PieceSpawn());
}

bool PuzzlePieceFocus::move(platform::MoveDirection dir) {
    if (!holding_) return false;  // the focus moves on, as from any control
    GameManager* game = GameManager::instance.get();
    DraggableObject* p = piece.get();
    // True tells the caller the key was used here, so a held piece keeps the focus even when it
    // cannot hop; lateUpdate() ends such a hold.
    if (!game || !p) return true;
    spots(spots_);
    const platform::Vec2 from = p->object().position().xy();
    const platform::Vec2 d = unitVector(dir);
    // As the focus picks its next control: ahead of the piece, nearest the line of travel.
    const platform::Vec2* best = nullptr;
    float bestScore = 0;
    for (const platform::Vec2& s : spots_) {
        const platform::Vec2 v = s - from;
        const float ahead = platform::Vec2::dot(d, v);
        // Skips places behind or level with the piece, and also the one it rests on, whose offset
        // is zero.
        if (ahead <= 0.01f) continue;
        // Equals the cosine of the angle off the line of travel divided by the distance. Going
        // right, an offset of (1, 1) scores 1/2 and (3, 0) scores 3/9, so a near diagonal place
        // beats a farther straight one.
        const float score = ahead / std::max(v.lengthSquared(), 1e-6f);
        // On equal scores the earlier entry stays, which is the place of the sooner step.
        if (score > bestScore) {
            bestScore = score;
            best = &s;
        }
    }
    // Nothing that way: the piece stays, and so does the focus (the child is holding it).
    if (!best) return true;
    p->object().setPosition(*best);
    clickSound(*game);
    return true;
}

void PuzzlePieceFocus::focusChanged(bool focused) {
    if (!focused && holding_) letGo();
}

void PuzzlePieceFocus::lateUpdate() {
    DraggableObject* p = piece.get();
    const GameManager* game = GameManager::instance.get();
    if (holding_) {
        // Tested before the other endings, because letGo() would pull the piece back to its spawn
        // point from under the finger.
        if (p && p->dragging()) {
            holding_ = false;  // the finger has taken it over
        } else if (!p || !game || !p->object().activeInHierarchy() ||
                   game->currentPuzzle() != heldPuzzle_ || game->CurrentStep() != heldStep_) {
            letGo();
        }
    }
    follow();
}

void PuzzlePieceFocus::follow() {
    DraggableObject* p = piece.get();
    const bool shown = p && p->object().activeInHierarchy();
    // pieceShown_ starts true, so a piece hidden from the outset counts as a change too and turns
    // this control off. Acting on changes alone hands the focus on once, not every frame.
    if (shown != pieceShown_) {
        pieceShown_ = shown;
        interactable = shown;
        if (!shown && isSelected()) focusNextPuzzle();
    }
    platform::UIRect* r = rect_.get();
    const platform::Camera* cam = camera_.get();
    if (!shown || !r || !cam) return;
    auto* sprite = p->object().getComponent<platform::SpriteRenderer>();
    platform::Vec2 min, max;
    // Without a picture to measure, the rectangle shrinks to the piece's position plus the margin
    // on each side.
    if (!sprite || !sprite->worldBounds(min, max)) {
        const platform::Vec2 at = p->object().position().xy();
        min = max = at;
    }
    const platform::Canvas* canvas = r->canvas();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    if (scale <= 0) return;
    const platform::Vec2 a = cam->worldToScreen(min);
    const platform::Vec2 b = cam->worldToScreen(max);
    // Screen pixels divided by the scale give canvas units. At scale 2, corners (200, 100) and
    // (400, 300) give the centre (150, 100) and, with a margin of 20, a size of 140 by 140.
    const platform::Vec2 centre = (a + b) * (0.5f / scale);
    const platform::Vec2 size{std::abs(b.x - a.x) / scale + 2 * margin,
                              std::abs(b.y - a.y) / scale + 2 * margin};
    // Written only when it moved: an unchanged rectangle keeps the UI's layout.
    auto near = [](platform::Vec2 u, platform::Vec2 v) {
        // The comparison is with the value last written, so slow drift still gets through: at 0.2
        // a frame, the second frame is 0.4 away and is written.
        return std::abs(u.x - v.x) < 0.25f && std::abs(u.y - v.y) < 0.25f;
    };
    if (!near(r->anchoredPosition, centre)) r->anchoredPosition = centre;
    if (!near(r->sizeDelta, size)) r->sizeDelta = size;
}

void PuzzlePieceFocus::focusNextPuzzle() {
    const GameManager* game = GameManager::instance.get();
    const SceneControllerPuzzleTime* scene = SceneControllerPuzzleTime::instance.get();
    auto* ui = engine().module<platform::UISystem>();
    if (!game || !scene || !ui || scene->buttonPuzzles.empty()) return;
    std::size_t at = 0;
    for (std::size_t i = 0; i < game->puzzles.size(); ++i)
        if (game->currentPuzzle() && game->puzzles[i].get() == &game->currentPuzzle()->object())
            at = i;
    // Wraps from the last button to the first: with 5 buttons, puzzle 4 leads to button 0. If no
    // entry matches the current puzzle, the count starts from 0.
    const std::size_t next = (at + 1) % scene->buttonPuzzles.size();
    if (platform::UIButton* b = scene->buttonPuzzles[next].get()) ui->setFocus(b, true);
}

}  // namespace wheelwise
