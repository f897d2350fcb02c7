/*
 * Turns pointer movement into positions of the piece and leaves the judging of a drop to the
 * GameManager. onTouchDown stores the offset and raises dragging_, update moves the piece while
 * that flag is up and the pointer is held, and onTouchUp lowers the flag, moves the piece once
 * more and calls drop. pickUp and drop do not look at dragging_, so they also work without a
 * finger.
 */
#include "puzzle/DraggableObject.h"

#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "puzzle/GameManager.h"
#include "scenery/TouchRule.h"

namespace wheelwise {

WHEELWISE_REGISTER(DraggableObject) {
    f.field("coll", &DraggableObject::coll);
    f.field("screenPoint", &DraggableObject::screenPoint);
    f.field("offset", &DraggableObject::offset);
}

void DraggableObject::start() {
    coll = object().getComponent<platform::BoxCollider2D>();
    camera_ = platform::Camera::main(engine());
    if (!camera_.get()) platform::Log::warning("DraggableObject: no camera; the piece stays put");
}

platform::Vec3 DraggableObject::fingerInWorld() const {
    const platform::Camera* cam = camera_.get();
    const platform::Vec2 p = engine().input().pointerPosition();
    if (!cam) return {p.x, p.y, 0};
    const platform::Vec3 w = cam->screenToWorldPoint(platform::Vec3{p.x, p.y, 0});
    return {w.x, w.y, 0};
}

void DraggableObject::follow() {
    const platform::Vec3 at = fingerInWorld() + offset;
    object().setPosition(platform::Vec3{at.x, at.y, 0});
}

void DraggableObject::onTouchDown() {
    if (!touchBegan(engine().input())) return;
    if (!camera_.get()) start();  // touched in the frame the scene began
    // Leaving here keeps dragging_ false, so the matching release is ignored too.
    if (!GameManager::instance.get()) return;
    pickUp();
    const platform::Vec3 here = object().position();
    if (const platform::Camera* cam = camera_.get()) screenPoint = cam->worldToScreen(here.xy());
    const platform::Vec3 finger = fingerInWorld();
    // Piece at (2, 1), finger at (2.5, 1.5): the offset is (-0.5, -0.5), and follow adds it back,
    // so the piece does not jump.
    offset = {here.x - finger.x, here.y - finger.y, 0};
    dragging_ = true;
}

void DraggableObject::update() {
    if (dragging_ && engine().input().pointerHeld()) follow();
}

void DraggableObject::onTouchUp() {
    if (!dragging_ || !touchEnded(engine().input())) return;
    dragging_ = false;
    // Where the finger let go, not where the last frame left the piece.
    follow();
    drop();
}

void DraggableObject::pickUp() {
    if (GameManager* game = GameManager::instance.get()) game->MultiPieceCheck();
}

void DraggableObject::drop() {
    GameManager* game = GameManager::instance.get();
    if (!game) return;
    game->SpriteReset();
    game->EndPointCheck();
    // Must come last: EndPointCheck reads the piece's position and would otherwise test the spawn
    // point.
    object().setPosition(game->PieceSpawn());
}

}  // namespace wheelwise
