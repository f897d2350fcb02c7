/*
 * Maintains one pointer list per component kind and patches the lists as components come and go.
 * list() builds a kind's list on first request; joined() and left() then update the lists that fit
 * the component's class, found through a cache per class. While a loop runs, entries are blanked
 * or appended but not moved, and list() restores the order once no loop is left.
 */
#include "ComponentIndex.h"

#include <algorithm>
#include <atomic>

#include "Component.h"
#include "Object.h"

namespace platform {

namespace detail {

// Ids count up for the whole process, not per index, so lists_ can have null gaps.
std::size_t newKindId() noexcept {
    static std::atomic<std::size_t> next{0};
    return next++;
}

}  // namespace detail

ComponentIndex::ComponentIndex() = default;
ComponentIndex::~ComponentIndex() = default;

bool ComponentIndex::before(const Component* a, const Component* b) noexcept {
    // Object order comes first: component 9 of object 3 sorts before component 2 of object 5.
    const std::uint64_t oa = a->object_->sequence_, ob = b->object_->sequence_;
    return oa != ob ? oa < ob : a->sequence_ < b->sequence_;
}

detail::KindList& ComponentIndex::list(std::size_t id, bool (*matches)(const Component&),
                                       const std::vector<std::unique_ptr<Object>>& objects) {
    // The lists are held by pointer, so growing lists_ leaves views over other kinds valid.
    if (id >= lists_.size()) lists_.resize(id + 1);
    if (!lists_[id]) {
        // First asked for: one walk of the scene, in its order.
        auto l = std::make_unique<detail::KindList>();
        l->matches = matches;
        for (const auto& o : objects)
            for (const auto& c : o->components_)
                if (c->enabledCalled_ && !c->destroyed_ && matches(*c)) l->items.push_back(c.get());
        std::stable_sort(l->items.begin(), l->items.end(), before);
        lists_[id] = std::move(l);
        ++kindsMade_;
    }
    detail::KindList& l = *lists_[id];
    // Tidying shifts items, which could make a running loop miss some, so it waits until loops is
    // 0.
    if (l.loops == 0 && l.untidy) tidy(l);
    return l;
}

void ComponentIndex::tidy(detail::KindList& l) {
    std::erase(l.items, nullptr);
    std::stable_sort(l.items.begin(), l.items.end(), before);
    l.untidy = false;
}

const std::vector<std::size_t>& ComponentIndex::kindsOf(const Component& c) {
    Membership& m = membership_[std::type_index(typeid(c))];
    // The answer depends on the class alone until a new list is made: checked 2 against kindsMade_
    // 3 tests all the lists again.
    if (m.checked != kindsMade_) {
        m.kinds.clear();
        for (std::size_t id = 0; id < lists_.size(); ++id)
            if (lists_[id] && lists_[id]->matches(c)) m.kinds.push_back(id);
        m.checked = kindsMade_;
    }
    return m.kinds;
}

void ComponentIndex::joined(Component& c) {
    if (kindsMade_ == 0) return;
    for (std::size_t id : kindsOf(c)) {
        detail::KindList& l = *lists_[id];
        ++l.version;
        if (l.loops > 0) {
            // A loop is running over the list: add at the end, where it will still reach.
            l.items.push_back(&c);
            l.untidy = true;
            continue;
        }
        l.items.insert(std::upper_bound(l.items.begin(), l.items.end(), &c, before), &c);
    }
}

void ComponentIndex::left(Component& c) {
    if (kindsMade_ == 0) return;
    for (std::size_t id : kindsOf(c)) {
        detail::KindList& l = *lists_[id];
        // A tidy list is in scene order: a binary search finds it.
        auto it = l.untidy ? std::find(l.items.begin(), l.items.end(), &c)
                           : std::lower_bound(l.items.begin(), l.items.end(), &c, before);
        // Absent, as on a second call for the same component: the version stays as it was.
        if (it == l.items.end() || *it != &c) continue;
        ++l.version;
        if (l.loops > 0) {
            *it = nullptr;  // the running loop skips it
            l.untidy = true;
        } else {
            l.items.erase(it);
        }
    }
}

void ComponentIndex::clear() {
    for (auto& l : lists_)
        if (l) {
            l->items.clear();
            l->untidy = false;
            ++l->version;
        }
}

}  // namespace platform
