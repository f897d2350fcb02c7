/*
 * Keeps a component's enabled flag and its timed sequences in step with the engine. The flag is
 * stored at once, but the engine hears of a change just when the object is live and active.
 * Started sequences are kept in sequences_, and ended ones can stay there until a later prune, so
 * queries go by status and not by presence.
 */
#include "Component.h"

#include <algorithm>

#include "ComponentRegistry.h"
#include "Engine.h"
#include "Object.h"

namespace platform {

Component::Component() = default;

Component::~Component() {
    for (auto& s : sequences_) SequenceScheduler::stop(*s);
    HandleTable::release(handle_);
}

// Needs object_, which starts null, so a component's constructor cannot call this.
Engine& Component::engine() const noexcept {
    return object_->engine();
}

std::string_view Component::className() const noexcept {
    return info_ ? std::string_view(info_->name) : std::string_view{};
}

bool Component::isActiveAndEnabled() const noexcept {
    return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy() &&
           !object_->destroyed();
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    // Stored before the engine is told, so a nested call with the same value returns above.
    enabled_ = on;
    if (!object_ || destroyed_ || !object_->live_ || !object_->activeInHierarchy()) return;
    if (on) {
        object_->engine().componentEnabled(*this);
    } else {
        object_->engine().componentDisabled(*this);
    }
}

void Component::pruneSequences() {
    std::erase_if(sequences_, [](const std::shared_ptr<SequenceState>& s) {
        return s->status == SequenceStatus::Finished || s->status == SequenceStatus::Aborted;
    });
}

SequenceHandle Component::startSequence(Sequence sequence) {
    return startSequence("", std::move(sequence));
}

SequenceHandle Component::startSequence(std::string name, Sequence sequence) {
    pruneSequences();
    // Like any moment, a sequence cannot start on an object that is off or destroyed.
    if (!object_ || destroyed_ || !object_->activeInHierarchy() || object_->destroyed()) {
        return {};
    }
    auto state = engine().sequences().create(this, std::move(name), std::move(sequence));
    // Listed before it begins, so code run by begin can already find it by name.
    sequences_.push_back(state);
    engine().sequences().begin(state);
    return SequenceHandle{state};
}

void Component::stopSequence(const SequenceHandle& handle) {
    // A handle to another component's sequence is ignored.
    if (handle.state() && handle.state()->owner == this) SequenceScheduler::stop(*handle.state());
}

void Component::stopSequence(std::string_view name) {
    for (auto& s : sequences_)
        if (s->name == name) SequenceScheduler::stop(*s);
    pruneSequences();
}

void Component::stopAllSequences() {
    // A copy, so the loop holds even if stopping one changes sequences_.
    auto all = sequences_;
    for (auto& s : all) SequenceScheduler::stop(*s);
    pruneSequences();
}

bool Component::isSequenceRunning(std::string_view name) const {
    return std::any_of(sequences_.begin(), sequences_.end(), [&](const auto& s) {
        return s->name == name &&
               (s->status == SequenceStatus::Running || s->status == SequenceStatus::Waiting);
    });
}

}  // namespace platform
