/*
 * Picks one active job from the site's mission list, shows its bubble and area, and carries a
 * finished job through to the save. RefreshList is the centre: it restores saved progress on first
 * use, chooses the next job and switches the objects that belong to it. ReadyNextMission takes the
 * finished job off the list, counts and saves it, then refreshes. Alongside, timed sequences lock
 * the controls, move the camera, show the job-complete canvas and give the controls back. These
 * steps share activeMission, missions, vehicleTotal and the static VehicleSwitch::currentVehicle,
 * so their order matters.
 */
#include "jobs/JobSite.h"

#include <algorithm>

#include "dialogue/NewTextBoxMessage.h"
#include "jobs/Collectible.h"
#include "jobs/SiteComplete.h"
#include "jobs/SiteMission.h"
#include "jobs/SiteProgress.h"
#include "platform/Animator.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/Collider2D.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/UIButton.h"
#include "platform/UISlider.h"
#include "progress/SaveLoad.h"
#include "tools/FireTruck.h"
#include "tools/GarbageTruckEvent.h"
#include "tools/Helicopter.h"
#include "tools/HelicopterPickUp.h"
#include "vehicles/ActionButton.h"
#include "vehicles/BackVehicle.h"
#include "vehicles/CarController2D.h"
#include "vehicles/FollowPlayer.h"
#include "vehicles/VehicleSwitch.h"

