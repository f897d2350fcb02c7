/*
 * Tracks the collectibles inside a trigger area and treats them by the kind of vehicle. On a
 * garbage truck a piece goes to swallow, which counts and destroys it; elsewhere load attaches it
 * to the bed and lists it in riding_. fixedUpdate works through that list while the bed is shut,
 * and the exit handler takes a load off it again. The bulldozer's blade state, read through
 * dozer_, decides when its scoop accepts anything.
 */
#include "tools/DumpTruckBed.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "dialogue/AudioCueController.h"
#include "jobs/ContactBody.h"
#include "platform/Animator.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Operation.h"
#include "platform/Rigidbody2D.h"
#include "tools/Bulldozer.h"
#include "tools/GarbageTruck.h"
#include "tools/HingeController2D.h"
#include "vehicles/CarController2D.h"
#include "vehicles/PhysicsManager.h"

namespace wheelwise {

WHEELWISE_REGISTER(DumpTruckBed) {
    f.field("dt", &DumpTruckBed::dt);
    f.field("arrowIndicators", &DumpTruckBed::arrowIndicators);
    f.field("vehicle", &DumpTruckBed::vehicle);
    f.field("gtText", &DumpTruckBed::gtText);
    f.field("rails", &DumpTruckBed::rails);
}

namespace {

// Goes by the object's name, anywhere in it and case-sensitive, so "Tree Log 2" counts. Renaming
// the logs would put them on the carried layer and in the PhysicsManager's list.
bool isTreeLog(const platform::Object& o) {
    return o.name().find("Tree Log") != std::string::npos;
}

}  // namespace

void DumpTruckBed::start() {
    if (platform::Object* pm = engine().findWithTag("PhysicsManager"))
        pManager = pm->getComponent<PhysicsManager>();
    // On other vehicles dozer_ stays empty: bladeRaised is then false, so loads are taken at any
    // time, and onTriggerStay2D returns at once.
    if (CarController2D* truck = vehicle.get())
        if (truck->vehicleID == VehicleType::bulldozer)
            dozer_ = truck->object().getComponent<Bulldozer>();
}

bool DumpTruckBed::bladeRaised() const {
    const Bulldozer* d = dozer_.get();
    return d && d->pushUp;
}

bool DumpTruckBed::riding(const Collectible& c) const {
    return std::any_of(riding_.begin(), riding_.end(),
                       [&](const platform::Ref<Collectible>& r) { return r.get() == &c; });
}

bool DumpTruckBed::bedShut() const {
    CarController2D* truck = vehicle.get();
    auto* hinge = truck ? truck->object().getComponent<HingeController2D>() : nullptr;
    // A truck without a hinge counts as shut, so its loads are always held to the bed's motion.
    return !hinge || !hinge->isOpen;
}

void DumpTruckBed::fixedUpdate() {
    const bool shut = bedShut();
    // The rails are switched only on a change. railsOn_ starts true, so a bed that is shut from
    // the start leaves them as the scene set them.
    if (shut != railsOn_) {
        railsOn_ = shut;
        platform::setActiveIfSet(rails, shut);
    }
    // Dead entries go first, before the early return, because the loop below dereferences each
    // entry without a test.
    std::erase_if(riding_,
                  [](const platform::Ref<Collectible>& c) { return c.empty() || c->destroyed(); });
    if (riding_.empty() || !shut) return;
    platform::Object* bedObject = dt.get();
    auto* bed = bedObject ? bedObject->getComponent<platform::Rigidbody2D>() : nullptr;
    if (!bed || bed->isKinematic()) return;
    // The exponential ties the share to the step length and keeps it below 1, so a long step
    // cannot reverse the relative motion. With a step of 0.02 s it is 1 − e^(−0.16), about 0.148.
    const float share = 1.0f - std::exp(-kRideDamping * engine().clock().fixedDeltaTime());
    for (const auto& ref : riding_) {
        Collectible& c = *ref;
        if (!c.isLoaded || c.holding) continue;
        // Let go in the bed: now it rides.
        if (!isTreeLog(c.object()) && c.object().layer() != kLayerCarried)
            c.object().setLayer(kLayerCarried);
        auto* body = c.object().getComponent<platform::Rigidbody2D>();
        if (!body || body->isKinematic()) continue;
        // The bed's speed is taken at the load's centre of mass, so a bed that pitches over a bump
        // carries the load along with its turning too.
        const platform::Vec2 at = body->worldCenterOfMass();
        const platform::Vec2 relative = body->velocity() - bed->pointVelocity(at);
        // For a load of mass 2 moving 1 unit per second faster than the bed, a share of 0.148
        // gives an impulse of about −0.3. The bed gets the opposite one at the same point, so the
        // pair's total momentum is unchanged.
        const platform::Vec2 impulse = relative * (-body->mass() * share);
        body->addForce(impulse, platform::ForceMode2D::Impulse);
        bed->addForceAtPosition(-impulse, at, platform::ForceMode2D::Impulse);
    }
}

void DumpTruckBed::onTriggerEnter2D(platform::Collider2D& other) {
    CarController2D* truck = vehicle.get();
    Collectible* c = componentOnBody<Collectible>(other);
    if (!truck || !c || c->destroyed()) return;
    // A load that enters under a raised blade is passed over here; onTriggerStay2D takes it once
    // the blade is down.
    if (truck->vehicleID == VehicleType::garbagetruck) {
        swallow(*c);
    } else if (!bladeRaised()) {
        load(*c);
    }
}

void DumpTruckBed::onTriggerStay2D(platform::Collider2D& other) {
    // Only the bulldozer's scoop: a load lying in front of the blade when it comes down.
    if (!dozer_ || bladeRaised()) return;
    Collectible* c = componentOnBody<Collectible>(other);
    // Stay events repeat while the load lies in the area. The parent test keeps load from running
    // again for one that already hangs under the scoop.
    if (c && !c->destroyed() && c->object().parent() != dt.get()) load(*c);
}

// Uses vehicle without a test, as onTriggerEnter2D has already checked it.
void DumpTruckBed::swallow(Collectible& piece) {
    if (GarbageTruck* gt = vehicle->object().getComponent<GarbageTruck>()) gt->ActivatePuff();
    platform::Object& o = piece.object();
    if (piece.gtTextDisplay) {
        // With a gtCount of 3, the first piece sets gtTrackCount to 2, the second lowers it to 1,
        // and the third finds it no longer above 1 and plays a line. The first two are silent.
        if (toTrack == ObjectType::nonspecific && piece.gtCount > 0) {
            toTrack = piece.type;
            gtTrackCount = piece.gtCount - 1;
            platform::Log::info(std::string("Updated tracking to follow ") +
                                objectTypeName(toTrack) + " starting at " +
                                std::to_string(gtTrackCount));
            engine().destroy(&o);
            return;
        }
        if (piece.type == toTrack && gtTrackCount > 1) {
            --gtTrackCount;
            platform::Log::info("Count is now " + std::to_string(gtTrackCount));
        } else if (platform::Object* text = gtText.get()) {
            if (text->callOperation("PlayRandom", platform::OperationArg::none()) == 0)
                platform::Log::warning("DumpTruckBed: " + text->path() +
                                       " has no job texts to play");
        }
    }
    engine().destroy(&o);
}

void DumpTruckBed::load(Collectible& c) {
    platform::Object& o = c.object();
    const bool log = isTreeLog(o);
    if (platform::Object* bed = dt.get()) o.setParent(bed);
    c.isLoaded = true;
    // An entry can be reported again for a load already listed; a second copy would be damped
    // twice in each step.
    if (!riding(c)) riding_.emplace_back(&c);
    // A load a finger still holds goes on the carried layer when it is let go (fixedUpdate): on
    // it, it would meet the rails, and a held load caught on one sprang off them at speed.
    if (log || !c.holding) o.setLayer(log ? kLayerTreeLog : kLayerCarried);
    if (!log)
        if (PhysicsManager* pm = pManager.get())
            pm->AddDynamicBody(o.getComponent<platform::Rigidbody2D>());
    if (c.type == ObjectType::cow && vehicle->vehicleID == VehicleType::dumptruck)
        if (AudioCueController* cues = AudioCueController::instance.get())
            cues->PlayAudioCue(cues->cowDumpTruckCues, false);
    pointArrow(c);
}

void DumpTruckBed::pointArrow(const Collectible& c) {
    platform::Object* arrow = arrowIndicators.get();
    platform::Object* site = c.jobSitePosition.get();
    if (!arrow || !site || c.disabledHighlight) return;
    auto* anim = arrow->getComponent<platform::Animator>();
    const float x = c.object().position().x;
    const float siteX = site->position().x;
    // With load and site at the same x there is no side to point to, so no direction or trigger is
    // sent.
    if (x == siteX) {
        arrow->callOperation("SetSkip", platform::OperationArg::ofBool(true));
        return;
    }
    const bool right = x < siteX;  // the site lies to the right of the load
    arrow->callOperation("SetSkip", platform::OperationArg::ofBool(false));
    arrow->callOperation("SetIsRight", platform::OperationArg::ofBool(right));
    if (anim) anim->setTrigger(right ? "right" : "left");
}

void DumpTruckBed::onTriggerExit2D(platform::Collider2D& other) {
    Collectible* c = componentOnBody<Collectible>(other);
    if (!c) return;
    platform::Object& o = c->object();
    const bool log = isTreeLog(o);
    // A load that was taken (destroyed by a job) leaves the area while it goes: only forget it.
    if (!o.destroyed()) {
        o.setParent(nullptr);
        if (log) {
            o.setLayer(kLayerTreeLog);
        } else if (o.layer() != kLayerOnGround) {
            o.setLayer(kLayerLoose);
        }
    }
    // Also done for a destroyed load, so that riding_ does not go on listing it.
    c->isLoaded = false;
    std::erase_if(riding_, [c](const platform::Ref<Collectible>& r) { return r.get() == c; });
    if (!log)
        if (PhysicsManager* pm = pManager.get())
            pm->RemoveDynamicBody(o.getComponent<platform::Rigidbody2D>());
}

}  // namespace wheelwise
