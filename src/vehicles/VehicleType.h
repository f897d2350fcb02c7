// The vehicle kinds of the whole game. Per-vehicle lists of a level are indexed by them, and
// the names are also the kinds' text form.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/FieldCodec.h"

namespace wheelwise {

enum class VehicleType : std::int32_t {
    dumptruck = 0,
    garbagetruck = 1,
    bulldozer = 2,
    crane = 3,
    towtruck = 4,
    cementmixer = 5,
    helicopter = 6,
    firetruck = 7,
    alltruck = 8,  // carried by no vehicle
};

WHEELWISE_ENUM_NAMES(VehicleType, {"dumptruck", VehicleType::dumptruck},
                     {"garbagetruck", VehicleType::garbagetruck},
                     {"bulldozer", VehicleType::bulldozer}, {"crane", VehicleType::crane},
                     {"towtruck", VehicleType::towtruck}, {"cementmixer", VehicleType::cementmixer},
                     {"helicopter", VehicleType::helicopter}, {"firetruck", VehicleType::firetruck},
                     {"alltruck", VehicleType::alltruck})

[[nodiscard]] std::string_view vehicleTypeName(VehicleType v) noexcept;

}  // namespace wheelwise
