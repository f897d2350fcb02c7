/*
 * Handles a can's two ways of giving up garbage and its fall back to the ground. Taps go through
 * onTouchDown, which spends the first on the raccoon and later ones on SpawnGarbage, counted by
 * garbageCount. The truck's shake goes through DumpGarbage, which leaves that count alone and is
 * limited by hasDumpedOnce instead. Fall and land are a pair: the first makes the body dynamic and
 * swaps the colliders, the second reverses both at ground contact and reports back through the
 * stored callback.
 */
#include "tools/Trashcan.h"

#include "jobs/ContactBody.h"
#include "platform/Animator.h"
#include "platform/Collision2D.h"
#include "platform/ComponentRegistry.h"
#include "platform/Drawable.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Operation.h"
#include "platform/Rigidbody2D.h"
#include "tools/Garbage.h"
#include "tools/TrashcanAudioController.h"
#include "vehicles/TerrainInfo.h"

namespace wheelwise {

WHEELWISE_REGISTER(Trashcan) {
    f.field("bagBox", &Trashcan::bagBox);
    f.field("garbageCount", &Trashcan::garbageCount);
    f.field("raccoon", &Trashcan::raccoon);
    f.field("objectInside", &Trashcan::objectInside);
    f.field("innerCollider", &Trashcan::innerCollider);
    f.field("dropZone", &Trashcan::dropZone);
    f.field("trashSpawnPoint", &Trashcan::trashSpawnPoint);
    f.field("front", &Trashcan::front);
    f.field("back", &Trashcan::back);
    f.field("allowDumpOnce", &Trashcan::allowDumpOnce);
    f.field("isHeavyTrash", &Trashcan::isHeavyTrash);
    f.field("onDumped", &Trashcan::onDumped);
    f.op("KickRaccoon", &Trashcan::KickRaccoon);
    f.op("DumpGarbage", &Trashcan::DumpGarbage);
    f.op("Drop", &Trashcan::Drop);
    f.op("SpawnGarbage", &Trashcan::SpawnGarbage);
    f.op("PlayAnims", &Trashcan::PlayAnims);
}

namespace {
constexpr double kCloseAfter = 0.5;  // seconds the lid stays open after a tap
}

void Trashcan::start() {
    // With no raccoon to scare, the very first tap already throws garbage.
    if (!raccoon) firstClick = false;
}

void Trashcan::onTouchDown() {
    const platform::Input& in = engine().input();
    if (!in.pointerDown() && !in.fire1Down()) return;
    if (firstClick) {
        KickRaccoon();
        return;
    }
    if (garbageCount > 0 && !allowDumpOnce) {
        // SpawnGarbage does nothing without this flag and clears it again, so one tap yields at
        // most one piece.
        clicked = true;
        PlayAnims();
        SpawnGarbage();
    }
}

void Trashcan::KickRaccoon() {
    if (!firstClick) return;
    platform::Object* animal = raccoon.get();
    if (!animal) return;
    if (animal->callOperation("JumpOut", platform::OperationArg::none()) == 0)
        platform::Log::warning("Trashcan: " + animal->path() + " cannot jump out");
    // Cleared even when nothing answered the call, so later taps still reach the garbage.
    firstClick = false;
}

void Trashcan::PlayAnims() {
    if (auto* a = object().getComponent<platform::Animator>()) a->setBool("Open", true);
    // Each opening restarts the wait: with taps at 0 s and 0.3 s, the lid closes at 0.8 s, not at
    // 0.5 s.
    stopSequence("Close");
    startSequence("Close", Close());
}

platform::Sequence Trashcan::Close() {
    co_await platform::seconds(kCloseAfter);
    if (auto* a = object().getComponent<platform::Animator>()) {
        a->setBool("Open", false);
        a->setBool("Close", true);
    }
}

// An empty marker falls back to the can's own position; the result is null when no template is
// named.
platform::Object* Trashcan::spawnPiece(const platform::Ref<platform::Object>& at) {
    if (objectInside.empty()) {
        platform::Log::warning("Trashcan: " + object().path() + " has nothing inside");
        return nullptr;
    }
    const platform::Object* marker = at.get();
    const platform::Vec2 p = marker ? marker->position().xy() : object().position().xy();
    return engine().instantiate(objectInside, p, 0);
}

void Trashcan::SpawnGarbage() {
    if (garbageCount <= 0 || !clicked) return;
    if (platform::Object* piece = spawnPiece(dropZone)) {
        if (auto* g = piece->getComponent<Garbage>()) {
            g->jumpOut = true;
            g->parent = this;
            g->JumpOutGarbage();
        }
    }
    clicked = false;
    // Starting from 2, two taps bring this to 0 and a third throws nothing until Drop adds a
    // piece.
    --garbageCount;
}

void Trashcan::Drop() {
    PlayAnims();
    ++garbageCount;
}

void Trashcan::DumpGarbage() {
    // Set before the check below, so a can that was already emptied is also drawn behind.
    if (platform::Drawable* b = back.get()) b->orderInLayer = kBehindHopperOrder;
    // hasDumpedOnce matters only together with allowDumpOnce; other cans give contents at every
    // shake.
    if (allowDumpOnce && hasDumpedOnce) return;
    // The index 0 counts only for a heavy can; for the others PlayAudioCue draws its own.
    if (TrashcanAudioController* sounds = TrashcanAudioController::instance.get())
        sounds->PlayAudioCue(isHeavyTrash, 0);
    spawnPiece(trashSpawnPoint);
    hasDumpedOnce = true;
    onDumped.invoke();
}

void Trashcan::Fall(std::function<void()> onPlaced) {
    platform::Log::info("ARE WE FALLING");
    OnTrashCanPlaced = std::move(onPlaced);
    if (platform::Drawable* b = back.get()) b->orderInLayer = kFallingOrder;
    // The can leaves its parent before its body turns dynamic, so it falls on its own instead of
    // following the arm.
    object().setParent(nullptr);
    if (auto* rb = object().getComponent<platform::Rigidbody2D>()) {
        rb->setBodyType(platform::BodyType::Dynamic);
        rb->setFreezeRotation(true);
    }
    platform::setActiveIfSet(innerCollider, true);
    platform::setActiveIfSet(bagBox, false);
    resetToStaticWait = true;
    object().setRotation(0);
}

void Trashcan::onCollisionEnter2D(const platform::Collision2D& collision) {
    // Ground contacts mean nothing until a first Fall has set this flag.
    if (!resetToStaticWait || !collision.collider) return;
    if (!componentOnBody<TerrainInfo>(*collision.collider)) return;
    land();
}

void Trashcan::land() {
    if (auto* rb = object().getComponent<platform::Rigidbody2D>()) {
        rb->setBodyType(platform::BodyType::Kinematic);
        rb->setFreezeRotation(false);
    }
    object().setLayer(0);
    platform::setActiveIfSet(innerCollider, false);
    platform::setActiveIfSet(bagBox, true);
    if (OnTrashCanPlaced) {
        // Taken first: the callback may hand the can a new one.
        auto placed = std::move(OnTrashCanPlaced);
        // A moved-from std::function may still hold something, so it is emptied by hand; otherwise
        // a later landing could call it again.
        OnTrashCanPlaced = nullptr;
        placed();
    }
}

}  // namespace wheelwise
