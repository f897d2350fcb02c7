/*
 * Runs one game: it owns objects and modules, and drives both through the frame, scene changes and
 * destruction. A component passes through awaken, componentEnabled and the start queue before
 * runStarts puts it on the three hook lists that runHook walks. Destruction has two stages:
 * marking takes effect at once, while processDestructions later runs the last callbacks and frees
 * the memory. The hook lists hold raw pointers, so they must be purged before the components they
 * point to are freed.
 */
#include "Engine.h"

#include <algorithm>

#include "BackgroundWriter.h"
#include "Log.h"
#include "SceneLoader.h"

namespace platform {

// Members are built in declaration order, so config_ is already filled when rng_ reads its seed
// and clock_ exists when scheduler_ takes it. SceneLoader receives the engine before modules_,
// objects_ and index_ are constructed, so its constructor must not use them.
Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      scheduler_(clock_),
      loader_(std::make_unique<SceneLoader>(*this)),
      rng_(config_.seed) {}

Engine::~Engine() {
    // Files asked to be written (a save at quit) are on disk before the run ends.
    BackgroundWriter::flush();
    // Objects first (their sequences end with them), then the modules they used.
    for (auto& o : objects_)
        if (!o->destroyed_) markDestroyed(*o);
    // Only roots are visited here, because finishDestroy descends into the children itself.
    for (auto& o : objects_)
        if (!o->parent_) finishDestroy(*o);
    // These hold raw component pointers, so they are emptied before objects_ frees the components.
    index_.clear();
    startQueue_.clear();
    fixedList_.clear();
    updateList_.clear();
    lateList_.clear();
    objects_.clear();
    modules_.clear();
}

// --- objects --------------------------------------------------------------------------------

void Engine::registerObject(std::unique_ptr<Object> object) {
    // Takes ownership only; the object gets no callbacks until bringToLife reaches it.
    objects_.push_back(std::move(object));
}

// The object is in objects_ and live before it is activated. The returned reference survives
// growth of objects_, since the vector moves only the owning pointers, but it dangles once the
// object is destroyed and swept.
Object& Engine::createObject(std::string name, Object* parent) {
    auto o = std::make_unique<Object>(*this, std::move(name));
    Object& ref = *o;
    objects_.push_back(std::move(o));
    ref.live_ = true;
    if (parent) {
        ref.setParent(parent, false);
    } else {
        ref.propagateActive(true);
    }
    return ref;
}

Object* Engine::instantiate(const std::string& templateName, Object* parent) {
    std::string error;
    Object* o = loader_->buildTemplate(templateName, parent, error);
    if (!o) {
        Log::error(error);
        return nullptr;
    }
    bringToLife({o});
    return o;
}

Object* Engine::instantiate(const std::string& templateName, Vec2 position, float rotation,
                            Object* parent) {
    std::string error;
    Object* o = loader_->buildTemplate(templateName, parent, error);
    if (!o) {
        Log::error(error);
        return nullptr;
    }
    // Placed before bringToLife, so awake and onEnable already see the requested position and
    // rotation.
    o->setPosition(position);
    o->setRotation(rotation);
    bringToLife({o});
    return o;
}

// Works in two passes over all roots, so that when the first awake runs, every object in every
// tree is already live. Each object is also reset to inactive, which gives propagateActive the
// same starting point throughout.
void Engine::bringToLife(const std::vector<Object*>& roots) {
    for (Object* r : roots) {
        // Mark the whole tree live first, then activate from the top, in file order.
        std::vector<Object*> stack{r};
        while (!stack.empty()) {
            Object* o = stack.back();
            stack.pop_back();
            o->live_ = true;
            o->activeInHierarchy_ = false;
            for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
                stack.push_back(*it);
        }
    }
    // An awake in an earlier root may destroy a later one, hence the check. A root without a
    // parent counts as having an active one; a template built under an inactive parent stays
    // inactive.
    for (Object* r : roots)
        if (!r->destroyed_) r->propagateActive(!r->parent_ || r->parent_->activeInHierarchy_);
}

// The flag is set before the call, so awake runs at most once even if it leads back here.
void Engine::awaken(Component& c) {
    if (c.awoken_ || c.destroyed_) return;
    c.awoken_ = true;
    c.awake();
}

// enabledCalled_ pairs each onEnable with one onDisable, so repeated calls do nothing. A component
// is queued for start only if it has not started and is not already waiting, so switching it off
// and on before its start does not queue it twice.
void Engine::componentEnabled(Component& c) {
    if (c.enabledCalled_ || c.destroyed_) return;
    c.enabledCalled_ = true;
    index_.joined(c);
    c.onEnable();
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        startQueue_.push_back(&c);
    }
}

