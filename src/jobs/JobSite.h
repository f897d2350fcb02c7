// One job site of a level: its ordered jobs, the one active job, the speech bubble with that
// job's icon, the reaction when the player's vehicle drives in, and everything that follows
// a finished job (record and save, what the job built, the camera pan, the job-complete
// overlay, the controls locked and unlocked, the next job and its spoken line).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Sequence.h"
#include "vehicles/VehicleType.h"

namespace platform {
class Animator;
class UIButton;
}  // namespace platform

namespace wheelwise {

class ActionButton;
class CarController2D;
class FollowPlayer;
class NewTextBoxMessage;
class SiteMission;

class JobSite : public platform::Component {
public:
    // --- set in the scene ------------------------------------------------------------------
    std::string siteName;
    bool forceLinearJob = false;  // jobs strictly in list order
    platform::Ref<platform::Object> jobBubble;
    std::vector<platform::Ref<platform::Object>> iconList;
    platform::Ref<platform::Object> dtIcon, bzIcon, heIcon, feIcon;
    platform::Ref<ActionButton> actionButton;
    platform::Ref<platform::Object> jobCompleteCanvas;  // carries a SiteComplete
    std::vector<platform::Ref<platform::Object>> dropZoneDesign;
    platform::Ref<platform::Object> siteCompleteFlag, siteCompleteEnable, siteCompleteDisable;
    platform::Ref<NewTextBoxMessage> garbageTruckJobText;
    // The level's own "all done" line (optional): said after the vehicle's line when this site
    // finishes the level's last job.
    platform::Ref<NewTextBoxMessage> levelDoneText;
    platform::Ref<FollowPlayer> cameraFocus;
    platform::Ref<platform::UIButton> pauseButton;
    std::vector<platform::Ref<SiteMission>> missions;  // the jobs still to do, in order

    // --- run time ------------------------------------------------------------------------------
    platform::Ref<SiteMission> activeMission;
    platform::Ref<platform::Animator> bubbleAnim;
    bool firstLoad = true;
    bool showGTOnce = false;
    bool allDone = false;  // the current vehicle has done all its jobs of this level
    std::int32_t vehicleTotal = 0;
    platform::Vec3 prevMissionCamera{};

    // Restores the saved progress on the first call, then picks the active job.
    void RefreshList(bool resetBubble);
    // The active job has just been finished: record it and run the completion sequence.
    void ReadyNextMission();
    // Freezes the player's controls.
    void LockPlayer();
    // The fire truck back to its hose, ladder closed.
    void ForceHose();
    void CallHelicopterSpin();
    // The pause button is usable exactly when doEnable is true.
    void PauseControl(bool doEnable);

    // --- progress bookkeeping --------------------------------------------------------------------
    // The site record's value for this vehicle kind; 0 for a site name not in the table.
    [[nodiscard]] std::int32_t GetSaveValue(VehicleType vID) const;
    // Records one finished job of vehicle vID: writes vehicleTotal into the site record and
    // counts it on the level. The written value is never below 1, so the job reads as done
    // on the next visit even after a restore left vehicleTotal below 0.
    void AssignToSave(VehicleType vID);
    // Sets allDone when the current vehicle has finished all its jobs of this site's level.
    void CheckAllComplete();

    // The vehicle in use: the object that carries the camera's focus point, or, while the camera
    // shows something else (a camera shot), the active body tagged "Player" that drives.
    [[nodiscard]] platform::Object* playerVehicle() const;
    [[nodiscard]] bool isListed(const SiteMission* m) const;

    void start() override;
    void onTriggerEnter2D(platform::Collider2D& other) override;
    void onTriggerExit2D(platform::Collider2D& other) override;

private:
    void restoreProgress();
    void setupBubble();
    void showCompleteSite();
    void refreshCollectibles();
    static void setJobArea(SiteMission* m, bool on);
    void startJobText(SiteMission* m);
    void startVehicleDone();
    void pruneMissions();

    platform::Sequence bubbleLater();
    platform::Sequence jobComplete();
    platform::Sequence handleCamera();
    platform::Sequence JobCompleteClose(float waitTime);
    platform::Sequence resetPause();
    platform::Sequence lastCompleteWait();

    bool hasPrevMissionCamera_ = false;
    // The focus point the job's end moved (what the camera followed then): it is the one put
    // back, even if the camera follows something else by then (a camera shot).
    platform::Ref<platform::Object> movedFocus_;
    platform::Vec3 movedFocusLocal_{};
    platform::Ref<SiteMission> finishing_;  // the job the completion sequence is about
};

}  // namespace wheelwise
