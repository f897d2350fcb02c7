// Switching the vehicle the player drives inside a level. A level holds all of its vehicles,
// each switched off but the one driven. The switch turns on the saved vehicle at the start
// (SwitchOnStart), and during play swaps vehicles behind a 1.5 s fade: the old one stops and
// drops what it holds (helicopter load, fire siren), is switched off with its companion objects
// and its set of collectibles; the new one comes on with its own set back at its starting
// places, the camera follows it, every job site re-picks its job and the choice is saved.
//
// Lists are indexed by vehicle kind (0 dump truck ... 7 fire truck). vehicleList holds each
// vehicle's body (the one with the CarController2D); the vehicle's root, switched on and off,
// is the body's parent (the body itself when it has none).
//
// A request for the vehicle already driven only stops it; a request during a swap, or while
// pausing is forbidden (Pause::allowGamePause false), changes nothing.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "vehicles/VehicleType.h"

namespace wheelwise {

class CarController2D;
class FollowPlayer;
class JobSite;
class Pause;

class VehicleSwitch : public platform::Component {
public:
    // The kind of the vehicle enabled last (the drive controller publishes it when enabled).
    static VehicleType currentVehicle;

    platform::Ref<FollowPlayer> fp;
    platform::Ref<platform::Object> helicopterArrow;  // may be empty
    std::vector<platform::Ref<platform::Object>> vehicleList;
    std::vector<platform::Ref<platform::Object>> vehicleCompleteList;
    std::vector<platform::Ref<platform::Object>> cameraFocus;
    std::vector<platform::Ref<JobSite>> jobSites;
    std::vector<platform::Ref<platform::Object>> dtCollect, gtCollect, bdCollect, crCollect,
        ttCollect, ftCollect, cmCollect, heCollect;
    platform::Ref<platform::Object> fadeCanvas;
    platform::Ref<FollowPlayer> cameraTrack;
    platform::Ref<Pause> pauseGame;
    platform::Ref<platform::Object> helicopterSpecial;  // may be empty

    // Level start: the saved vehicle on, without a fade. A vehicle the level does not hold is
    // replaced by the first one it has.
    void ChangeVehicleAtStart(int vehicle);
    // The pause menu's vehicle buttons.
    void SwitchToVehicle(int vehicle);
    // A switch request; outsidePauseMenu for a tap on a vehicle picture in the level.
    void ChangeVehicle(int vehicle, bool outsidePauseMenu);

    // The set of objects that exists only while vehicle kind `index` is driven; nullptr for
    // an index outside 0..7.
    [[nodiscard]] std::vector<platform::Ref<platform::Object>>* collectSet(int index);
    // A swap is under way (the 1.5 s of the fade).
    [[nodiscard]] bool switching() const noexcept { return doOnce_; }
    // The index of the first vehicle the level holds, or -1.
    [[nodiscard]] int firstVehicle() const;

    void awake() override;
    void onDisable() override;

private:
    [[nodiscard]] platform::Object* body(int index) const;
    [[nodiscard]] platform::Object* root(int index) const;
    [[nodiscard]] CarController2D* controller(int index) const;
    [[nodiscard]] VehicleType kind(int index) const;
    [[nodiscard]] platform::Object* listEntry(
        const std::vector<platform::Ref<platform::Object>>& list, int index) const;
    void stopVehicle(int index);
    void raiseBlade(int index);
    void showHelicopterSpecial(bool on);
    void saveChoice(int index);
    void switchOn(int index);
    void refreshSites();
    void switchOnSet(int index);
    void SwapVehicle();
    void SwapCollectibles();
    platform::Sequence swapAfterFade();
    void releasePause();

    bool doOnce_ = false;
    bool holdingPause_ = false;
    int vID_ = 0;
    int newvID_ = 0;
};

}  // namespace wheelwise
