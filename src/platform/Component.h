// The base of every behaviour. A component lives on one Object; its public fields are set by
// scene data (registered with WHEELWISE_COMPONENT, see ComponentRegistry.h), its private
// fields are run-time state, and its constructor gives the defaults.
//
// Moments, in the order the engine calls them (see docs/engine.md):
//   awake        once, when the object is first active (at once for objects active at load);
//   onEnable     each time the component becomes active and enabled;
//   start        once, before its first physics step or frame update, while enabled;
//   fixedUpdate  every physics step (0.02 s of scaled time), before the world step;
//   update       every frame; lateUpdate after the frame's sequences;
//   onDisable    when switched off; onDestroy once, at the end of the frame it was destroyed in.
// Contact and touch moments come after the world step and after input. A destroyed object
// gets no further moments of any kind.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Handle.h"
#include "Sequence.h"

namespace platform {

class Object;
class Engine;
class Collider2D;
struct Collision2D;
struct ClassInfo;

enum class Hook : std::uint8_t { FixedUpdate = 1, Update = 2, LateUpdate = 4 };

class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    [[nodiscard]] Object& object() const noexcept { return *object_; }
    [[nodiscard]] Engine& engine() const noexcept;
    [[nodiscard]] HandleId handleId() const noexcept { return handle_; }
    [[nodiscard]] const ClassInfo* classInfo() const noexcept { return info_; }
    // The registered class name, or "" for an unregistered class.
    [[nodiscard]] std::string_view className() const noexcept;

    [[nodiscard]] bool enabled() const noexcept { return enabled_; }
    void setEnabled(bool on);
    // Enabled, on an object active in the hierarchy, and not destroyed.
    [[nodiscard]] bool isActiveAndEnabled() const noexcept;
    [[nodiscard]] bool destroyed() const noexcept { return destroyed_; }

    // --- timed sequences -------------------------------------------------------------------
    SequenceHandle startSequence(Sequence sequence);
    SequenceHandle startSequence(std::string name, Sequence sequence);
    void stopSequence(const SequenceHandle& handle);
    // Stops every running sequence of this component that was started under this name.
    void stopSequence(std::string_view name);
    void stopAllSequences();
    [[nodiscard]] bool isSequenceRunning(std::string_view name) const;

    // --- moments (override what you need) ----------------------------------------------------
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() { unused_ |= static_cast<std::uint8_t>(Hook::FixedUpdate); }
    virtual void update() { unused_ |= static_cast<std::uint8_t>(Hook::Update); }
    virtual void lateUpdate() { unused_ |= static_cast<std::uint8_t>(Hook::LateUpdate); }
    virtual void onDisable() {}
    virtual void onDestroy() {}

    virtual void onTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void onTriggerStay2D(Collider2D& /*other*/) {}
    virtual void onTriggerExit2D(Collider2D& /*other*/) {}
    virtual void onCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void onCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void onCollisionExit2D(const Collision2D& /*collision*/) {}
    virtual void onParticleCollision(Object& /*other*/) {}
    // The primary pointer went down / up on this object's collider (UI did not take it).
    virtual void onTouchDown() {}
    virtual void onTouchUp() {}

    // Engine side.
    [[nodiscard]] bool hookUnused(Hook h) const noexcept {
        return (unused_ & static_cast<std::uint8_t>(h)) != 0;
    }

private:
    friend class Object;
    friend class Engine;
    friend class ComponentIndex;
    void pruneSequences();

    Object* object_ = nullptr;
    const ClassInfo* info_ = nullptr;
    HandleId handle_;
    std::uint64_t sequence_ = 0;  // order of adding, for the scene order of the engine's lists
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledCalled_ = false;  // onEnable ran and onDisable has not yet
    bool destroyed_ = false;
    std::uint8_t unused_ = 0;
    std::vector<std::shared_ptr<SequenceState>> sequences_;
};

}  // namespace platform
