// A group of debris pieces that make one job: the fire hose washes them away. Each piece
// leaves the group when it goes; when the last one has gone the group logs "All clear",
// tells its job site's active job that the job is done (when connectedSite is set) and
// destroys itself. Its own AudioSource (on the same object) plays while a body tagged
// "Player" is in the group's trigger area, and stops when it leaves.
#pragma once

#include <vector>

#include "jobs/Overlaps.h"
#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class AudioSource;
}

namespace wheelwise {

class JobSite;
class SiteMission;
class Pushable;

class PushableSite : public platform::Component {
public:
    std::vector<platform::Ref<Pushable>> push;
    platform::Ref<JobSite> connectedSite;     // may be empty
    platform::Ref<SiteMission> connectedJob;  // may be empty: the job this group finishes

    void RemovePush(Pushable* ps);
    void CheckSiteClear();
    [[nodiscard]] bool cleared() const noexcept { return cleared_; }

    void onTriggerEnter2D(platform::Collider2D& other) override;
    void onTriggerExit2D(platform::Collider2D& other) override;

private:
    bool cleared_ = false;
    Overlaps players_;  // a vehicle's body and its sensor each enter and leave
};

}  // namespace wheelwise