namespace wheelwise {

WHEELWISE_REGISTER(JobSite) {
    f.field("siteName", &JobSite::siteName);
    f.field("forceLinearJob", &JobSite::forceLinearJob);
    f.field("jobBubble", &JobSite::jobBubble);
    f.field("iconList", &JobSite::iconList);
    f.field("dtIcon", &JobSite::dtIcon);
    f.field("bzIcon", &JobSite::bzIcon);
    f.field("heIcon", &JobSite::heIcon);
    f.field("feIcon", &JobSite::feIcon);
    f.field("actionButton", &JobSite::actionButton);
    f.field("jobCompleteCanvas", &JobSite::jobCompleteCanvas);
    f.field("dropZoneDesign", &JobSite::dropZoneDesign);
    f.field("siteCompleteFlag", &JobSite::siteCompleteFlag);
    f.field("siteCompleteEnable", &JobSite::siteCompleteEnable);
    f.field("siteCompleteDisable", &JobSite::siteCompleteDisable);
    f.field("garbageTruckJobText", &JobSite::garbageTruckJobText);
    f.field("levelDoneText", &JobSite::levelDoneText);
    f.field("cameraFocus", &JobSite::cameraFocus);
    f.field("pauseButton", &JobSite::pauseButton);
    f.field("missions", &JobSite::missions);
    f.op("RefreshList", &JobSite::RefreshList);
    f.op("ReadyNextMission", &JobSite::ReadyNextMission);
    f.op("LockPlayer", &JobSite::LockPlayer);
    f.op("ForceHose", &JobSite::ForceHose);
    f.op("CallHelicopterSpin", &JobSite::CallHelicopterSpin);
    f.op("PauseControl", &JobSite::PauseControl);
}

// --- helpers --------------------------------------------------------------------------------

platform::Object* JobSite::playerVehicle() const {
    // The camera's focus is normally a child of the vehicle, so its parent is tried first. The
    // result may be null or, when no tagged body drives, a parent without a CarController2D;
    // callers have to test for both.
    FollowPlayer* follow = cameraFocus.get();
    platform::Object* focus = follow ? follow->player.get() : nullptr;
    platform::Object* vehicle = focus ? focus->parent() : nullptr;
    if (vehicle && vehicle->getComponent<CarController2D>()) return vehicle;
    // The camera shows something else (a camera shot): the vehicle is the body tagged "Player"
    // that drives. Looked up only at a job's moments, never per frame.
    for (platform::Object* o : engine().findAllWithTag("Player"))
        if (o->getComponent<CarController2D>()) return o;
    return vehicle;
}

bool JobSite::isListed(const SiteMission* m) const {
    return m && std::any_of(missions.begin(), missions.end(),
                            [m](const auto& r) { return r.get() == m; });
}

void JobSite::pruneMissions() {
    // A job whose object is gone is no job any more.
    std::erase_if(missions, [](const platform::Ref<SiteMission>& m) { return m.empty(); });
}

void JobSite::setJobArea(SiteMission* m, bool on) {
    // Null is accepted because RefreshList passes an empty activeMission, for one when the site is
    // linear. Solid colliders are left alone; only triggers make up the job area.
    if (!m) return;
    for (auto* c : m->object().getComponents<platform::Collider2D>())
        if (c->isTrigger()) c->setEnabled(on);
}

void JobSite::startJobText(SiteMission* m) {
    if (!m) return;
    if (auto* text = m->object().getComponent<NewTextBoxMessage>()) text->StartTextBox();
}

void JobSite::startVehicleDone() {
    platform::Object* vehicle = playerVehicle();
    auto* car = vehicle ? vehicle->getComponent<CarController2D>() : nullptr;
    if (car && car->vehicleDone) car->vehicleDone->StartTextBox();
}

// --- moments --------------------------------------------------------------------------------

void JobSite::start() {
    if (platform::Object* bubble = jobBubble.get())
        bubbleAnim = bubble->getComponent<platform::Animator>();
    // While firstLoad is set this also restores saved progress, which reads Game::current, so a
    // game must be current before the site starts.
    RefreshList(true);
    const Game::Profile& p = Game::current->userA;
    platform::Log::info(
        "LVL 1: " + std::to_string(p.lvl1Total) + " LVL 2: " + std::to_string(p.lvl2Total) +
        " LVL 3: " + std::to_string(p.lvl3Total) + " LVL 4: " + std::to_string(p.lvl4Total));
}

void JobSite::onTriggerEnter2D(platform::Collider2D& other) {
    platform::Object& body = other.object();
    // A garbage truck gets its own line, held to one showing by showGTOnce. It leaves here whether
    // or not the line played, so it does not go on to open the bubble.
    if (body.getComponent<GarbageTruckEvent>()) {
        if (garbageTruckJobText && !showGTOnce) {
            platform::Log::info("garbage text");
            garbageTruckJobText->StartTextBox();
            showGTOnce = true;
        }
        return;
    }
    SiteMission* active = activeMission.get();
    if (!active || missions.empty() || !body.compareTag("Event")) return;
    // The active job can belong to another vehicle, because RefreshList falls back to the first
    // job when the vehicle in use has none here. Such a visit opens no bubble and starts no job
    // text.
    if (active->jobVehicle != VehicleSwitch::currentVehicle) {
        platform::Log::info("Wrong vehicle");
        return;
    }
    if (auto* anim = bubbleAnim.get()) {
        anim->setTrigger("Show");
        anim->setBool("Hide", false);
    }
    startJobText(active);
    if (auto* button = actionButton.get(); button && button->CurrentState() == ActionType::dt_dump)
        button->PressDisplay(true);
}

void JobSite::onTriggerExit2D(platform::Collider2D& other) {
    if (!other.object().compareTag("Event")) return;
    if (auto* anim = bubbleAnim.get()) anim->setTrigger("Hide");
    if (auto* button = actionButton.get(); button && button->CurrentState() == ActionType::dt_dump)
        button->ClearDisplay();
}

// --- choosing the active job ------------------------------------------------------------

void JobSite::RefreshList(bool resetBubble) {
    // Pruning comes first because the loop and the front() access below use each mission without
    // testing it.
    pruneMissions();
    if (SiteMission* active = activeMission.get()) {
        // The old job's setup object goes off before the new choice; if the same job is chosen
        // again, it can be switched back on below. A linear site also forgets its active job, so
        // the front of the list is taken each time.
        platform::setActiveIfSet(active->activeOnSetup, false);
        if (forceLinearJob) activeMission.reset();
    }
    if (firstLoad) {
        // Done before the empty test: the restore may remove the last job, and the site must then
        // go straight to its finished look.
        restoreProgress();
        firstLoad = false;
    }
    if (missions.empty()) {
        showCompleteSite();
        refreshCollectibles();
        return;
    }
    // The old area goes off here and the chosen one on after the choice, so the job left behind
    // does not keep its trigger enabled.
    setJobArea(activeMission.get(), false);
    const VehicleType current = VehicleSwitch::currentVehicle;
    bool forCurrent = false;
    if (!forceLinearJob) {
        activeMission.reset();
        // The first match in list order wins. With fire truck jobs in second and third place and
        // the fire truck in use, the second job is chosen; a linear site would take the first job
        // whatever its vehicle.
        for (auto& m : missions)
            if (m->jobVehicle == current) {
                activeMission = m;
                forCurrent = true;
                break;
            }
    }
    // Reached on each linear refresh, and otherwise when the vehicle in use has no job left here,
    // which is when its work in the level may be complete. The front job becomes active even for
    // another vehicle, so the bubble still has an icon to show, but setup objects are switched
    // only for the vehicle in use.
    if (!activeMission) {
        CheckAllComplete();
        activeMission = missions.front();
        SiteMission* first = activeMission.get();
        if (forceLinearJob && first->activeOnSetup && first->jobVehicle == current) {
            platform::setActiveIfSet(first->activeOnSetup, true);
            platform::setActiveIfSet(first->deactivateOnSetup, false);
            platform::setActiveIfSet(first->deactivateOnSetupOther, false);
        }
    } else if (forCurrent) {
        SiteMission* m = activeMission.get();
        platform::setActiveIfSet(m->activeOnSetup, true);
        platform::setActiveIfSet(m->deactivateOnSetup, false);
        platform::setActiveIfSet(m->deactivateOnSetupOther, false);
    }
    setJobArea(activeMission.get(), true);
    // Must follow the choice above, as the collectibles are judged against the job that is active
    // now.
    refreshCollectibles();
    // Without a reset the old icon stays up for one more second, which covers the time just after
    // ReadyNextMission sends the bubble its Hide trigger.
    if (resetBubble) {
        setupBubble();
    } else {
        startSequence("Bubble", bubbleLater());
    }
}

void JobSite::refreshCollectibles() {
    // Once per change of job, not per frame: the collectibles brought here say whether the
    // job now wants them.
    for (Collectible* c : engine().findObjectsOfType<Collectible>())
        if (c->jobSitePosition.get() == &object()) c->RefreshHighlight();
}

platform::Sequence JobSite::bubbleLater() {
    co_await platform::seconds(1.0);
    setupBubble();
}

void JobSite::setupBubble() {
    platform::setActiveIfSet(dtIcon, false);
    platform::setActiveIfSet(bzIcon, false);
    platform::setActiveIfSet(heIcon, false);
    platform::setActiveIfSet(feIcon, false);
    // After the last job the finished one may still be in activeMission; returning here keeps its
    // icon from being shown again.
    if (missions.empty()) return;
    for (auto& icon : iconList) platform::setActiveIfSet(icon, false);
    if (SiteMission* m = activeMission.get()) platform::setActiveIfSet(m->jobObjectIcon, true);
}

void JobSite::showCompleteSite() {
    platform::setActiveIfSet(jobBubble, false);
    platform::setActiveIfSet(siteCompleteFlag, true);
    platform::setActiveIfSet(siteCompleteEnable, true);
    platform::setActiveIfSet(siteCompleteDisable, false);
    for (auto& d : dropZoneDesign) platform::setActiveIfSet(d, false);
}

// --- a finished job ----------------------------------------------------------------------

void JobSite::ReadyNextMission() {
    SiteMission* finished = activeMission.get();
    // Only a job still on the list can finish: after a site's last job the finished one stays
    // "active", and a late report must not count a job twice.
    if (!finished || !isListed(finished)) return;

    if (finished->jobCompleteText) finished->jobCompleteText->StartTextBox();
    // Kept apart from activeMission, which RefreshList below may replace while the completion
    // sequence still needs the finished job's text and camera place.
    finishing_ = finished;
    if (jobCompleteCanvas) {
        stopSequence("JobComplete");
        startSequence("JobComplete", jobComplete());
    }
    setJobArea(finished, false);
    // The job has to leave the list before RefreshList runs, or the same job could be chosen
    // again.
    std::erase_if(missions, [finished](const auto& m) { return m.get() == finished; });
    if (missions.empty())
        for (auto& d : dropZoneDesign) platform::setActiveIfSet(d, false);
    // The order counts: raise the running count, copy it into the profile, then write the profile
    // out. RefreshList and the level test at the end also read the counters that AssignToSave
    // changes.
    SiteProgress::addOne(vehicleTotal);
    AssignToSave(VehicleSwitch::currentVehicle);
    SaveLoad::Save();
    if (auto* anim = bubbleAnim.get()) anim->setTrigger("Hide");
    // deactivateOnComplete takes effect only together with activeOnComplete; restoreProgress
    // follows the same rule, so a reloaded site looks as it did.
    if (finished->activeOnComplete) {
        platform::setActiveIfSet(finished->activeOnSetup, false);
        platform::setActiveIfSet(finished->activeOnComplete, true);
        platform::setActiveIfSet(finished->deactivateOnComplete, false);
    }
    if (platform::AudioSource* sound = finished->doneSound.get()) {
        sound->play();
        if (sound->clip) platform::Log::info("Job sound " + sound->clip->name());
    }
    RefreshList(false);
    if (missions.empty()) {
        // The level's closing lines need both an empty site and a level total of exactly
        // kJobsPerLevel, as just updated by AssignToSave.
        if (auto level = SiteProgress::levelOf(siteName)) {
            std::int32_t* total = SiteProgress::levelTotal(Game::current->userA, *level);
            if (total && *total == SiteProgress::kJobsPerLevel)
                startSequence("LastCompleteWait", lastCompleteWait());
        }
    }
}

platform::Sequence JobSite::jobComplete() {
    // Counted from here, the camera may move at 1.5 s, the canvas shows at 3 s, and the close
    // follows after the voice clip's length, or 2 s without a clip. With a 4 s clip the controls
    // return at 7 s and the pause button at 8 s.
    LockPlayer();
    BackVehicle::disableTap = true;
    SiteMission* finished = finishing_.get();
    // Cleared first, so a job without a cameraEndPosition does not send the camera to the place
    // kept from an earlier job.
    hasPrevMissionCamera_ = false;
    if (finished && finished->cameraEndPosition) {
        prevMissionCamera = finished->cameraEndPosition->position();
        hasPrevMissionCamera_ = true;
    }
    float waitTime = 2.0f;
    if (finished && finished->jobCompleteText && finished->jobCompleteText->voToPlay)
        waitTime = finished->jobCompleteText->voToPlay->length();
    startSequence("HandleCamera", handleCamera());
    co_await platform::seconds(3.0);
    platform::setActiveIfSet(jobCompleteCanvas, true);
    startSequence("JobCompleteClose", JobCompleteClose(waitTime));
}

platform::Sequence JobSite::handleCamera() {
    co_await platform::seconds(1.5);
    FollowPlayer* follow = cameraFocus.get();
    platform::Object* focus = follow ? follow->player.get() : nullptr;
    if (!follow || !focus) co_return;
    follow->panSpeed = 2;
    follow->originalPos = focus->position();
    movedFocus_ = focus;
    // The local place is taken before the move below, and also when no move follows, so
    // JobCompleteClose can put the focus back without knowing which case it was.
    movedFocusLocal_ = focus->localPosition();
    // By now RefreshList has made its choice, so this is normally the next job. The focus moves
    // only if both the finished job and this one have a camera position.
    SiteMission* next = activeMission.get();
    if (hasPrevMissionCamera_ && next && next->cameraEndPosition) {
        platform::Log::info("Moving Camera");
        focus->setPosition(prevMissionCamera);
    }
}

platform::Sequence JobSite::JobCompleteClose(float waitTime) {
    co_await platform::seconds(waitTime);
    platform::Log::info("Returning to old camera position");
    if (FollowPlayer* follow = cameraFocus.get()) {
        // Back to its place on the vehicle: its local place, as the vehicle may have rolled on
        // (a world place taken 3.5 s earlier would leave the camera off the vehicle for good).
        if (platform::Object* focus = movedFocus_.get()) focus->setLocalPosition(movedFocusLocal_);
        // Empty when handleCamera found no focus; then only the pan speed is reset.
        movedFocus_.reset();
        follow->panSpeed = follow->originalPanSpeed;
    }
    platform::Object* vehicle = playerVehicle();
    CarController2D* car = vehicle ? vehicle->getComponent<CarController2D>() : nullptr;
    if (car) {
        if (auto* s = car->vehicleControls.get()) s->interactable = true;
        if (auto* b = car->actionButtonControls.get()) b->interactable = true;
        if (auto* v = car->vehicleControlsVert.get()) v->interactable = true;
    }
    BackVehicle::disableTap = false;
    setupBubble();
    // The pause button comes back 1 s after the drive controls.
    startSequence("ResetPause", resetPause());
    if (platform::Object* canvas = jobCompleteCanvas.get())
        if (auto* complete = canvas->getComponent<SiteComplete>()) complete->Close();
    // CheckAllComplete only raises this flag; the line is spoken here, once the canvas is closing.
    // Without a vehicle the flag stays set for the next close.
    if (allDone && car) {
        if (car->vehicleDone) car->vehicleDone->StartTextBox();
        allDone = false;
    }
    SiteMission* active = activeMission.get();
    // The list test matters after the last job, when the finished one can still be active and
    // would start its text again.
    if (active && active->jobVehicle == VehicleSwitch::currentVehicle && !missions.empty())
        startJobText(active);
}

platform::Sequence JobSite::resetPause() {
    co_await platform::seconds(1.0);
    PauseControl(true);
    BackVehicle::disableTap = false;
}

platform::Sequence JobSite::lastCompleteWait() {
    co_await platform::seconds(5.0);
    startVehicleDone();
    if (!levelDoneText) co_return;
    // The vehicle's own line first (a line without a clip stays 2 s), then the level's.
    double vehicleLine = 0;
    platform::Object* vehicle = playerVehicle();
    auto* car = vehicle ? vehicle->getComponent<CarController2D>() : nullptr;
    if (NewTextBoxMessage* done = car ? car->vehicleDone.get() : nullptr)
        vehicleLine = done->voToPlay ? done->voToPlay->length() : 2.0;
    // With a 4 s clip the level's line starts 5 s after the vehicle's, 10 s after this sequence
    // began. With no vehicle line the wait is just the 1 s gap.
    co_await platform::seconds(vehicleLine + 1.0);
    if (NewTextBoxMessage* level = levelDoneText.get()) level->StartTextBox();
}

// --- the player's controls ---------------------------------------------------------------

void JobSite::LockPlayer() {
    platform::Object* vehicle = playerVehicle();
    if (!vehicle) return;
    if (auto* car = vehicle->getComponent<CarController2D>()) {
        if (auto* s = car->vehicleControls.get()) {
            // Locking alone would leave the slider at its last value, so it is set to 0 as well.
            // After a finished job JobCompleteClose unlocks the same three controls, but leaves
            // their values alone.
            s->SetValue(0);
            s->interactable = false;
        }
        if (auto* b = car->actionButtonControls.get()) b->interactable = false;
        if (auto* v = car->vehicleControlsVert.get()) {
            v->interactable = false;
            v->SetValue(0);
        }
    }
    if (auto* truck = vehicle->getComponent<FireTruck>()) truck->TurnOffHose();
}

void JobSite::ForceHose() {
    platform::Object* vehicle = playerVehicle();
    if (!vehicle) return;
    auto* car = vehicle->getComponent<CarController2D>();
    if (car && car->actionButton) car->actionButton->ChangeState(ActionType::ft_hose, false, false);
    if (auto* truck = vehicle->getComponent<FireTruck>()) truck->CloseLadder();
}

void JobSite::CallHelicopterSpin() {
    platform::Object* vehicle = playerVehicle();
    if (!vehicle) return;
    // The vehicle in use need not be a helicopter, so both the tool and its pick-up are tested.
    auto* heli = vehicle->getComponent<Helicopter>();
    if (heli && heli->hPickUp) heli->hPickUp->Spin();
}

void JobSite::PauseControl(bool doEnable) {
    if (auto* b = pauseButton.get()) b->interactable = doEnable;
}

// --- progress bookkeeping ----------------------------------------------------------------

std::int32_t JobSite::GetSaveValue(VehicleType vID) const {
    const std::int32_t* field = SiteProgress::siteField(Game::current->userA, siteName, vID);
    // 0 also stands for a site or vehicle without a save field; restoreProgress then keeps those
    // jobs on the list.
    return field ? *field : 0;
}

void JobSite::AssignToSave(VehicleType vID) {
    Game::Profile& p = Game::current->userA;
    std::int32_t* field = SiteProgress::siteField(p, siteName, vID);
    if (!field) return;
    // A site and vehicle known to siteField must also be known to levelOf, levelCounter and
    // levelTotal, as their results are used below without a test.
    auto level = SiteProgress::levelOf(siteName);
    // A restore may leave the running count at 0 or below; a finished job must still read as
    // done next time, so the count restarts at 1.
    if (vehicleTotal < 1) vehicleTotal = 1;
    *field = vehicleTotal;
    SiteProgress::addOne(*SiteProgress::levelCounter(p, *level, vID));
    std::int32_t& total = *SiteProgress::levelTotal(p, *level);
    // With N for kJobsPerLevel, the total goes from N - 1 to N, then to N + 1, and from there back
    // to 1. Only N itself lets ReadyNextMission start the closing lines, so the step to N + 1 does
    // not repeat them.
    total = total == SiteProgress::kJobsPerLevel + 1 ? 1 : total + 1;
}

void JobSite::CheckAllComplete() {
    auto level = SiteProgress::levelOf(siteName);
    if (!level) {
        platform::Log::info("There is an issue with the save");
        return;
    }
    const VehicleType v = VehicleSwitch::currentVehicle;
    auto jobs = SiteProgress::jobsFor(*level, v);
    if (!jobs) return;
    // An exact match is needed, and a vehicle without jobs in this level has already left above.
    // The result is only noted here, since the line must wait for the job-complete canvas.
    if (*SiteProgress::levelCounter(Game::current->userA, *level, v) == *jobs) {
        allDone = true;
        if (*level == 1 && v == VehicleType::firetruck)
            platform::Log::info("All fire truck jobs complete");
    }
}

void JobSite::restoreProgress() {
    // Any saved value above 0 takes all of that vehicle's jobs here off the list. Removals are
    // gathered first and applied after the loop, so each job is counted against the full list.
    const std::vector<platform::Ref<SiteMission>> before = missions;
    std::vector<SiteMission*> removal;
    for (auto& ref : before) {
        SiteMission* job = ref.get();
        if (!job) continue;
        const std::int64_t saved = GetSaveValue(job->jobVehicle);
        // Overwritten for each job, so the last live job in the list decides the count that the
        // site goes on with.
        vehicleTotal = static_cast<std::int32_t>(saved);
        if (saved <= 0) continue;
        std::vector<SiteMission*> same;
        for (auto& other : before)
            if (other && other->jobVehicle == job->jobVehicle) same.push_back(other.get());
        // Each pass over the same jobs takes their number off the saved value until it is used
        // up; the passes are all alike, so one pass and the arithmetic give the same result
        // without looping once per saved job.
        const std::int64_t n = static_cast<std::int64_t>(same.size());
        // Division rounded up: 3 saved over 2 jobs gives (3 + 1) / 2 = 2 passes and a count of 3 -
        // 4 = -1. n is at least 1, because the job itself is among those counted, and 64-bit
        // arithmetic keeps the rounding from overflowing on a large saved value.
        const std::int64_t passes = (saved + n - 1) / n;
        vehicleTotal = static_cast<std::int32_t>(saved - passes * n);
        for (SiteMission* m : same) {
            if (m->activeOnComplete) {
                platform::setActiveIfSet(m->activeOnComplete, true);
                platform::setActiveIfSet(m->deactivateOnComplete, false);
            }
            // Removed even without something to show: its vehicle's jobs here are done.
            removal.push_back(m);
        }
    }
    // Jobs that share a vehicle are gathered more than once (two such jobs, twice each); that does
    // not matter, as only presence in the list is tested.
    std::erase_if(missions, [&](const platform::Ref<SiteMission>& m) {
        return std::find(removal.begin(), removal.end(), m.get()) != removal.end();
    });
}

}  // namespace wheelwise
