// A part of the engine that takes part in the frame (physics, drawing, sound, UI ...).
// Modules are owned by the Engine and called in the order they were added.
#pragma once

namespace platform {

class Engine;

class EngineModule {
public:
    virtual ~EngineModule() = default;
    // After input is sampled, before the physics steps.
    virtual void frameStart() {}
    // One physics step: the world step and its contact notifications (after every
    // component's fixedUpdate).
    virtual void physicsStep(float /*dt*/) {}
    // Pointer notifications: UI first, then the collider under the pointer.
    virtual void pointerPhase() {}
    // After late updates.
    virtual void draw() {}
    // After end-of-frame waits and deferred destructions.
    virtual void frameEnd() {}
    // The current scene's objects are about to go / the new scene is in place.
    virtual void sceneUnloading() {}
    virtual void sceneLoaded() {}
};

}  // namespace platform