void Engine::componentDisabled(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    if (!c.destroyed_) index_.left(c);  // a destroyed one left when it was destroyed
    c.onDisable();
}

// A delayed request leaves the object fully alive: destroy(o, 2) at time 10 stores 12, and marking
// happens in the first processDestructions at or after that time. A zero or negative delay marks
// at once.
void Engine::destroy(Object* object, float delay) {
    if (!object || object->destroyed_) return;
    if (delay > 0) {
        delayed_.push_back({object, clock_.time() + delay});
        return;
    }
    markDestroyed(*object);
    doomed_.push_back(object);
}

void Engine::destroy(Component* component) {
    if (!component || component->destroyed_) return;
    // Must come before destroyed_ is set, because componentDisabled skips the index for destroyed
    // components. enabledCalled_ stays true on purpose: lastMoments reads it to decide whether
    // onDisable is still owed.
    if (component->enabledCalled_) index_.left(*component);
    component->destroyed_ = true;
    component->stopAllSequences();
    HandleTable::release(component->handle_);
    doomedComponents_.push_back(component);
    listsDirty_ = true;
}

// Marks the whole subtree but runs no onDisable or onDestroy. Components and children that were
// already destroyed are skipped, so each leaves the index and releases its handle once.
void Engine::markDestroyed(Object& o) {
    o.destroyed_ = true;
    for (auto& c : o.components_) {
        if (c->destroyed_) continue;
        if (c->enabledCalled_) index_.left(*c);
        c->destroyed_ = true;
        c->stopAllSequences();
        HandleTable::release(c->handle_);
    }
    HandleTable::release(o.handle_);
    for (Object* ch : o.children_)
        if (!ch->destroyed_) markDestroyed(*ch);
    listsDirty_ = true;
}

// Each flag is cleared before its callback, so a second visit, as when both a parent and its child
// were doomed, runs nothing again. A component that never awoke gets no onDestroy.
void Engine::lastMoments(Component& c) {
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.onDisable();
    }
    if (c.awoken_) {
        c.awoken_ = false;
        c.onDestroy();
    }
}

// Walks a copy of the child list, because callbacks may change the original. Nothing is freed
// here; processDestructions does that afterwards.
void Engine::finishDestroy(Object& o) {
    // The object's last moments, children first, then it leaves the tree.
    std::vector<Object*> kids = o.children_;
    for (Object* ch : kids) finishDestroy(*ch);
    for (auto& c : o.components_) lastMoments(*c);
    o.live_ = false;
}

