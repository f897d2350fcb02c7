#include "jobs/Collectible.h"

#include "dialogue/NewTextBoxMessage.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "tools/HelicopterPickUp.h"

namespace wheelwise {

namespace {
constexpr const char* kNames[kObjectTypeCount] = {
    "nonspecific", "beam_tall", "crate_tools", "stone_tall", "telescope_lens", "carpet", "soil_side", "raccoon",
    "cow", "garbage", "couch", "matress", "chair", "dirt", "log", "debris",
    "old_playground", "clock", "roof", "statue_elephant", "bowling_pins", "helium_tank", "lumber_bunch", "balloon_pile",
    "fridge", "speedboat", "luggage", "asphault_bag", "rock_pile", "jet", "small_plant", "fishsign",
    "secret_package", "construction_tree", "weather_vane", "dead_fish", "paint_buckets", "gravel", "sand", "sawdust_pile",
    "balloon_group", "bricks_palette", "tipped_crane", "giant_saw", "front_door", "column", "statue", "tool_box",
    "brick", "obelisk", "old_cannon", "sphinx", "barrel", "treasure", "cement_bag", "rock",
    "telescope_lens_heli", "fun_block", "soccerball", "garbage_special", "barrel_special",
};
}  // namespace

const char* objectTypeName(ObjectType t) noexcept {
    auto i = static_cast<int>(t);
    return i >= 0 && i < kObjectTypeCount ? kNames[i] : "unknown";
}

std::array<std::pair<const char*, ObjectType>, kObjectTypeCount> enumNames(ObjectType) {
    std::array<std::pair<const char*, ObjectType>, kObjectTypeCount> out{};
    for (int i = 0; i < kObjectTypeCount; ++i) out[static_cast<std::size_t>(i)] = {kNames[i], static_cast<ObjectType>(i)};
    return out;
}

WHEELWISE_REGISTER(Collectible) {
    f.field("type", &Collectible::type);
    f.field("highlightedObj", &Collectible::highlightedObj);
    f.field("spawnObjectOnCollected", &Collectible::spawnObjectOnCollected);
    f.field("collectedObject", &Collectible::collectedObject);
    f.field("originalMass", &Collectible::originalMass);
    f.field("originalPosition", &Collectible::originalPosition);
    f.field("gtTextDisplay", &Collectible::gtTextDisplay);
    f.field("gtCount", &Collectible::gtCount);
    f.field("enableHintArrow", &Collectible::enableHintArrow);
    f.field("enableDieOnCollected", &Collectible::enableDieOnCollected);
    f.field("overrideSFX", &Collectible::overrideSFX);
    f.field("jobSitePosition", &Collectible::jobSitePosition);
    f.field("approachText", &Collectible::approachText);
    f.field("tapOk", &Collectible::tapOk);
    f.op("FoundCollectible", &Collectible::FoundCollectible);
}

void Collectible::awake() {
    // A place set in the scene with x = 0 means "where it stands".
    if (originalPosition.x == 0) originalPosition = object().position();
}

void Collectible::FoundCollectible() {
    if (!enableDieOnCollected) return;
    if (platform::Object* hook = attachedHelicopter.get()) {
        if (auto* pickup = hook->getComponent<HelicopterPickUp>()) pickup->release(object());
        attachedHelicopter.reset();
    }
    engine().destroy(&object());
}

}  // namespace wheelwise
