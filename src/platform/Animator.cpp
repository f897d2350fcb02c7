/*
 * Plays an animation state machine on an object. update() hands the frame's time to advance(),
 * which alternates between taking a due transition and moving the playhead to the next exit point
 * or the end of the step; moveTo() writes the pose there and then fires the events passed. enter()
 * is where the current state changes, and it also restarts the playhead, rebuilds the bindings and
 * raises a generation count. Events and show/hide run other components' code, which may call back
 * in here, so the loops compare that count afterwards and stop if it moved. Parameter values are
 * filled by reset() and cannot be set before it.
 */
#include "platform/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Tintable.h"

namespace platform {
namespace {

// Enough for a chain of short states in one long frame; a loop of zero-length states stops here.
constexpr int kMaxHops = 8;
// Loops of a very short clip inside one frame: each pass fires its events, up to this many.
constexpr int kMaxPassesPerStep = 16;

// currentStateName() returns a reference, so with no current state it needs a string that outlives
// the call.
const std::string kNoState;

// Splits the parameter types into the two groups that share values: flags, stored as 0 or 1, and
// numbers.
bool isFlag(ParameterType t) {
    return t == ParameterType::Trigger || t == ParameterType::Bool;
}

}  // namespace

WHEELWISE_REGISTER(Animator) {
    f.field("controller", &Animator::controller);
    f.field("speed", &Animator::speed);
    f.field("unscaledTime", &Animator::unscaledTime);
    f.field("keepStateOnDisable", &Animator::keepStateOnDisable);
    // setTrigger is overloaded, so the cast is needed to pick the version that takes a name.
    f.op("SetTrigger", static_cast<void (Animator::*)(const std::string&)>(&Animator::setTrigger));
    f.op("ResetTrigger", &Animator::resetTrigger);
    f.op("Play", &Animator::play);
}

// --- set-up -----------------------------------------------------------------------------------

void Animator::awake() {
    // An empty name and a failed load both leave controller_ null, and the other methods test for
    // that and do nothing. They share one warning key.
    if (controller.empty()) {
        warnOnce("controller", "Animator on '" + object().path() + "' names no controller");
        return;
    }
    controller_ = AnimatorController::load(engine().config().contentDir, controller);
    if (!controller_)
        warnOnce("controller", "Animator on '" + object().path() + "': controller '" + controller +
                                   "' cannot be used; the animator stays still");
}

void Animator::onEnable() {
    // The test of state_ starts the default state when none has been entered yet, even with
    // keepStateOnDisable set.
    if (!keepStateOnDisable || state_ < 0) reset();
}

void Animator::update() {
    const GameClock& clock = engine().clock();
    advance(unscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime());
}

void Animator::reset() {
    if (!controller_) return;
    values_.clear();
    // Values sit in the order of the controller's parameters, so one index serves both lists.
    for (const AnimatorParameter& p : controller_->parameters) values_.push_back(p.defaultValue);
    enter(controller_->defaultState);
}

// The key, not the text, decides what counts as a repeat. Prefixes such as "p:" and "s:" keep a
// parameter and a state of the same name apart. The list survives reset(), so a message appears
// once in the animator's life.
void Animator::warnOnce(const std::string& key, const std::string& text) const {
    if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
    warned_.push_back(key);
    Log::warning(text);
}

// --- parameters ---------------------------------------------------------------------------------

int Animator::lookUp(const std::string& name, Access access) const {
    // Turns a name into an index that is ready to use, or -1. Callers pass the -1 on inside a
    // ParameterId, and usable() then drops the call without a second message.
    if (!controller_) return -1;
    const int i = controller_->parameterIndex(name);
    if (i < 0) {
        warnOnce("p:" + name, "Animator on '" + object().path() + "': no parameter '" + name +
                                  "' in '" + controller_->path + "'");
        return -1;
    }
    if (!usable({i}, access)) return -1;
    return i;
}

bool Animator::usable(ParameterId id, Access access) const {
    // values_ is empty until the first reset(), so this bound also turns away calls made between
    // awake() and then.
    if (!controller_ || id.index < 0 || static_cast<std::size_t>(id.index) >= values_.size())
        return false;
    const AnimatorParameter& p = controller_->parameters[static_cast<std::size_t>(id.index)];
    // Both sides say "is a flag", so they agree for flag with flag and for number with number. An
    // int read as a number gives false == false and passes; a bool read as a number gives true ==
    // false and is reported.
    if (isFlag(p.type) == (access == Access::Flag)) return true;
    warnOnce("t:" + p.name, "Animator on '" + object().path() + "': parameter '" + p.name +
                                "' is a " + (isFlag(p.type) ? "trigger or bool" : "number") +
                                ", not a " +
                                (access == Access::Flag ? "trigger or bool" : "number"));
    return false;
}

// Checks the name but not the type or the values, so it already works after awake(). The id is a
// bare index: it fits only animators whose controller lists its parameters in the same order.
ParameterId Animator::parameter(const std::string& name) const {
    if (!controller_) return {};
    const int i = controller_->parameterIndex(name);
    if (i < 0)
        warnOnce("p:" + name, "Animator on '" + object().path() + "': no parameter '" + name +
                                  "' in '" + controller_->path + "'");
    return {i};
}

void Animator::setTrigger(const std::string& name) {
    setTrigger(ParameterId{lookUp(name, Access::Flag)});
}

void Animator::setTrigger(ParameterId id) {
    if (usable(id, Access::Flag)) values_[static_cast<std::size_t>(id.index)] = 1;
}

void Animator::resetTrigger(const std::string& name) {
    setBool(ParameterId{lookUp(name, Access::Flag)}, false);
}

void Animator::setBool(const std::string& name, bool value) {
    setBool(ParameterId{lookUp(name, Access::Flag)}, value);
}

void Animator::setBool(ParameterId id, bool value) {
    if (usable(id, Access::Flag)) values_[static_cast<std::size_t>(id.index)] = value ? 1.0f : 0.0f;
}

bool Animator::getBool(const std::string& name) const {
    const int i = lookUp(name, Access::Flag);
    return i >= 0 && values_[static_cast<std::size_t>(i)] != 0;
}

void Animator::setFloat(const std::string& name, float value) {
    setFloat(ParameterId{lookUp(name, Access::Number)}, value);
}

void Animator::setFloat(ParameterId id, float value) {
    if (!usable(id, Access::Number)) return;
    const bool isInt =
        controller_->parameters[static_cast<std::size_t>(id.index)].type == ParameterType::Int;
    // Int parameters are kept whole, with halves going away from zero: 2.5 is stored as 3. The
    // Equals and NotEquals conditions depend on this.
    values_[static_cast<std::size_t>(id.index)] = isInt ? std::round(value) : value;
}

float Animator::getFloat(const std::string& name) const {
    const int i = lookUp(name, Access::Number);
    return i >= 0 ? values_[static_cast<std::size_t>(i)] : 0.0f;
}

void Animator::setInteger(const std::string& name, int value) {
    const int i = lookUp(name, Access::Number);
    if (i >= 0) values_[static_cast<std::size_t>(i)] = static_cast<float>(value);
}

int Animator::getInteger(const std::string& name) const {
    const int i = lookUp(name, Access::Number);
    // A float parameter may be read here too and is rounded, so 1.6 reads as 2.
    return i >= 0 ? static_cast<int>(std::lround(values_[static_cast<std::size_t>(i)])) : 0;
}

// --- states -------------------------------------------------------------------------------------

void Animator::play(const std::string& stateName) {
    if (!controller_) return;
    const int s = controller_->stateIndex(stateName);
    if (s < 0) {
        warnOnce("s:" + stateName, "Animator on '" + object().path() + "': no state '" + stateName +
                                       "' in '" + controller_->path + "'");
        return;
    }
    // Restarts the state even when it is already current. Parameters, including set triggers, stay
    // as they are.
    enter(s);
}

bool Animator::isInState(std::string_view stateName) const {
    return controller_ && state_ >= 0 &&
           controller_->states[static_cast<std::size_t>(state_)].name == stateName;
}

const std::string& Animator::currentStateName() const {
    if (!controller_ || state_ < 0) return kNoState;
    return controller_->states[static_cast<std::size_t>(state_)].name;
}

float Animator::normalizedTime() const {
    if (state_ < 0) return 0;
    const double length = clipLength();
    // time_ is not wrapped when a clip loops, so this keeps growing. The 1 for a zero length lets
    // an exit time of up to 1 be due at once in a state without a clip; a larger one is not
    // reached there.
    return length > 0 ? static_cast<float>(time_ / length) : 1.0f;
}

const AnimationClip* Animator::clip() const noexcept {
    if (!controller_ || state_ < 0) return nullptr;
    const int c = controller_->states[static_cast<std::size_t>(state_)].clip;
    // Points into the controller, which controller_ keeps alive; the bindings hold track pointers
    // into the same clip.
    return c >= 0 ? &controller_->clips[static_cast<std::size_t>(c)] : nullptr;
}

double Animator::clipLength() const noexcept {
    const AnimationClip* c = clip();
    return c ? c->length : 0.0;
}

// Needs a current state. A negative or NaN product counts as 0, so clips hold rather than run
// backwards.
double Animator::stateSpeed() const noexcept {
    const AnimatorState& s = controller_->states[static_cast<std::size_t>(state_)];
    double v = s.speed;
    if (s.speedParameter >= 0) v *= values_[static_cast<std::size_t>(s.speedParameter)];
    return v > 0 ? v : 0;
}

// Touches no object: the pose waits for the next moveTo(), which needsPose_ forces even if the new
// state has speed 0.
void Animator::enter(int state) {
    state_ = state;
    time_ = 0;
    // Must lie below 0, because fireEvents() skips events at or before this mark and would
    // otherwise lose those at time 0.
    eventsTo_ = -1;
    needsPose_ = true;
    // Raised also when a state restarts itself, so a pose or event loop in progress notices that
    // its bindings were rebuilt.
    ++generation_;
    bind();
}

// Finds the clip's targets once per state entry, so an object added or renamed later is picked up
// only at the next entry. A track whose target is missing is left out and the others still play.
void Animator::bind() {
    bindings_.clear();
    const AnimationClip* c = clip();
    if (!c) return;
    for (const AnimationTrack& track : c->tracks) {
        Object* target = track.path.empty() ? &object() : object().findChild(track.path);
        if (!target) {
            warnOnce("o:" + c->name + ":" + track.path, "Animator on '" + object().path() +
                                                            "': clip '" + c->name + "' animates '" +
                                                            track.path + "', which is not there");
            continue;
        }
        Binding b;
        b.track = &track;
        b.target = target;
        if (track.property == AnimatedProperty::Opacity) {
            for (const auto& comp : target->components())
                if (auto* t = dynamic_cast<Tintable*>(comp.get()); t && !comp->destroyed())
                    b.tints.push_back({comp.get(), t});
            if (b.tints.empty())
                warnOnce("f:" + c->name + ":" + track.path,
                         "Animator on '" + object().path() + "': clip '" + c->name + "' fades '" +
                             target->path() + "', which has nothing to fade");
        }
        bindings_.push_back(std::move(b));
    }
}

// --- transitions --------------------------------------------------------------------------------

bool Animator::conditionsHold(const AnimatorTransition& t) const noexcept {
    // All conditions must hold. An empty list holds too, which is how a transition with only an
    // exit time works.
    for (const TransitionCondition& c : t.conditions) {
        const float v = values_[static_cast<std::size_t>(c.parameter)];
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::IsSet:
                ok = v != 0;
                break;
            case ConditionMode::IsClear:
                ok = v == 0;
                break;
            case ConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case ConditionMode::Less:
                ok = v < c.threshold;
                break;
            case ConditionMode::Equals:
                // The parser allows this test and NotEquals only for int parameters, whose values
                // are whole, so an exact comparison is enough.
                ok = v == c.threshold;
                break;
            case ConditionMode::NotEquals:
                ok = v != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

const AnimatorTransition* Animator::dueTransition() const noexcept {
    // Transitions from any state come before the state's own, and within each list the first that
    // holds wins, so file order is priority.
    for (int i : controller_->anyStateTransitions) {
        const AnimatorTransition& t = controller_->transitions[static_cast<std::size_t>(i)];
        // Without this, a bool that stays set would restart the state at every check.
        if (t.to == state_ && !t.canTransitionToSelf) continue;
        if (conditionsHold(t)) return &t;
    }
    for (int i : controller_->states[static_cast<std::size_t>(state_)].transitions) {
        const AnimatorTransition& t = controller_->transitions[static_cast<std::size_t>(i)];
        // An exit time is a lower bound, not a single moment: if the conditions come true later,
        // the transition is still taken. The small tolerance covers rounding when advance() has
        // stopped exactly at the exit point.
        if (t.hasExitTime && normalizedTime() < t.exitTime - 1e-6f) continue;
        if (conditionsHold(t)) return &t;
    }
    return nullptr;
}

// Returns the first exit point in (from, to] whose conditions hold now, in seconds of state time,
// or -1. An exit at `from` itself is left out because dueTransition() has just looked at it.
double Animator::earliestExit(double from, double to) const noexcept {
    const double length = clipLength();
    double best = -1;
    if (length <= 0) return best;
    for (int i : controller_->states[static_cast<std::size_t>(state_)].transitions) {
        const AnimatorTransition& t = controller_->transitions[static_cast<std::size_t>(i)];
        if (!t.hasExitTime) continue;
        const double at = t.exitTime * length;
        if (at > from && at <= to && (best < 0 || at < best) && conditionsHold(t)) best = at;
    }
    return best;
}

void Animator::take(const AnimatorTransition& t) {
    // Clears just the triggers this transition tests, before the new state is entered, so the next
    // hop cannot take another transition on the same trigger. Bools keep their value.
    for (const TransitionCondition& c : t.conditions)
        if (controller_->parameters[static_cast<std::size_t>(c.parameter)].type ==
            ParameterType::Trigger)
            values_[static_cast<std::size_t>(c.parameter)] = 0;
    enter(t.to);
}

// --- playing
// --------------------------------------------------------------------------------------

void Animator::advance(float seconds) {
    if (!controller_ || state_ < 0) return;
    double left = static_cast<double>(seconds) * std::max(speed, 0.0f);
    // Written as a negation so that NaN also stops here. A zero step ends before transitions are
    // looked at.
    if (!(left > 0)) return;
    for (int hop = 0; hop < kMaxHops; ++hop) {
        if (const AnimatorTransition* t = dueTransition()) take(*t);
        const double s = stateSpeed();
        if (left <= 0 || s <= 0) {
            // With no time left or a speed of 0, a state just entered still shows its first pose
            // and fires its events at time 0.
            if (needsPose_) moveTo(time_);
            return;
        }
        const double from = time_;
        // `left` is in animator seconds and the playhead in clip seconds; the state's speed
        // converts between them.
        const double target = from + left * s;
        const double exit = earliestExit(from, target);
        const double stop = exit >= 0 ? exit : target;
        if (!moveTo(stop)) return;
        // Gives the next state the unused time. With 0.8 s left, speed 2 and an exit at 1.0 from a
        // start at 0, the target is 1.6, the stop is 1.0 and 0.8 - 1.0 / 2 = 0.3 s remain.
        // Reaching the target sets exactly 0, so rounding leaves no sliver.
        left = stop >= target ? 0 : left - (stop - from) / s;
    }
}

// True when code called from here changed the state, destroyed the animator or switched it off;
// the caller must then leave without touching the bindings or the playhead.
bool Animator::interrupted(std::uint32_t generation) const noexcept {
    return generation != generation_ || destroyed() || !isActiveAndEnabled();
}

bool Animator::moveTo(double stateTime) {
    const std::uint32_t generation = generation_;
    // The old mark is saved and the new one written before any outside code runs. Written
    // afterwards, it would overwrite what enter() set if that code changed the state.
    const double from = eventsTo_;
    time_ = stateTime;
    eventsTo_ = stateTime;
    needsPose_ = false;
    const double length = clipLength();
    const bool loops = controller_->states[static_cast<std::size_t>(state_)].loop;
    // A looping clip at exactly its length shows its start again, while one that does not loop
    // holds its end. For a length of 0.5, state time 1.2 gives 0.2 or 0.5.
    const double clipTime = length <= 0 ? 0
                            : loops     ? std::fmod(stateTime, length)
                                        : std::min(stateTime, length);
    if (!applyPose(clipTime) || interrupted(generation)) return false;
    return fireEvents(from, stateTime);
}

bool Animator::applyPose(double clipTime) {
    const std::uint32_t generation = generation_;
    const auto t = static_cast<float>(clipTime);
    for (const Binding& b : bindings_) {
        Object* o = b.target.get();
        // The target may have gone since bind().
        if (!o) continue;
        const float v = b.track->sample(t);
        switch (b.track->property) {
            case AnimatedProperty::PositionX:
            case AnimatedProperty::PositionY: {
                Vec3 p = o->localPosition();
                float& axis = b.track->property == AnimatedProperty::PositionX ? p.x : p.y;
                // Setters are called only for a changed value, and the other axes are written back
                // as just read, so tracks for x and y can work side by side.
                if (axis != v) {
                    axis = v;
                    o->setLocalPosition(p);
                }
                break;
            }
            case AnimatedProperty::Rotation:
                if (o->localRotation() != v) o->setLocalRotation(v);
                break;
            case AnimatedProperty::ScaleX:
            case AnimatedProperty::ScaleY: {
                Vec2 s = o->localScale();
                float& axis = b.track->property == AnimatedProperty::ScaleX ? s.x : s.y;
                if (axis != v) {
                    axis = v;
                    o->setLocalScale(s);
                }
                break;
            }
            case AnimatedProperty::Opacity:
                for (const Binding::Tint& tint : b.tints) {
                    if (!tint.component) continue;
                    const Color c = tint.tintable->tint();
                    if (c.a != v) tint.tintable->setTint(c.withAlpha(v));
                }
                break;
            case AnimatedProperty::Active:
                if (o->activeSelf() != (v != 0)) {
                    o->setActive(v != 0);
                    // Showing or hiding runs other components' moments, which may change us.
                    if (interrupted(generation)) return false;
                }
                break;
        }
    }
    return true;
}

bool Animator::fireEvents(double from, double to) {
    const AnimationClip* c = clip();
    // Nothing new was passed if the playhead did not move on, so a repeated pose fires nothing
    // twice.
    if (!c || c->events.empty() || to <= from) return true;
    const std::uint32_t generation = generation_;
    const double length = c->length;
    const bool loops = controller_->states[static_cast<std::size_t>(state_)].loop && length > 0;
    long long firstPass = 0, lastPass = 0;
    if (loops) {
        firstPass = from < 0 ? 0 : static_cast<long long>(std::floor(from / length));
        lastPass = static_cast<long long>(std::floor(to / length));
        // Keeps the latest 16 passes: for passes 0 to 40 it starts at 25.
        if (lastPass - firstPass >= kMaxPassesPerStep) firstPass = lastPass - kMaxPassesPerStep + 1;
    }
    for (long long pass = firstPass; pass <= lastPass; ++pass) {
        for (const AnimationEvent& e : c->events) {
            const double at = static_cast<double>(pass) * length + e.time;
            // The range excludes `from` and includes `to`, so an event on the border of two steps
            // fires in the first only. With a loop of 0.5 s and an event at 0.1, a step from 0.3
            // to 1.2 covers passes 0 to 2 and fires at 0.6 and 1.1.
            if (at <= from || at > to) continue;
            if (object().callOperation(e.operation, e.arg) == 0)
                warnOnce("e:" + e.operation, "Animator on '" + object().path() + "': clip '" +
                                                 c->name + "' calls '" + e.operation +
                                                 "', which no component here offers");
            // The remaining events belong to a state that is no longer playing, so they are
            // dropped.
            if (interrupted(generation)) return false;
        }
    }
    return true;
}

}  // namespace platform