void Engine::processDestructions() {
    // An entry whose handle reads empty is dropped, since its object was destroyed some other way.
    // The tiny tolerance keeps rounding in the time sum from costing an extra frame. Erasing
    // before calling destroy keeps the iterator valid, and destroy without a delay adds nothing to
    // delayed_.
    for (auto it = delayed_.begin(); it != delayed_.end();) {
        Object* o = it->object.get();
        if (!o) {
            it = delayed_.erase(it);
        } else if (clock_.time() >= it->at - 1e-9) {
            it = delayed_.erase(it);
            destroy(o);
        } else {
            ++it;
        }
    }
    if (doomed_.empty() && doomedComponents_.empty() && !listsDirty_) return;

    // onDestroy may destroy more: go on until nothing is left.
    while (!doomed_.empty() || !doomedComponents_.empty()) {
        // The queues are swapped into locals, so callbacks can add to the members without
        // disturbing these loops; additions are handled in the next round.
        std::vector<Object*> objs;
        objs.swap(doomed_);
        std::vector<Component*> comps;
        comps.swap(doomedComponents_);
        for (Component* c : comps) {
            if (c->object_->destroyed_) continue;  // goes with its object
            lastMoments(*c);
        }
        for (Object* o : objs) finishDestroy(*o);
    }

    // The raw-pointer lists are purged first, while destroyed_ can still be read; below, the
    // components are freed.
    auto gone = [](Component* c) { return !c || c->destroyed_; };
    std::erase_if(startQueue_, gone);
    std::erase_if(fixedList_, gone);
    std::erase_if(updateList_, gone);
    std::erase_if(lateList_, gone);
    listsDirty_ = false;

    for (auto& o : objects_) {
        if (!o->destroyed_) {
            std::erase_if(o->components_,
                          [](const std::unique_ptr<Component>& c) { return c->destroyed_; });
            continue;
        }
        // Only a surviving parent needs its child list corrected. When the parent is destroyed
        // too, both go in the same sweep.
        if (o->parent_ && !o->parent_->destroyed_) o->parent_->removeChild(o.get());
    }
    std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return o->destroyed_; });
}

Object* Engine::findWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (!o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag) return o.get();
    return nullptr;
}

std::vector<Object*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    for (auto& o : objects_)
        if (!o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o.get());
    return out;
}

// Returns the first match in objects_ order, skipping inactive objects. Any slash makes the text a
// path, so an object whose own name contains a slash cannot be found by that name alone. A path
// search builds the path of each candidate.
Object* Engine::find(std::string_view nameOrPath) const {
    const bool isPath = nameOrPath.find('/') != std::string_view::npos;
    for (auto& o : objects_) {
        if (o->destroyed_ || !o->activeInHierarchy_) continue;
        if (isPath ? o->path() == nameOrPath : o->name_ == nameOrPath) return o.get();
    }
    return nullptr;
}

std::vector<Object*> Engine::rootObjects() const {
    std::vector<Object*> out;
    for (auto& o : objects_)
        if (!o->destroyed_ && !o->parent_) out.push_back(o.get());
    return out;
}

// --- scenes ---------------------------------------------------------------------------------

bool Engine::loadSceneNow(const std::string& name) {
    std::vector<Object*> roots;
    std::string error;
    if (!loader_->buildScene(name, roots, error)) {
        lastError_ = error;
        processDestructions();
        return false;
    }
    replaceScene(name, roots);
    return true;
}

bool Engine::loadSceneFromText(std::string_view text, const std::string& label) {
    std::vector<Object*> roots;
    std::string error;
    if (!loader_->buildFromText(text, label, roots, error)) {
        lastError_ = error;
        processDestructions();
        return false;
    }
    replaceScene(label, roots);
    return true;
}

// The new roots are already in objects_, so they are excluded by pointer. Children are skipped
// because markDestroyed reaches them through their root, and persistence therefore counts only on
// roots.
void Engine::replaceScene(const std::string& name, const std::vector<Object*>& roots) {
    // The new scene is known good: only now does the old one go.
    const std::vector<Object*>& keep = roots;
    for (auto& m : modules_) m->sceneUnloading();
    for (auto& o : objects_) {
        if (o->destroyed_ || o->parent_ || o->persistent_) continue;
        if (std::find(keep.begin(), keep.end(), o.get()) != keep.end()) continue;
        markDestroyed(*o);
        doomed_.push_back(o.get());
    }
    // The old scene's onDisable and onDestroy finish under the old sceneName_, before the new
    // scene's awake runs under the new one. Modules hear sceneLoaded after awake and onEnable, but
    // before any start, which waits for runStarts.
    processDestructions();
    sceneName_ = name;
    bringToLife(roots);
    for (auto& m : modules_) m->sceneLoaded();
}

