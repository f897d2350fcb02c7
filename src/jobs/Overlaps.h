// The colliders of one kind that are inside an area. A vehicle comes into an area with
// several colliders (its body, its sensor), and each is heard entering and leaving; an area
// that should react once when the vehicle arrives and once when it has gone counts them here.
// A collider is matched by itself on the way out, so a leave is counted even when the
// collider's object has been switched off or destroyed (and no longer says what it was).
#pragma once

#include <algorithm>
#include <vector>

#include "platform/Collider2D.h"
#include "platform/Handle.h"

namespace wheelwise {

class Overlaps {
public:
    // True when `c` is the first one in.
    bool enter(platform::Collider2D& c) {
        const bool first = empty();
        if (!contains(c)) in_.emplace_back(&c);
        return first;
    }
    // True when the last one has left (`c`, or one that has gone meanwhile).
    bool leave(const platform::Collider2D& c) {
        if (in_.empty()) return false;
        std::erase_if(in_, [&c](const platform::Ref<platform::Collider2D>& r) {
            return r.empty() || r.get() == &c;
        });
        return in_.empty();
    }
    [[nodiscard]] bool contains(const platform::Collider2D& c) const {
        return std::any_of(in_.begin(), in_.end(), [&c](const auto& r) { return r.get() == &c; });
    }
    [[nodiscard]] bool empty() const {
        return std::none_of(in_.begin(), in_.end(), [](const auto& r) { return !r.empty(); });
    }
    void clear() { in_.clear(); }

private:
    std::vector<platform::Ref<platform::Collider2D>> in_;
};

}  // namespace wheelwise
