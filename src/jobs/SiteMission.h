// One job of a site: which vehicle does it, which kind of object finishes it, what it shows
// when it is set up and when it is done, and how it ends.
#pragma once

#include "jobs/Collectible.h"
#include "platform/Component.h"
#include "platform/FieldCodec.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "vehicles/VehicleType.h"

namespace platform {
class AudioSource;
}

namespace wheelwise {

class CollectibleSounds;
class JobSite;
class NewTextBoxMessage;

// How a job ends.
enum class SpecialEvent : std::int32_t {
    ignore = 0,            // the site is told at once
    bulldozer_harbor = 1,  // the delivered object stays 2 s, is removed, then the site is told
    generic_wait = 2,      // the site is told after sEventWaitTime
    firetruck_ladder = 3,  // the site is told by HandleFireTruckLadder
    helicopter_spin = 4,   // the hook spins, then the site is told after sEventWaitTime
};
WHEELWISE_ENUM_NAMES(SpecialEvent, {"ignore", SpecialEvent::ignore},
                     {"bulldozer_harbor", SpecialEvent::bulldozer_harbor},
                     {"generic_wait", SpecialEvent::generic_wait},
                     {"firetruck_ladder", SpecialEvent::firetruck_ladder},
                     {"helicopter_spin", SpecialEvent::helicopter_spin})

class SiteMission : public platform::Component {
public:
    using special_event = SpecialEvent;

    platform::Ref<JobSite> jobSite;
    ObjectType jobObject = ObjectType::nonspecific;
    platform::Ref<platform::Object> jobObjectIcon;
    VehicleType jobVehicle = VehicleType::dumptruck;
    platform::Ref<platform::Object> activeOnSetup;
    platform::Ref<platform::Object> deactivateOnSetup, deactivateOnSetupOther;
    platform::Ref<platform::Object> activeOnComplete;
    platform::Ref<platform::Object> deactivateOnComplete;
    platform::Ref<NewTextBoxMessage> jobCompleteText;
    platform::Ref<platform::Object> cameraEndPosition;
    // The job's own sound, played when it is done (not when a job done before is shown again
    // at a level's start); may be empty.
    platform::Ref<platform::AudioSource> doneSound;
    SpecialEvent sEvent = SpecialEvent::ignore;
    float sEventWaitTime = 1.5f;

    // Whether `obj` finishes this job; plays the job-clear sound when it does.
    bool CheckDelivery(platform::Object& obj);
    // Starts the job's ending (col: the delivered object, or none).
    void JobDone(platform::Object* col);
    // Ends a ladder job: the hose back, then the site is told.
    void HandleFireTruckLadder();
    // JobDone has run for this job (a job reports once).
    [[nodiscard]] bool reported() const noexcept { return reported_; }

    void start() override;
    void onTriggerEnter2D(platform::Collider2D& other) override;

private:
    platform::Sequence tellSiteAfter(float seconds);
    platform::Sequence harborEnding(platform::Ref<platform::Object> delivered);
    void tellSite();

    platform::Ref<platform::Object> genSFX_;
    platform::Ref<platform::AudioSource> genSource_;
    platform::Ref<CollectibleSounds> genSounds_;
    bool reported_ = false;
};

}  // namespace wheelwise
