// A small objective: a number of deliveries (or one arrival), an optional countdown, and what
// happens on the win. Delivery zones (CollectibleVolume) and parking spots report to it with
// CheckWinConditions; the mission is won once, and a second win changes nothing.
//
// The countdown runs on scaled game time, shown as minutes and two-digit seconds ("1" "40"),
// and simply stops at "0" "00" ("Time over" in the log): running out loses nothing.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class AudioSource;
class UIText;
}  // namespace platform

namespace wheelwise {

class CollectibleSounds;
class GeneralVO;

class Mission : public platform::Component {
public:
    platform::Ref<platform::Object> playerVehicle;  // braked on the win (its CarController2D)
    bool isDelivery = true;
    bool isDestinationOnly = false;
    int deliverableCount = 0;
    bool isTimed = false;
    platform::Ref<platform::Object> timerObj;
    platform::Ref<platform::UIText> secondsText, minuteText;
    float timeInSeconds = 100;
    platform::Ref<platform::Object> activateOnWin;
    bool pauseGameOnWin = false;
    platform::Ref<platform::UIText> collectTally;  // may be empty

    // One delivery (or arrival) more; reacts to the win the first time it is reached.
    void CheckWinConditions();

    [[nodiscard]] bool gameWon() const noexcept { return gameWon_; }
    [[nodiscard]] float minutes() const noexcept { return minutes_; }
    [[nodiscard]] float seconds() const noexcept { return seconds_; }

    void awake() override;
    void start() override;
    void update() override;

private:
    void splitTime();
    void showTime(bool leadingZero);
    void win();

    platform::Ref<platform::AudioSource> genSource_;
    platform::Ref<CollectibleSounds> genSounds_;
    platform::Ref<GeneralVO> voTable_;
    bool gameWon_ = false;
    bool wonOnce_ = false;
    float minutes_ = 0, seconds_ = 0;
};

}  // namespace wheelwise
