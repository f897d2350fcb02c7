// Weak handles: an index and a generation into one table of live objects and components.
// A handle reads as empty as soon as its target is destroyed, so no reference held by a
// component can outlive what it points to.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

struct HandleId {
    std::uint32_t index = 0;  // 0 is never a live slot
    std::uint32_t generation = 0;
    constexpr bool operator==(const HandleId&) const = default;
};

// The one table of live slots. Main thread only. Slots are recycled with a new generation.
class HandleTable {
public:
    [[nodiscard]] static HandleId acquire();
    static void release(HandleId id) noexcept;
    [[nodiscard]] static bool alive(HandleId id) noexcept {
        auto& t = table();
        return id.index != 0 && id.index < t.generations.size() &&
               t.generations[id.index] == id.generation;
    }

private:
    struct Table {
        std::vector<std::uint32_t> generations{0};
        std::vector<std::uint32_t> free;
    };
    static Table& table() noexcept;
};

// A weak reference to an object or component of type T (T has handleId()).
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target), id_(target ? target->handleId() : HandleId{}) {}
    template <class U>
    Ref(const Ref<U>& other) : ptr_(other.rawUnchecked()), id_(other.id()) {}

    // The target, or nullptr once it has been destroyed (or was never set).
    [[nodiscard]] T* get() const noexcept { return HandleTable::alive(id_) ? ptr_ : nullptr; }
    T* operator->() const noexcept { return get(); }
    T& operator*() const noexcept { return *get(); }
    explicit operator bool() const noexcept { return get() != nullptr; }
    [[nodiscard]] bool empty() const noexcept { return get() == nullptr; }
    void reset() noexcept { *this = Ref{}; }

    [[nodiscard]] HandleId id() const noexcept { return id_; }
    [[nodiscard]] T* rawUnchecked() const noexcept { return ptr_; }

    friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) noexcept { return a.get() == b; }

private:
    T* ptr_ = nullptr;
    HandleId id_{};
};

}  // namespace platform
