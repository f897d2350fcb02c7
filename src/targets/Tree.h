// A tree the bulldozer's saw cuts down. The saw finds it by the tag "CanSaw" on the tree's
// collider (put the collider on the tree's own object, so a tap on it reaches the tree too).
//
// CutTree (the saw calls it after 2 s of sawing): the standing pictures (treeTop, treeBase)
// go; each log of treeLog comes free: unparented (unless keepLogsAfter is off, then it goes
// with the tree), its Collectible and collider on, its body dynamic, drawn in front (order 4),
// lifted 2 units with a spin, each a little smaller than drawn, and added to the bulldozer's
// set of collectibles (vSwitch's bdCollect); then the tree leaves its group (tParent), a job
// site set on the tree itself is told the job is done, and the tree object is destroyed.
// Logs are named "Tree Log ..." so the beds and scoops keep them on their own layer (26).
//
// A tap on the tree says tapMessage (when set).
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace wheelwise {

class JobSite;
class NewTextBoxMessage;
class TreeParent;
class VehicleSwitch;

class Tree : public platform::Component {
public:
    platform::Ref<platform::Object> treeTop, treeBase;
    std::vector<platform::Ref<platform::Object>> treeLog;
    platform::Ref<platform::Object> vfx;  // may be empty: shown by the saw while it cuts
    platform::Ref<TreeParent> tParent;    // may be empty
    bool keepLogsAfter = true;
    platform::Ref<VehicleSwitch> vSwitch;         // may be empty
    platform::Ref<JobSite> connectedSite;         // may be empty
    platform::Ref<NewTextBoxMessage> tapMessage;  // may be empty

    void CutTree();
    // The tree has been cut (it goes at the end of the frame).
    [[nodiscard]] bool cut() const noexcept { return cut_; }

    void onTouchDown() override;

private:
    void freeLog(platform::Object& log);

    bool cut_ = false;
};

}  // namespace wheelwise
