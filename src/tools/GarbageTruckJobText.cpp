/*
 * Starts one text box drawn at random from a list, and logs a warning naming the object when there
 * is nothing to start.
 */
#include "tools/GarbageTruckJobText.h"

#include <algorithm>

#include "dialogue/NewTextBoxMessage.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace wheelwise {

WHEELWISE_REGISTER(GarbageTruckJobText) {
    f.field("text", &GarbageTruckJobText::text);
    f.op("PlayRandom", &GarbageTruckJobText::PlayRandom);
}

void GarbageTruckJobText::PlayRandom() {
    if (text.empty()) {
        platform::Log::warning("GarbageTruckJobText: " + object().path() + " has no lines");
        return;
    }
    // From 0 up to but not including count - 1: the last line is kept for something else.
    const int upTo = std::max(1, static_cast<int>(text.size()) - 1);
    // With four lines upTo is 3, so the index is 0, 1 or 2. With one line, max raises 0 to 1 and
    // index 0 is drawn.
    const auto index = static_cast<std::size_t>(engine().randomRange(0, upTo));
    NewTextBoxMessage* line = text[index].get();
    if (!line) {
        platform::Log::warning("GarbageTruckJobText: " + object().path() + " line " +
                               std::to_string(index) + " is empty");
        return;
    }
    line->StartTextBox();
}

}  // namespace wheelwise
