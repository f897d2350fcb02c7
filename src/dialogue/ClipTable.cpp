/*
 * Looks up a clip with its bounds checked, so callers need only test the result for null.
 */
#include "dialogue/ClipTable.h"

#include <string>

#include "platform/Log.h"

namespace wheelwise {

platform::AudioClipRef clipAt(const std::vector<platform::AudioClipRef>& table, int index,
                              std::string_view owner) {
    if (table.empty()) {
        platform::Log::warning(std::string(owner) + ": the clip table is empty");
        return nullptr;
    }
    // A table of four accepts 0 to 3.
    if (index < 0 || static_cast<std::size_t>(index) >= table.size()) {
        platform::Log::warning(std::string(owner) + ": no clip " + std::to_string(index) +
                               " (the table has " + std::to_string(table.size()) + ")");
        return nullptr;
    }
    // An empty entry is only logged here; the return below hands back that empty reference, so the
    // caller still sees null.
    if (!table[static_cast<std::size_t>(index)])
        platform::Log::warning(std::string(owner) + ": clip " + std::to_string(index) +
                               " is empty");
    return table[static_cast<std::size_t>(index)];
}

}  // namespace wheelwise
