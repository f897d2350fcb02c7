// The engine: owns the objects of the current scene (and the ones kept across scenes), the
// clock, input, the sequence scheduler and the modules, and runs the frame:
//
//   input latched -> physics steps (each: fixedUpdate of every component, the module step
//   with its contact notifications, physics-step waits) -> pointer notifications -> first
//   updates -> updates -> sequences whose wait ended -> late updates -> drawing ->
//   end-of-frame waits -> deferred destructions -> a requested scene change.
//
// One Engine per run (tests make their own). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "Component.h"
#include "ComponentIndex.h"
#include "EngineModule.h"
#include "GameClock.h"
#include "Input.h"
#include "Object.h"
#include "SequenceScheduler.h"

namespace platform {

class SceneLoader;

struct EngineConfig {
    std::string contentDir;  // scenes under contentDir/scenes, templates under contentDir
    bool headless = true;
    std::uint32_t seed = 1;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    [[nodiscard]] const EngineConfig& config() const noexcept { return config_; }
    [[nodiscard]] GameClock& clock() noexcept { return clock_; }
    [[nodiscard]] Input& input() noexcept { return input_; }
    [[nodiscard]] SequenceScheduler& sequences() noexcept { return scheduler_; }

    // --- modules --------------------------------------------------------------------------------
    template <class T, class... Args>
    T& addModule(Args&&... args) {
        auto m = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *m;
        modules_.push_back(std::move(m));
        return ref;
    }
    template <class T>
    [[nodiscard]] T* module() const {
        for (auto& m : modules_)
            if (auto* t = dynamic_cast<T*>(m.get())) return t;
        return nullptr;
    }

    // --- objects ---------------------------------------------------------------------------------
    // A new, active, empty object (under parent, or at the root of the scene).
    Object& createObject(std::string name, Object* parent = nullptr);
    // Builds a template ("Prefabs/Crate" -> contentDir/Prefabs/Crate.json) and runs its moments.
    // nullptr (and an error line in the log) when the template cannot be built.
    Object* instantiate(const std::string& templateName, Object* parent = nullptr);
    Object* instantiate(const std::string& templateName, Vec2 position, float rotation,
                        Object* parent = nullptr);
    // Marks for destruction at the end of this frame (or after `delay` seconds of game time).
    // From the moment it is marked, the object gets no further moments and handles to it read
    // empty; onDisable / onDestroy run at the end of the frame.
    void destroy(Object* object, float delay = 0);
    void destroy(Component* component);

    [[nodiscard]] Object* findWithTag(std::string_view tag) const;
    [[nodiscard]] std::vector<Object*> findAllWithTag(std::string_view tag) const;
    // An active object by name, or by a path "root/child".
    [[nodiscard]] Object* find(std::string_view nameOrPath) const;
    template <class T>
    [[nodiscard]] T* findObjectOfType(bool includeInactive = false) const {
        for (auto& o : objects_)
            if (!o->destroyed() && (includeInactive || o->activeInHierarchy()))
                if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& o : objects_)
            if (!o->destroyed() && (includeInactive || o->activeInHierarchy()))
                for (T* t : o->getComponents<T>()) out.push_back(t);
        return out;
    }
    // Every component of kind T (T or a subclass) that is enabled on an active object and not
    // destroyed (its onEnable ran, its onDisable has not), in scene order, for per-frame code:
    // kept as components are enabled, disabled and destroyed, so a loop over it costs nothing
    // but the loop (see ComponentIndex.h). `for (Drawable* d : engine.enabled<Drawable>())`.
    template <class T>
    [[nodiscard]] EnabledComponents<T> enabled() {
        return index_.enabled<T>(objects_);
    }
    [[nodiscard]] const std::vector<std::unique_ptr<Object>>& objects() const noexcept {
        return objects_;
    }
    [[nodiscard]] std::vector<Object*> rootObjects() const;

    // --- scenes ----------------------------------------------------------------------------------
    // Loads a scene now (start-up and tests). False, with the reason in lastError(), on a bad file.
    bool loadSceneNow(const std::string& name);
    // The same with the scene file's text given (tests, tools, the fuzzer); `label` names it
    // in errors and becomes sceneName().
    bool loadSceneFromText(std::string_view text, const std::string& label);
    // Changes scene at the end of this frame. The last request of a frame wins.
    void requestScene(std::string name) { pendingScene_ = std::move(name); }
    [[nodiscard]] const std::string& sceneName() const noexcept { return sceneName_; }
    [[nodiscard]] const std::string& pendingScene() const noexcept { return pendingScene_; }
    [[nodiscard]] const std::string& lastError() const noexcept { return lastError_; }
    // Set when a scene change failed: the run cannot go on.
    [[nodiscard]] bool fatal() const noexcept { return fatal_; }
    [[nodiscard]] SceneLoader& loader() noexcept { return *loader_; }

    // --- the frame ---------------------------------------------------------------------------
    void runFrame(double realSeconds);
    void requestQuit() noexcept { quit_ = true; }
    [[nodiscard]] bool quitRequested() const noexcept { return quit_; }

    // --- random numbers (seeded: headless runs repeat exactly) ---------------------------------
    [[nodiscard]] int randomRange(int minInclusive, int maxExclusive);
    [[nodiscard]] float randomRange(float minInclusive, float maxInclusive);
    [[nodiscard]] float randomValue() { return randomRange(0.0f, 1.0f); }

    // --- engine side ------------------------------------------------------------------------
    void registerObject(std::unique_ptr<Object> object);
    // Runs awake / onEnable for freshly built objects (scene file or template), in file order.
    void bringToLife(const std::vector<Object*>& roots);
    void componentEnabled(Component& c);
    void componentDisabled(Component& c);
    void awaken(Component& c);

private:
    // The old scene's objects go (persistent ones stay), the built roots come to life.
    void replaceScene(const std::string& name, const std::vector<Object*>& roots);
    void runStarts();
    template <class Fn>
    void runHook(std::vector<Component*>& list, Hook hook, Fn&& call);
    void processDestructions();
    void finishDestroy(Object& o);
    // onDisable (if enabled) and onDestroy (if awake), each at most once.
    static void lastMoments(Component& c);
    void markDestroyed(Object& o);
    void changeScene();

    EngineConfig config_;
    GameClock clock_;
    Input input_;
    SequenceScheduler scheduler_;
    std::unique_ptr<SceneLoader> loader_;
    std::vector<std::unique_ptr<EngineModule>> modules_;
    std::vector<std::unique_ptr<Object>> objects_;
    ComponentIndex index_;

    std::vector<Component*> startQueue_;
    std::vector<Component*> fixedList_, updateList_, lateList_;
    bool listsDirty_ = false;
    struct Delayed {
        Ref<Object> object;
        double at;
    };
    std::vector<Delayed> delayed_;
    std::vector<Object*> doomed_;
    std::vector<Component*> doomedComponents_;

    std::string sceneName_, pendingScene_, lastError_;
    bool fatal_ = false;
    bool quit_ = false;
    std::mt19937 rng_;
};

}  // namespace platform
