// A deliverable object of one of the game's 61 kinds: logs, crates, a telescope lens, a cow.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "platform/Component.h"
#include "platform/FieldCodec.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace wheelwise {

class NewTextBoxMessage;

enum class ObjectType : std::int32_t {
    nonspecific, beam_tall, crate_tools, stone_tall, telescope_lens, carpet, soil_side, raccoon,
    cow, garbage, couch, matress, chair, dirt, log, debris,
    old_playground, clock, roof, statue_elephant, bowling_pins, helium_tank, lumber_bunch, balloon_pile,
    fridge, speedboat, luggage, asphault_bag, rock_pile, jet, small_plant, fishsign,
    secret_package, construction_tree, weather_vane, dead_fish, paint_buckets, gravel, sand, sawdust_pile,
    balloon_group, bricks_palette, tipped_crane, giant_saw, front_door, column, statue, tool_box,
    brick, obelisk, old_cannon, sphinx, barrel, treasure, cement_bag, rock,
    telescope_lens_heli, fun_block, soccerball, garbage_special, barrel_special,
};
inline constexpr int kObjectTypeCount = 61;

// The names of the kinds, in value order ("nonspecific", "beam_tall", ...).
[[nodiscard]] const char* objectTypeName(ObjectType t) noexcept;
[[nodiscard]] std::array<std::pair<const char*, ObjectType>, kObjectTypeCount> enumNames(ObjectType);

class Collectible : public platform::Component {
public:
    using object_type = ObjectType;

    ObjectType type = ObjectType::nonspecific;
    platform::Ref<platform::Object> highlightedObj;
    bool spawnObjectOnCollected = false;
    platform::Ref<platform::Object> collectedObject;
    float originalMass = 1;
    platform::Vec3 originalPosition{};
    bool gtTextDisplay = false;
    int gtCount = -1;
    bool enableHintArrow = true;
    bool enableDieOnCollected = true;
    bool overrideSFX = false;
    platform::Ref<platform::Object> jobSitePosition;
    platform::Ref<NewTextBoxMessage> approachText;
    bool isLoaded = false;
    bool tapOk = true;
    platform::Ref<platform::Object> attachedHelicopter;
    bool disabledHighlight = false;
    bool holding = false;

    // A job took the delivery: the collectible leaves play (unless it is meant to stay).
    void FoundCollectible();

    void awake() override;
};

}  // namespace wheelwise
