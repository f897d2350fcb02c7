// A scene object: name, tag, physics layer, active flag, transform, parent and children,
// and its components. Objects are made and destroyed through the Engine; they belong to it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Component.h"
#include "Handle.h"
#include "Transform.h"

namespace platform {

class Engine;
struct OperationArg;

class Object {
public:
    Object(Engine& engine, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] Engine& engine() const noexcept { return *engine_; }
    [[nodiscard]] HandleId handleId() const noexcept { return handle_; }
    [[nodiscard]] bool destroyed() const noexcept { return destroyed_; }

    [[nodiscard]] const std::string& name() const noexcept { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    [[nodiscard]] const std::string& tag() const noexcept { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    [[nodiscard]] bool compareTag(std::string_view t) const noexcept { return tag_ == t; }
    [[nodiscard]] int layer() const noexcept { return layer_; }
    void setLayer(int layer) noexcept;

    // --- activity -----------------------------------------------------------------------------
    [[nodiscard]] bool activeSelf() const noexcept { return activeSelf_; }
    [[nodiscard]] bool activeInHierarchy() const noexcept { return activeInHierarchy_; }
    // Switching on runs awake (the first time) and onEnable of the components, inside the call;
    // switching off runs onDisable and ends the sequences of this object and its children.
    void setActive(bool on);

    // --- hierarchy ------------------------------------------------------------------------------
    [[nodiscard]] Object* parent() const noexcept { return parent_; }
    [[nodiscard]] const std::vector<Object*>& children() const noexcept { return children_; }
    [[nodiscard]] Object& root() noexcept;
    // Reparents; keepWorld keeps the world pose (else the local values stay).
    void setParent(Object* parent, bool keepWorld = true);
    // A direct child by name, or a path of names "a/b/c" below this object.
    [[nodiscard]] Object* findChild(std::string_view path) const;
    [[nodiscard]] bool isChildOf(const Object& ancestor) const noexcept;
    [[nodiscard]] int siblingIndex() const noexcept;
    // The names from the root down to this object, joined by '/'.
    [[nodiscard]] std::string path() const;

    // --- transform ---------------------------------------------------------------------------
    [[nodiscard]] const Transform& local() const noexcept { return transform_; }
    [[nodiscard]] Vec3 localPosition() const noexcept { return transform_.localPosition; }
    void setLocalPosition(Vec3 p);
    [[nodiscard]] float localRotation() const noexcept { return transform_.localRotation; }
    void setLocalRotation(float deg);
    [[nodiscard]] Vec2 localScale() const noexcept { return transform_.localScale; }
    void setLocalScale(Vec2 s);

    [[nodiscard]] Affine2 worldMatrix() const;
    [[nodiscard]] Vec3 position() const;  // world; z is the summed local z
    void setPosition(Vec3 world);
    void setPosition(Vec2 world) { setPosition(Vec3{world, position().z}); }
    [[nodiscard]] float rotation() const;  // world, degrees
    void setRotation(float worldDeg);
    [[nodiscard]] Vec2 lossyScale() const;
    [[nodiscard]] Vec2 transformPoint(Vec2 localPoint) const {
        return worldMatrix().point(localPoint);
    }
    [[nodiscard]] Vec2 inverseTransformPoint(Vec2 worldPoint) const {
        return worldMatrix().inverse().point(worldPoint);
    }
    [[nodiscard]] Vec2 transformDirection(Vec2 localDir) const {
        return platform::rotate(localDir, rotation());
    }
    [[nodiscard]] Vec2 right() const { return transformDirection({1, 0}); }
    [[nodiscard]] Vec2 up() const { return transformDirection({0, 1}); }
    // Grows whenever this object's local transform changes (physics uses it to notice moves).
    [[nodiscard]] std::uint64_t transformVersion() const noexcept { return transformVersion_; }
    // The sum of the versions up to the root: changes when any ancestor moves.
    [[nodiscard]] std::uint64_t chainVersion() const noexcept;

    // --- components ---------------------------------------------------------------------------
    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c), &typeid(T));
        return raw;
    }
    // Adds a component made elsewhere (the scene loader's factories).
    Component* addComponent(std::unique_ptr<Component> c, bool runMoments = true);

    template <class T>
    [[nodiscard]] T* getComponent() const {
        for (auto& c : components_)
            if (!c->destroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object, then its descendants depth-first; inactive ones only when asked.
    template <class T>
    [[nodiscard]] T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (Object* ch : children_)
            if (!ch->destroyed_)
                if (T* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    // This object, then its ancestors.
    template <class T>
    [[nodiscard]] T* getComponentInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const noexcept {
        return components_;
    }
    // Calls the registered operation `name` on every component that has it (animation events
    // and scene-wired calls). Returns how many components took it.
    int callOperation(std::string_view name, const OperationArg& arg);

    // Keeps this object's root across scene changes.
    void dontDestroyOnLoad();
    [[nodiscard]] bool persistent() const noexcept;

private:
    friend class Engine;
    friend class Component;
    friend class ComponentIndex;
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : getComponents<T>()) out.push_back(t);
        for (Object* ch : children_)
            if (!ch->destroyed_) ch->collectInChildren<T>(out, includeInactive);
    }
    void attach(std::unique_ptr<Component> c, const std::type_info* type);
    void propagateActive(bool parentActive);
    void touchTransform() noexcept {
        ++transformVersion_;
        worldStale();
    }
    // This object's world matrix and those below it must be worked out again.
    void worldStale() noexcept;
    void removeChild(Object* child) noexcept;

    Engine* engine_;
    HandleId handle_;
    std::uint64_t sequence_;  // order of making: the scene order of the engine's lists
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool live_ = false;  // the engine has run its moments (false while a scene file loads)
    bool destroyed_ = false;
    bool persistent_ = false;
    Transform transform_;
    std::uint64_t transformVersion_ = 1;
    // The world matrix, kept until this object or one above it moves. A stale object's
    // children are all stale too, so marking stops at the first one already stale.
    mutable Affine2 world_;
    mutable bool worldStale_ = true;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Switches an optional object reference on or off; an empty reference is skipped (scene data
// leaves many such references unset).
inline void setActiveIfSet(const Ref<Object>& o, bool on) {
    if (Object* obj = o.get()) obj->setActive(on);
}

}  // namespace platform
