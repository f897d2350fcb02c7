/*
 * Checks first that count is in range, then that sameAsFirst agrees with the presence of a record,
 * and returns the first mismatch as text.
 */
#include "progress/SaveFileContent.h"

namespace wheelwise {

std::optional<std::string> SaveFileContent::problem() const {
    if (count < 0 || count > kMaxCount) return "count must be 0 to " + std::to_string(kMaxCount);
    if (userA) {
        if (count == 0) return "an empty list (count 0) holds no record: userA must be null";
        // Slot 0 counts itself, so 0 is refused here: count 3 allows 1, 2 or 3.
        if (sameAsFirst < 1 || sameAsFirst > count)
            return "sameAsFirst must be 1 to count when there is a record";
    } else if (sameAsFirst != 0) {
        return "sameAsFirst must be 0 when userA is null";
    }
    return std::nullopt;
}

}  // namespace wheelwise
