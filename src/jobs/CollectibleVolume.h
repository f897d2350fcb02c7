// A delivery zone: a collectible tagged tagToCheck that falls in is collected and counted for
// the zone's mission. The vehicle (tag "Player") driving in hears the zone's line once and
// lights its action button until it drives out again.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace wheelwise {

class CollectibleText;

class CollectibleVolume : public platform::Component {
public:
    std::string tagToCheck = "DeliverA";
    platform::Ref<platform::Object> missionObj;  // carries the Mission

    [[nodiscard]] bool flashed() const noexcept { return flashOnce_; }

    void start() override;
    void onTriggerEnter2D(platform::Collider2D& other) override;
    void onTriggerExit2D(platform::Collider2D& other) override;

private:
    bool flashOnce_ = false;
    platform::Ref<CollectibleText> tips_;
};

}  // namespace wheelwise
