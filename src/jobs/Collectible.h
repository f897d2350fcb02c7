// A deliverable object of one of the game's 61 kinds: logs, crates, a telescope lens, a cow.
//
// What it does in play:
//   - touched: says its approach line (always the first time, then now and then) and leaves a
//     helicopter hook that carries it; a quick tap (0.1 s or less) sends it to the level's
//     drop area (the object tagged "DropArea"), when tapOk;
//   - a contact plays the level's thump (not again while it still sounds); landing on ground
//     (a body with a TerrainInfo) puts it on layer 11 (unless carried, 14, or a tree log, 26),
//     wakes its outline and, 0.5 s later, a hint arrow over it; leaving the ground in view
//     fades the arrow and puts it on layer 13 (26 for a tree log);
//   - each time it is switched on it shows its highlight only when its site's active job is
//     for the vehicle in use.
// Needs in the level (each optional; what is missing is skipped): the objects tagged
// "GeneralSFX" (an AudioSource and CollectibleSounds), "Hint" (the marker that the level shows
// hint arrows; each arrow is built from the template "Prefabs/Hints/HintArrow"), "UITips"
// (CollectibleText), "DropArea", and a main camera.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "platform/Component.h"
#include "platform/FieldCodec.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Sequence.h"

namespace platform {
class AudioSource;
class Camera;
class Collider2D;
}  // namespace platform

namespace wheelwise {

class CollectibleSounds;
class CollectibleText;
class HintIcon;
class NewTextBoxMessage;

enum class ObjectType : std::int32_t {
    nonspecific,
    beam_tall,
    crate_tools,
    stone_tall,
    telescope_lens,
    carpet,
    soil_side,
    raccoon,
    cow,
    garbage,
    couch,
    matress,
    chair,
    dirt,
    log,
    debris,
    old_playground,
    clock,
    roof,
    statue_elephant,
    bowling_pins,
    helium_tank,
    lumber_bunch,
    balloon_pile,
    fridge,
    speedboat,
    luggage,
    asphault_bag,
    rock_pile,
    jet,
    small_plant,
    fishsign,
    secret_package,
    construction_tree,
    weather_vane,
    dead_fish,
    paint_buckets,
    gravel,
    sand,
    sawdust_pile,
    balloon_group,
    bricks_palette,
    tipped_crane,
    giant_saw,
    front_door,
    column,
    statue,
    tool_box,
    brick,
    obelisk,
    old_cannon,
    sphinx,
    barrel,
    treasure,
    cement_bag,
    rock,
    telescope_lens_heli,
    fun_block,
    soccerball,
    garbage_special,
    barrel_special,
};
inline constexpr int kObjectTypeCount = 61;

// The names of the kinds, in value order ("nonspecific", "beam_tall", ...).
[[nodiscard]] const char* objectTypeName(ObjectType t) noexcept;
[[nodiscard]] std::array<std::pair<const char*, ObjectType>, kObjectTypeCount> enumNames(
    ObjectType);

// The physics layers a collectible moves between.
inline constexpr int kLayerOnGround = 11;
inline constexpr int kLayerLoose = 13;
inline constexpr int kLayerCarried = 14;
inline constexpr int kLayerTreeLog = 26;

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

    // The body's linear and angular damping as placed (read at the first update), for the
    // dragging code to put back after a drag.
    [[nodiscard]] float OldDrag() const noexcept { return oldDrag_; }
    [[nodiscard]] float OldAngDrag() const noexcept { return oldAngDrag_; }

    // A job took the delivery: the collectible leaves play (unless it is meant to stay).
    void FoundCollectible();
    // A delivery zone took it: the follow-up object (when asked), then it goes, with a sound.
    void Collected();
    // Back where it started (when it has a starting place with x other than 0), at rest.
    void ResetPosition();
    // Speaks the hint of this kind from the level's tips table.
    void CallText();
    // Whether the job its site is on is one for the vehicle in use: only then does it show its
    // outline and get a hint arrow. Nothing is wanted from a site whose jobs are all done; a
    // collectible with no site is always wanted.
    [[nodiscard]] bool wantedNow() const;
    // Its site moved on to another job: outline and arrow follow (see wantedNow).
    void RefreshHighlight();

    // The helicopter's hook took it: no hint arrow while it hangs there (the arrow would stand
    // on the helicopter); landing again brings one back as usual.
    void Hooked();

    // The current hint arrow, or nullptr.
    [[nodiscard]] platform::Object* hintArrow() const { return hintArrow_.get(); }
    // A hint arrow is on its way (the 0.5 s after landing).
    [[nodiscard]] bool preparingHint() const noexcept { return preparingHint_; }

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void onDestroy() override;
    void onTouchDown() override;
    void onTouchUp() override;
    void onCollisionEnter2D(const platform::Collision2D& collision) override;
    void onCollisionExit2D(const platform::Collision2D& collision) override;

private:
    void showApproachText();
    void leaveHelicopter();
    void sendToDropArea(platform::Object& dropArea);
    void removeHintArrow();
    void clearThumpNow();
    [[nodiscard]] bool inView(const platform::Collider2D* collider) const;
    [[nodiscard]] platform::Collider2D* ownCollider() const;
    platform::Sequence prepareHintArrow();
    platform::Sequence clearThumpLater(float seconds);
    platform::Sequence unfreezeLater();

    float oldDrag_ = 0;
    float oldAngDrag_ = 0;
    platform::Ref<platform::Object> genSFX_;
    platform::Ref<platform::AudioSource> genSource_;
    platform::Ref<CollectibleSounds> genSounds_;
    platform::Ref<platform::Object> hintTemplate_;
    platform::Ref<platform::Camera> camera_;
    platform::Ref<CollectibleText> tips_;
    platform::Ref<platform::Object> hintArrow_;
    platform::Ref<HintIcon> hintIcon_;
    platform::Ref<platform::Object> dropArea_;
    mutable platform::Ref<platform::Collider2D> ownCollider_;
    bool preparingHint_ = false;
    bool firstTouch_ = true;
    double lastTouch_ = -1e9;  // unscaled seconds: a tap is a gesture of the finger
    bool thumpPending_ = false;
    bool frozenByTap_ = false;
    std::array<bool, 3> savedFreeze_{};  // x, y, rotation before the tap froze it
};

}  // namespace wheelwise
