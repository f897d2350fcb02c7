// A group of trees that make one job ("saw the three trees"). Each tree leaves the group when
// it is cut; when the last one has gone, the group tells its job site's active job that the
// job is done (when connectedSite is set) and destroys itself.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace wheelwise {

class JobSite;
class SiteMission;
class Tree;

class TreeParent : public platform::Component {
public:
    std::vector<platform::Ref<Tree>> trees;
    platform::Ref<JobSite> connectedSite;     // may be empty
    platform::Ref<SiteMission> connectedJob;  // may be empty: the job this group finishes

    void RemoveTree(Tree* tr);
    void CheckSiteClear();
    // The group has reported and is going.
    [[nodiscard]] bool cleared() const noexcept { return cleared_; }

private:
    bool cleared_ = false;
};

}  // namespace wheelwise
