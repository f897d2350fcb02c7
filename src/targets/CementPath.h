// A path the cement mixer pours (the villa's garden path): a row of `segments`, the pieces of
// wet cement, hidden until poured, each segmentWidth wide, laid left to right and centred on
// this object. While a cement mixer inside the path's trigger area pours
// (CementTruck::isPouring), the piece under its chute (CementTruck::pourPoint, else the truck
// itself) fills at once, and every spreadTime seconds of pouring the cement runs on into the
// next piece beside a filled one, so a child who pours and waits gets the whole path too;
// driving along the path fills it faster. Each piece that fills is shown and plays this
// object's AudioSource (a wet plop), if it has one. Once every piece is filled the path logs
// "Path poured", tells its job (see ClearingGroup.h for which job) and destroys itself, once.
//
// The pouring is timed in physics steps (game time), so pausing holds it.
#pragma once

#include <vector>

#include "jobs/Overlaps.h"
#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class Object;
}

namespace wheelwise {

class CementTruck;
class JobSite;
class SiteMission;

class CementPath : public platform::Component {
public:
    std::vector<platform::Ref<platform::Object>> segments;  // left to right
    float segmentWidth = 1;
    float spreadTime = 0.8f;  // seconds of pouring for the cement to run into one more piece
    platform::Ref<JobSite> connectedSite;     // may be empty
    platform::Ref<SiteMission> connectedJob;  // may be empty: the job this path finishes

    // The piece at this x (world), or -1 when it is off the path.
    [[nodiscard]] int SegmentAt(float worldX) const;
    // Fills piece i (shows it); false when it is off the list or filled already.
    bool Fill(int i);
    [[nodiscard]] bool filled(int i) const;
    [[nodiscard]] bool poured() const noexcept { return cleared_; }

    void awake() override;
    void fixedUpdate() override;
    void onTriggerEnter2D(platform::Collider2D& other) override;
    void onTriggerExit2D(platform::Collider2D& other) override;

private:
    void spread();

    std::vector<bool> filled_;
    std::vector<platform::Ref<platform::Object>> unfilled_;  // the group's list (ClearingGroup.h)
    platform::Ref<CementTruck> truck_;
    Overlaps inside_;
    float pourTime_ = 0;
    bool cleared_ = false;
};

}  // namespace wheelwise
