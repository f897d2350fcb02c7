/*
 * Finds a kind's text by a linear search of its name table, with "unknown" for a value not listed.
 */
#include "vehicles/VehicleType.h"

namespace wheelwise {

std::string_view vehicleTypeName(VehicleType v) noexcept {
    for (const auto& [name, value] : enumNames(VehicleType{}))
        if (value == v) return name;
    return "unknown";
}

}  // namespace wheelwise
