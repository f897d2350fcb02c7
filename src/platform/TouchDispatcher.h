// Sends the touch moments of world objects: when the primary pointer goes down on a collider
// (and no UI control took it), that collider's object gets onTouchDown; when the pointer goes
// up, the same object gets onTouchUp, wherever the pointer is then. Added after the UI and
// physics modules, so the UI has had the pointer first.
#pragma once

#include "EngineModule.h"
#include "Handle.h"
#include "Math.h"

namespace platform {

class Engine;
class Object;

class TouchDispatcher : public EngineModule {
public:
    explicit TouchDispatcher(Engine& engine) : engine_(engine) {}

    void pointerPhase() override;
    void sceneUnloading() override { pressed_.reset(); }

    // The world object under a screen point (bottom-left origin), or nullptr.
    [[nodiscard]] Object* objectAt(Vec2 screen) const;

private:
    static void send(Object& o, bool down);
    Engine& engine_;
    Ref<Object> pressed_;
};

}  // namespace platform
