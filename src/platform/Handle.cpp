/*
 * Hands out and takes back the slots behind weak handles: released indices are reused through a
 * free list, and raising a slot's generation on release is what makes older handles to it read as
 * dead.
 */
#include "Handle.h"

namespace platform {

HandleTable::Table& HandleTable::table() noexcept {
    static Table t;
    return t;
}

HandleId HandleTable::acquire() {
    Table& t = table();
    if (!t.free.empty()) {
        std::uint32_t index = t.free.back();
        t.free.pop_back();
        return {index, t.generations[index]};
    }
    t.generations.push_back(1);
    return {static_cast<std::uint32_t>(t.generations.size() - 1), 1};
}

void HandleTable::release(HandleId id) noexcept {
    Table& t = table();
    if (!alive(id)) return;
    // Generation 0 is never handed out, so a wrapped counter skips it.
    std::uint32_t& g = t.generations[id.index];
    g = g + 1 == 0 ? 1 : g + 1;
    t.free.push_back(id.index);
}

}  // namespace platform
