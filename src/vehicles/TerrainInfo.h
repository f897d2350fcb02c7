// The marker of ground objects. Its presence says "this is ground": wheels switch their dust
// by its kind, a landing on dirt splashes mud on the screen, and loads, cans and building
// pieces test for it to learn that they touched the ground.
#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/FieldCodec.h"

namespace wheelwise {

enum class TerrainType : std::int32_t { Dirt = 0, Asphault = 1, Concrete = 2 };
WHEELWISE_ENUM_NAMES(TerrainType, {"Dirt", TerrainType::Dirt}, {"Asphault", TerrainType::Asphault},
                     {"Concrete", TerrainType::Concrete})

class TerrainInfo : public platform::Component {
public:
    TerrainType segmentType = TerrainType::Dirt;
};

}  // namespace wheelwise
