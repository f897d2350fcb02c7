// A group of obstacles that make one job ("wear down the old shed"): the bulldozer grinds
// each one away by pushing against it. Each piece leaves the group when it breaks; when the
// last one has gone the group logs "All clear", tells its job site's active job that the job
// is done (when connectedSite is set) and destroys itself.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace wheelwise {

class Breakable;
class JobSite;
class SiteMission;

class BreakableParent : public platform::Component {
public:
    std::vector<platform::Ref<Breakable>> breakables;
    platform::Ref<JobSite> connectedSite;     // may be empty
    platform::Ref<SiteMission> connectedJob;  // may be empty: the job this group finishes

    void RemoveBreak(Breakable* br);
    void CheckSiteClear();
    [[nodiscard]] bool cleared() const noexcept { return cleared_; }

private:
    bool cleared_ = false;
};

}  // namespace wheelwise
