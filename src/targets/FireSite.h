// The fires of one job ("put out the fire on the dome"). Each fire leaves the list when it
// goes out; when the last one is out the site logs "All fires clear", tells its job that the
// job is done and destroys itself, once (see ClearingGroup.h for which job it tells). Its own
// AudioSource (on the same object: the crackle) plays while a body tagged "Player" is in the
// site's trigger area, and stops when it leaves.
#pragma once

#include <vector>

#include "jobs/Overlaps.h"
#include "platform/Component.h"
#include "platform/Handle.h"

namespace wheelwise {

class Fire;
class JobSite;
class SiteMission;

class FireSite : public platform::Component {
public:
    std::vector<platform::Ref<Fire>> fires;
    platform::Ref<JobSite> connectedSite;     // may be empty
    platform::Ref<SiteMission> connectedJob;  // may be empty: the job this site finishes

    void RemoveFire(Fire* fr);
    void CheckSiteClear();
    [[nodiscard]] bool cleared() const noexcept { return cleared_; }

    void onTriggerEnter2D(platform::Collider2D& other) override;
    void onTriggerExit2D(platform::Collider2D& other) override;

private:
    bool cleared_ = false;
    Overlaps players_;  // a vehicle's body and its sensor each enter and leave
};

}  // namespace wheelwise
