// An animal of the scenery. The raccoon hides in a trash can: JumpOut() (the can's first touch,
// or the garbage truck lifting the can) plays its "Jump" animation, and half a second later it
// leaps in two legs of 0.3 s each, first to `destination`, then to `destinationB` (with the
// animation bool "Land"), where it is replaced by the draggable raccoon made from the template
// `raccoonDraggable`. A touch on the raccoon itself (its touch area covers the can it peeks
// out of) scares it out too, so a can without a garbage truck's can logic still answers a
// child's finger. A cow does not jump (it moos when poked: AnimalSpecial).
//
// The animal leaves the can's hierarchy when it leaps, so a can carried off by the truck does
// not take it along. A missing destination keeps that leg where the animal is; a missing or
// bad template is logged and the animal stays where it landed.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/FieldCodec.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Sequence.h"

namespace wheelwise {

enum class animal_type : std::int32_t { raccoon = 0, cow = 1 };
WHEELWISE_ENUM_NAMES(animal_type, {"raccoon", animal_type::raccoon}, {"cow", animal_type::cow})

class Animal : public platform::Component {
public:
    static constexpr float kJumpDelay = 0.5f;  // seconds of the "Jump" animation before the leap
    static constexpr float kLegTime = 0.3f;    // seconds of each leg

    animal_type type = animal_type::raccoon;
    platform::Ref<platform::Object> destination;   // where the first leg lands
    platform::Ref<platform::Object> destinationB;  // where the second leg lands
    std::string raccoonDraggable;                  // template of the draggable raccoon

    void JumpOut();

    // The leap is under way (after the jump delay, until the replacement is made).
    [[nodiscard]] bool leaping() const noexcept { return jumpOut_; }
    [[nodiscard]] bool firstLeg() const noexcept { return jumpTypeA_; }

    void update() override;
    void onTouchDown() override;

private:
    platform::Sequence jumpAfterDelay();
    platform::Sequence MoveFromTo(platform::Vec2 from, platform::Vec2 to, float time);
    void legDone();
    void replace();
    [[nodiscard]] platform::Vec2 target(const platform::Ref<platform::Object>& place) const;
    void setAnimBool(const char* name);

    bool jumpOut_ = false;
    bool moving_ = false;
    bool jumpTypeA_ = true;
    bool landing_ = false;  // the second leg has begun
    bool makeOne_ = false;
    bool jumpAsked_ = false;
};

}  // namespace wheelwise