void Engine::changeScene() {
    std::string name;
    // Emptying pendingScene_ before loading means a request made by the new scene's awake is kept
    // for the end of the next frame.
    name.swap(pendingScene_);
    if (!loadSceneNow(name)) {
        Log::error(lastError_);
        fatal_ = true;
    }
}

// --- the frame ------------------------------------------------------------------------------

void Engine::runStarts() {
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i];
        if (!c || c->destroyed_) continue;
        // Cleared before the activity check, so that a component found disabled here can be queued
        // again by componentEnabled.
        c->startQueued_ = false;
        startQueue_[i] = nullptr;
        if (c->started_) continue;
        if (!c->isActiveAndEnabled()) continue;  // queued again when next enabled
        c->started_ = true;
        c->start();
        if (c->destroyed_) continue;
        fixedList_.push_back(c);
        updateList_.push_back(c);
        lateList_.push_back(c);
    }
    std::erase(startQueue_, nullptr);
}

template <class Fn>
void Engine::runHook(std::vector<Component*>& list, Hook hook, Fn&& call) {
    // The length is fixed at the beginning and dropped entries are only nulled, so indexes stay
    // valid throughout the loop. Disabled components keep their place and resume when enabled.
    // hookUnused is asked after the call, so a component gets at least one call before it leaves
    // the list.
    const std::size_t n = list.size();
    bool dropped = false;
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c) continue;
        if (c->destroyed_) continue;
        if (!c->isActiveAndEnabled()) continue;
        call(*c);
        if (!c->destroyed_ && c->hookUnused(hook)) {
            list[i] = nullptr;  // the class does not use this moment
            dropped = true;
        }
    }
    if (dropped) std::erase(list, nullptr);
}

void Engine::runFrame(double realSeconds) {
    clock_.beginFrame(realSeconds);
    BackgroundWriter::deliver();  // the outcome of files written since the last frame
    input_.latch();
    for (auto& m : modules_) m->frameStart();
    // Starts components enabled since the last frame, so they are ready for this frame's physics.
    // The second runStarts catches those enabled by physics or pointer callbacks, before their
    // first update; anything enabled later waits for the next frame.
    runStarts();
    // May run no times or several times in one frame, depending on the clock.
    while (clock_.nextPhysicsStep()) {
        input_.stepSensors(clock_.fixedDeltaTime());
        runHook(fixedList_, Hook::FixedUpdate, [](Component& c) { c.fixedUpdate(); });
        const float dt = clock_.fixedDeltaTime();
        for (auto& m : modules_) m->physicsStep(dt);
        scheduler_.runPhysicsStep();
    }
    clock_.endPhysicsSteps();
    for (auto& m : modules_) m->pointerPhase();
    runStarts();
    runHook(updateList_, Hook::Update, [](Component& c) { c.update(); });
    scheduler_.runFramePhase();
    runHook(lateList_, Hook::LateUpdate, [](Component& c) { c.lateUpdate(); });
    for (auto& m : modules_) m->draw();
    scheduler_.runEndOfFrame();
    processDestructions();
    for (auto& m : modules_) m->frameEnd();
    // Last, when no hook loop is running that could be holding entries of the lists a scene change
    // purges.
    if (!pendingScene_.empty()) changeScene();
}

// --- random ---------------------------------------------------------------------------------

int Engine::randomRange(int minInclusive, int maxExclusive) {
    // An empty or reversed range returns the minimum without drawing from rng_, so it does not
    // shift later numbers in a seeded run. Otherwise randomRange(0, 3) gives 0, 1 or 2.
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(rng_);
}

float Engine::randomRange(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
    return d(rng_);
}

}  // namespace platform
