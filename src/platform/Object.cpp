/*
 * Keeps an object's place in the tree, its activity, its world matrix and its components in step
 * with each other. Transform setters go through touchTransform, which raises a version and marks
 * the matrices below as stale; worldMatrix works them out again when asked. Activity runs down the
 * tree through propagateActive, which has the engine run component moments on live objects. Those
 * moments and registered operations may change the object they run on, so the loops that call them
 * walk copies and check the flags again.
 */
#include "Object.h"

#include <algorithm>

#include "ComponentRegistry.h"
#include "Engine.h"
#include "Operation.h"

namespace platform {
namespace {

// One count for objects and components: scene order is the order things were made in.
std::uint64_t g_made = 0;

}  // namespace

Object::Object(Engine& engine, std::string name)
    : engine_(&engine),
      handle_(HandleTable::acquire()),
      sequence_(++g_made),
      name_(std::move(name)) {}

Object::~Object() {
    HandleTable::release(handle_);
}

void Object::setLayer(int layer) noexcept {
    // Values outside 0 to 31 move to the nearer end, so 40 becomes 31.
    layer_ = std::clamp(layer, 0, 31);
}

Object& Object::root() noexcept {
    Object* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

void Object::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    // A destroyed object still records the flag, but no moments run for it.
    if (destroyed_) return;
    propagateActive(!parent_ || parent_->activeInHierarchy_);
}

void Object::propagateActive(bool parentActive) {
    const bool now = parentActive && activeSelf_ && !destroyed_;
    if (now == activeInHierarchy_) return;  // then nothing below changes either
    // Stored before the moments run, so code called from them sees the new state.
    activeInHierarchy_ = now;
    if (live_) {
        // Copies: a moment may add components or children.
        std::vector<Component*> comps;
        // A component added by a moment can make components_ reallocate, which would break a loop
        // running over it directly.
        comps.reserve(components_.size());
        for (auto& c : components_) comps.push_back(c.get());
        for (Component* c : comps) {
            if (c->destroyed_) continue;
            if (now) {
                engine_->awaken(*c);
                // awake may have switched the object off again
                if (c->enabled_ && activeInHierarchy_ && !c->destroyed_)
                    engine_->componentEnabled(*c);
            } else {
                engine_->componentDisabled(*c);
                c->stopAllSequences();
            }
        }
    }
    // A moment may have moved a child elsewhere, hence the parent check. The children get
    // activeInHierarchy_ rather than now, because a moment may have switched this object over
    // again in the meantime.
    std::vector<Object*> kids = children_;
    for (Object* ch : kids)
        if (ch->parent_ == this) ch->propagateActive(activeInHierarchy_);
}

void Object::removeChild(Object* child) noexcept {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

void Object::setParent(Object* parent, bool keepWorld) {
    if (parent == parent_ || parent == this) return;
    // Walking up from the new parent and meeting this object means the parent lies below it.
    for (Object* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a loop
    // These three depend on the parent chain, so they must be read before parent_ changes.
    const Affine2 world = worldMatrix();
    const float worldRot = rotation();
    const float worldZ = position().z;
    if (parent_) parent_->removeChild(this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        Affine2 parentWorld = parent_ ? parent_->worldMatrix() : Affine2{};
        // Undoes the new parent's pose: under an unturned, unscaled parent at (10, 0), an object
        // at world (12, 5) gets local (2, 5).
        Affine2 local = parentWorld.inverse() * world;
        transform_.localPosition = {local.tx, local.ty,
                                    worldZ - (parent_ ? parent_->position().z : 0.0f)};
        // Taken by subtraction, because rotation() adds up the local angles: world 90 under a
        // parent at 30 gives local 60.
        transform_.localRotation = worldRot - (parent_ ? parent_->rotation() : 0.0f);
        Vec2 s = local.scale();
        // A mirrored object keeps its mirror in x, the way scenes make it.
        if (s.y < 0 && transform_.localScale.x < 0) s = {-s.x, -s.y};
        transform_.localScale = s;
    }
    // Needed without keepWorld too, since unchanged local values give another world matrix under
    // another parent.
    touchTransform();
    propagateActive(!parent_ || parent_->activeInHierarchy_);
}

Object* Object::findChild(std::string_view path) const {
    const Object* at = this;
    while (!path.empty()) {
        // Takes one name per round: "a/b" gives "a" and leaves "b". Without a slash, find returns
        // npos and substr takes the whole rest.
        std::string_view part = path.substr(0, path.find('/'));
        path = part.size() < path.size() ? path.substr(part.size() + 1) : std::string_view{};
        const Object* next = nullptr;
        for (Object* ch : at->children_)
            if (!ch->destroyed_ && ch->name_ == part) {
                // Among siblings of the same name the first one wins, and the search doesn't come
                // back to try the others if the rest of the path fails.
                next = ch;
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    // An empty path never leaves this object and counts as not found.
    return at == this ? nullptr : const_cast<Object*>(at);
}

bool Object::isChildOf(const Object& ancestor) const noexcept {
    for (const Object* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

int Object::siblingIndex() const noexcept {
    // A root has no sibling list here, so it gives 0, the same as a first child.
    if (!parent_) return 0;
    auto& c = parent_->children_;
    return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
}

std::string Object::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

void Object::setLocalPosition(Vec3 p) {
    transform_.localPosition = p;
    touchTransform();
}
void Object::setLocalRotation(float deg) {
    transform_.localRotation = deg;
    touchTransform();
}
void Object::setLocalScale(Vec2 s) {
    transform_.localScale = s;
    touchTransform();
}

void Object::worldStale() noexcept {
    if (worldStale_) return;
    worldStale_ = true;
    for (Object* ch : children_) ch->worldStale();
}

Affine2 Object::worldMatrix() const {
    if (worldStale_) {
        // Asking the parent first refreshes the stale ancestors too, so no fresh matrix is left
        // below a stale one; worldStale relies on that when it stops early.
        world_ =
            parent_ ? parent_->worldMatrix() * transform_.localMatrix() : transform_.localMatrix();
        worldStale_ = false;
    }
    return world_;
}

Vec3 Object::position() const {
    Affine2 m = worldMatrix();
    // The matrix holds only x and y, so z is summed separately, untouched by scale or rotation.
    float z = transform_.localPosition.z;
    for (const Object* p = parent_; p; p = p->parent_) z += p->transform_.localPosition.z;
    return {m.tx, m.ty, z};
}

void Object::setPosition(Vec3 world) {
    if (!parent_) {
        transform_.localPosition = world;
    } else {
        Vec2 local = parent_->worldMatrix().inverse().point(world.xy());
        transform_.localPosition = {local, world.z - parent_->position().z};
    }
    touchTransform();
}

float Object::rotation() const {
    // The sum isn't wrapped: 350 under a parent at 20 gives 370.
    float r = transform_.localRotation;
    for (const Object* p = parent_; p; p = p->parent_) r += p->transform_.localRotation;
    return r;
}

void Object::setRotation(float worldDeg) {
    transform_.localRotation = worldDeg - (parent_ ? parent_->rotation() : 0.0f);
    touchTransform();
}

Vec2 Object::lossyScale() const {
    // Multiplies the scales axis by axis and ignores any rotation between the levels.
    Vec2 s = transform_.localScale;
    for (const Object* p = parent_; p; p = p->parent_)
        s = {s.x * p->transform_.localScale.x, s.y * p->transform_.localScale.y};
    return s;
}

std::uint64_t Object::chainVersion() const noexcept {
    // Versions only grow, so while the ancestors stay the same, an equal sum means that none of
    // them was touched.
    std::uint64_t v = 0;
    for (const Object* o = this; o; o = o->parent_) v += o->transformVersion_;
    return v;
}

void Object::attach(std::unique_ptr<Component> c, const std::type_info* type) {
    c->info_ = ComponentRegistry::find(*type);
    addComponent(std::move(c), true);
}

Component* Object::addComponent(std::unique_ptr<Component> c, bool runMoments) {
    Component* raw = c.get();
    raw->object_ = this;
    raw->handle_ = HandleTable::acquire();
    raw->sequence_ = ++g_made;
    // Components that come through attach were already looked up by their static type; for the
    // others typeid gives the actual class behind the base pointer.
    if (!raw->info_) raw->info_ = ComponentRegistry::find(typeid(*raw));
    components_.push_back(std::move(c));
    if (runMoments && live_ && activeInHierarchy_ && !destroyed_) {
        engine_->awaken(*raw);
        // awaken may have disabled the component or switched this object off, so both are checked
        // again.
        if (raw->enabled_ && activeInHierarchy_) engine_->componentEnabled(*raw);
    }
    return raw;
}

int Object::callOperation(std::string_view name, const OperationArg& arg) {
    int n = 0;
    std::vector<Component*> comps;
    for (auto& c : components_) comps.push_back(c.get());
    for (Component* c : comps) {
        // An operation may destroy a later component or this whole object; whatever remains is
        // then skipped and not counted.
        if (c->destroyed_ || destroyed_) continue;
        const ClassInfo* info = c->classInfo();
        const Operation* op = info ? info->operation(name) : nullptr;
        if (!op) continue;
        op->call(*c, arg);
        ++n;
    }
    return n;
}

void Object::dontDestroyOnLoad() {
    // The flag sits on the root and persistent() reads it there, so the answer holds for the whole
    // tree and can change when an object gets another parent.
    root().persistent_ = true;
}

bool Object::persistent() const noexcept {
    const Object* o = this;
    while (o->parent_) o = o->parent_;
    return o->persistent_;
}

}  // namespace platform
