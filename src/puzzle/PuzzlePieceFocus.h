// Puzzle time without a touch screen: the piece takes its turn in the menus' focus ring, so a
// child (or a parent) with keys, a gamepad or a switch builds the picture too.
//
// This control sits on the puzzle's canvas over the piece (it follows the piece's picture on
// the screen every frame, so the focus ring is drawn round the piece) and has no picture of
// its own, so a finger on the piece still reaches the piece. Focus comes to it with the arrow
// keys from the buttons beside it, as between any two controls.
//  - Enter (or Space, or the gamepad's A) picks the piece up: it takes its held picture.
//  - While it is held, an arrow hops it onto the nearest empty place of the picture in that
//    direction (the places of this step and of the steps still to come) or back over the tray,
//    with the menus' click; a small child needs no aim, only the choice of the place.
//  - Enter again drops it where it is, the same drop as a finger's (DraggableObject::drop):
//    on its own place the step is done, anywhere else the fail sound plays; either way the
//    piece goes back to its spawn point.
// A hold ends without a drop (the piece back at its spawn, its own picture again) when a finger
// takes the piece, when the focus goes elsewhere, or when the puzzle or its step changes under
// it (a puzzle button, start over). Once the last piece is in, the piece hides and the focus
// goes to the next puzzle's button, so Enter starts the next picture.
#pragma once

#include <vector>

#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Selectable.h"

namespace platform {
class Camera;
class UIRect;
}  // namespace platform

namespace wheelwise {

class DraggableObject;
class Puzzle;

class PuzzlePieceFocus : public platform::Selectable {
public:
    platform::Ref<DraggableObject> piece;  // the puzzle's piece (scene-set)
    float margin = 20;                     // canvas units round the piece's picture

    // True from a pick-up by keys to the drop (or the end of the hold).
    [[nodiscard]] bool holding() const noexcept { return holding_; }

    void submit() override;
    bool move(platform::MoveDirection dir) override;
    void focusChanged(bool focused) override;
    void start() override;
    void lateUpdate() override;

private:
    void pickUp();
    // Ends a hold with no drop: the piece back at its spawn point with its own picture.
    void letGo();
    // Where a held piece may hop to: the centres of the empty places, and the spawn point.
    void spots(std::vector<platform::Vec2>& out) const;
    // Lays this control over the piece's picture (screen to canvas units).
    void follow();
    void focusNextPuzzle();

    platform::Ref<platform::Camera> camera_;
    platform::Ref<platform::UIRect> rect_;
    Puzzle* heldPuzzle_ = nullptr;  // compared only, never followed
    int heldStep_ = -1;
    bool holding_ = false;
    bool pieceShown_ = true;
    std::vector<platform::Vec2> spots_;  // reused between hops
};

}  // namespace wheelwise
