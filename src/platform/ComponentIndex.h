// The engine's lists of enabled components by kind, so per-frame code never walks the scene or
// casts: `engine.enabled<Drawable>()` is every Drawable (or subclass) whose onEnable has run
// and whose onDisable has not, that is not destroyed. The lists are kept as components are
// enabled, disabled and destroyed; a kind's list is made the first time it is asked for (one
// walk of the scene), and from then on costs nothing per frame.
//
// Order: the scene's order (objects in the order they were made, then each object's
// components in the order they were added), as a walk of the scene would give them.
//
// Iterating is safe while the scene changes: a component enabled during the loop is added at
// the end (the loop reaches it), one disabled or destroyed is skipped from then on. The list
// is put back in scene order the next time it is asked for outside any loop over it.
//
// Cost: asking is a table look-up; iterating skips only what left during the loop. Enabling or
// disabling a component costs a binary search and a move of the pointers after it in each
// list of its kinds; the kinds a class belongs to are worked out once per class.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace platform {

class Component;
class Object;

namespace detail {

// One kind's list. `items` may hold empty slots (left during a loop) and be out of order
// (added during a loop) until the next tidy-up.
struct KindList {
    bool (*matches)(const Component&) = nullptr;
    std::vector<Component*> items;
    int loops = 0;  // views alive over this list
    bool untidy = false;
    std::uint64_t version = 0;  // grows with every change of membership
};

std::size_t newKindId() noexcept;

template <class T>
std::size_t kindId() noexcept {
    static const std::size_t id = newKindId();
    return id;
}

}  // namespace detail

// A loop over one kind's enabled components, as T*. Keep it only for the loop.
template <class T>
class EnabledComponents {
public:
    explicit EnabledComponents(detail::KindList& list) : list_(&list) { ++list_->loops; }
    EnabledComponents(const EnabledComponents& o) : list_(o.list_) { ++list_->loops; }
    EnabledComponents& operator=(const EnabledComponents&) = delete;
    ~EnabledComponents() { --list_->loops; }

    class iterator {
    public:
        iterator(const detail::KindList* list, std::size_t at) : list_(list), at_(at) { skip(); }
        T* operator*() const { return static_cast<T*>(list_->items[at_]); }
        iterator& operator++() {
            ++at_;
            skip();
            return *this;
        }
        // Any iterator meets the end once it has passed the last item, even if items were
        // added during the loop.
        bool operator==(const iterator& o) const {
            return done() == o.done() && (done() || at_ == o.at_);
        }

    private:
        [[nodiscard]] bool done() const { return at_ >= list_->items.size(); }
        void skip() {
            while (!done() && !list_->items[at_]) ++at_;
        }
        const detail::KindList* list_;
        std::size_t at_;
    };
    [[nodiscard]] iterator begin() const { return {list_, 0}; }
    [[nodiscard]] iterator end() const { return {list_, static_cast<std::size_t>(-1)}; }

    // How many are enabled now.
    [[nodiscard]] std::size_t size() const {
        std::size_t n = 0;
        for (Component* c : list_->items) n += c ? 1 : 0;
        return n;
    }
    [[nodiscard]] bool empty() const { return begin() == end(); }
    // The first in scene order, or nullptr.
    [[nodiscard]] T* first() const {
        iterator it = begin();
        return it == end() ? nullptr : *it;
    }
    // A copy, for code that keeps the list past the loop.
    [[nodiscard]] std::vector<T*> toVector() const {
        std::vector<T*> out;
        for (T* t : *this) out.push_back(t);
        return out;
    }
    // Grows whenever a component joins or leaves the list (for caches built from it).
    [[nodiscard]] std::uint64_t version() const noexcept { return list_->version; }

private:
    detail::KindList* list_;
};

class ComponentIndex {
public:
    ComponentIndex();
    ~ComponentIndex();
    ComponentIndex(const ComponentIndex&) = delete;
    ComponentIndex& operator=(const ComponentIndex&) = delete;

    // `objects`: the scene, walked once when the kind is first asked for.
    template <class T>
    EnabledComponents<T> enabled(const std::vector<std::unique_ptr<Object>>& objects) {
        detail::KindList& l = list(
            detail::kindId<T>(),
            [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }, objects);
        return EnabledComponents<T>(l);
    }

    // The engine's side: `c` has just become enabled (before its onEnable), or has just been
    // disabled or destroyed.
    void joined(Component& c);
    void left(Component& c);
    void clear();

    // Scene order of two components.
    [[nodiscard]] static bool before(const Component* a, const Component* b) noexcept;

private:
    detail::KindList& list(std::size_t id, bool (*matches)(const Component&),
                           const std::vector<std::unique_ptr<Object>>& objects);
    // The kinds (ids with a list) the class of `c` belongs to.
    const std::vector<std::size_t>& kindsOf(const Component& c);
    static void tidy(detail::KindList& l);

    std::vector<std::unique_ptr<detail::KindList>> lists_;  // by kind id; null until asked for
    struct Membership {
        std::vector<std::size_t> kinds;
        std::size_t checked = 0;  // lists_ ids looked at so far
    };
    std::unordered_map<std::type_index, Membership> membership_;
    std::size_t kindsMade_ = 0;  // grows when a list is made: memberships are checked again
};

}  // namespace platform
