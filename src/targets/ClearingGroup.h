// What the groups of clearing targets (PushableSite, BreakableParent, TreeParent, FireSite)
// share: a group holds a list of its targets; each used-up target takes itself off the list,
// and once the list is empty the group tells its job that the job is done and destroys
// itself. A group reports once, even if it is asked again before it has gone (targets used up
// in several physics steps of one frame).
//
// Which job: a group that names its own job (connectedJob) reports to that job only while it
// is its site's active job, still on the site's list and not yet reported; a job done in an
// earlier visit, or one that is not the active one, is never finished by the group. A group
// without connectedJob reports to whatever job is active at connectedSite (older scenes).
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "jobs/JobSite.h"
#include "jobs/SiteMission.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Handle.h"
#include "platform/Log.h"

namespace wheelwise::clearing {

// Takes `target` off the list (every entry of it), and the entries of targets already gone.
template <class T>
void remove(std::vector<platform::Ref<T>>& list, const T* target) {
    std::erase_if(list,
                  [target](const platform::Ref<T>& r) { return r.empty() || r.get() == target; });
}

// The job a cleared group finishes, or nullptr (logged when a named job is not pending).
inline SiteMission* jobToReport(const platform::Component& group,
                                const platform::Ref<JobSite>& connectedSite,
                                const platform::Ref<SiteMission>& connectedJob) {
    if (SiteMission* own = connectedJob.get()) {
        JobSite* site = own->jobSite.get();
        if (!site) site = connectedSite.get();
        if (site && site->activeMission.get() == own && site->isListed(own) && !own->reported())
            return own;
        platform::Log::info(group.object().path() + ": its job is not pending; nothing reported");
        return nullptr;
    }
    JobSite* site = connectedSite.get();
    return site ? site->activeMission.get() : nullptr;
}

// The group check. `clearLine` is logged when the list is empty ("" logs nothing). Returns
// true when the group reported (now, and only the first time).
template <class T>
bool checkClear(platform::Component& group, std::vector<platform::Ref<T>>& list,
                const platform::Ref<JobSite>& connectedSite,
                const platform::Ref<SiteMission>& connectedJob, bool& cleared,
                std::string_view clearLine) {
    // A target destroyed some other way than by being used up must not hold the job forever.
    std::erase_if(list, [](const platform::Ref<T>& r) { return r.empty(); });
    if (!list.empty() || cleared) return false;
    cleared = true;
    if (!clearLine.empty()) platform::Log::info(clearLine);
    SiteMission* job = jobToReport(group, connectedSite, connectedJob);
    if (job) job->JobDone(nullptr);
    group.engine().destroy(&group.object());
    return job != nullptr;
}

}  // namespace wheelwise::clearing
