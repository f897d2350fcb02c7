/*
 * Lets scene data set the ground kind, which otherwise stays Dirt.
 */
#include "vehicles/TerrainInfo.h"

#include "platform/ComponentRegistry.h"

namespace wheelwise {

WHEELWISE_REGISTER(TerrainInfo) {
    f.field("segmentType", &TerrainInfo::segmentType);
}

}  // namespace wheelwise
