#include "jobs/SiteMission.h"

#include "dialogue/NewTextBoxMessage.h"
#include "jobs/CollectibleSounds.h"
#include "jobs/ContactBody.h"
#include "jobs/JobSite.h"
#include "platform/AudioSource.h"
#include "platform/Collider2D.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/UIButton.h"

namespace wheelwise {

WHEELWISE_REGISTER(SiteMission) {
    f.field("jobSite", &SiteMission::jobSite);
    f.field("jobObject", &SiteMission::jobObject);
    f.field("jobObjectIcon", &SiteMission::jobObjectIcon);
    f.field("jobVehicle", &SiteMission::jobVehicle);
    f.field("activeOnSetup", &SiteMission::activeOnSetup);
    f.field("deactivateOnSetup", &SiteMission::deactivateOnSetup);
    f.field("deactivateOnSetupOther", &SiteMission::deactivateOnSetupOther);
    f.field("activeOnComplete", &SiteMission::activeOnComplete);
    f.field("deactivateOnComplete", &SiteMission::deactivateOnComplete);
    f.field("doneSound", &SiteMission::doneSound);
    f.field("jobCompleteText", &SiteMission::jobCompleteText);
    f.field("cameraEndPosition", &SiteMission::cameraEndPosition);
    f.field("sEvent", &SiteMission::sEvent);
    f.field("sEventWaitTime", &SiteMission::sEventWaitTime);
    f.op("HandleFireTruckLadder", &SiteMission::HandleFireTruckLadder);
}

void SiteMission::start() {
    if (platform::Object* g = engine().findWithTag("GeneralSFX")) {
        genSFX_ = g;
        genSource_ = g->getComponent<platform::AudioSource>();
        genSounds_ = g->getComponent<CollectibleSounds>();
    }
}

void SiteMission::onTriggerEnter2D(platform::Collider2D& other) {
    // The thing that came in: the collider's own object, or, when that is only a part of it (a
    // towable cart's frame and wheels on a child), the object of its rigid body.
    platform::Object* thing = &other.object();
    if (!thing->getComponent<Collectible>() && !thing->compareTag("LadderItem"))
        thing = &bodyObject(other);
    platform::Object& body = *thing;
    // An item rescued by ladder is never compared with jobObject, so it must not finish any
    // other job than a fire truck's, even when it is a collectible too (the ball rides down the
    // ladder through whatever job area lies there).
    const bool ladderItem = body.compareTag("LadderItem");
    const bool counts = ladderItem ? jobVehicle == VehicleType::firetruck
                                   : body.getComponent<Collectible>() != nullptr;
    if (counts && CheckDelivery(body)) JobDone(&body);
}

bool SiteMission::CheckDelivery(platform::Object& obj) {
    if (!obj.compareTag("LadderItem")) {
        Collectible* c = obj.getComponent<Collectible>();
        if (!c || c->type != jobObject) return false;
        c->FoundCollectible();
    }
    platform::AudioSource* src = genSource_.get();
    CollectibleSounds* table = genSounds_.get();
    if (src && table)
        if (auto clip = table->clip(CollectibleSound::job_clear)) src->play(clip);
    return true;
}

void SiteMission::tellSite() {
    if (JobSite* site = jobSite.get()) site->ReadyNextMission();
}

void SiteMission::JobDone(platform::Object* col) {
    // A job reports once; a later report (an area passed again after the site's last job)
    // must not count a job never done.
    if (reported_) return;
    JobSite* site = jobSite.get();
    if (site && !site->isListed(this)) return;
    reported_ = true;
    if (site) site->PauseControl(false);
    if (sEvent == SpecialEvent::ignore) {
        tellSite();
        return;
    }
    if (site) site->LockPlayer();
    switch (sEvent) {
        case SpecialEvent::helicopter_spin:
            if (site) site->CallHelicopterSpin();
            startSequence("SpecialEvent", tellSiteAfter(sEventWaitTime));
            break;
        case SpecialEvent::generic_wait:
            startSequence("SpecialEvent", tellSiteAfter(sEventWaitTime));
            break;
        case SpecialEvent::bulldozer_harbor:
            if (col)
                if (auto* collider = col->getComponent<platform::Collider2D>()) {
                    collider->setEnabled(false);
                    startSequence("SpecialEvent", harborEnding(col));
                }
            break;
        case SpecialEvent::firetruck_ladder:
        case SpecialEvent::ignore:
            break;
    }
}

platform::Sequence SiteMission::tellSiteAfter(float secs) {
    co_await platform::seconds(secs);
    tellSite();
}

platform::Sequence SiteMission::harborEnding(platform::Ref<platform::Object> delivered) {
    co_await platform::seconds(2.0);
    if (platform::Object* o = delivered.get()) engine().destroy(o);
    tellSite();
}

void SiteMission::HandleFireTruckLadder() {
    JobSite* site = jobSite.get();
    if (!site) return;
    site->ForceHose();
    site->ReadyNextMission();
}

}  // namespace wheelwise
