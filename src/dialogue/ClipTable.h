// Picking a clip from a scene-set table by index: an index outside the table, or an entry
// the scene left empty, is logged (naming the table's owner) and gives nullptr.
#pragma once

#include <string_view>
#include <vector>

#include "platform/AudioClip.h"

namespace wheelwise {

[[nodiscard]] platform::AudioClipRef clipAt(const std::vector<platform::AudioClipRef>& table,
                                            int index, std::string_view owner);

}  // namespace wheelwise
