// What the three groups of clearing targets (PushableSite, BreakableParent, TreeParent) share:
// a group holds a list of its targets; each used-up target takes itself off the list, and
// once the list is empty the group tells its site's active job that the job is done and
// destroys itself. A group reports once, even if it is asked again before it has gone.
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

// The group check. `clearLine` is logged when the list is empty ("" logs nothing). Returns
// true when the group reported (now, and only the first time).
template <class T>
bool checkClear(platform::Component& group, std::vector<platform::Ref<T>>& list,
                const platform::Ref<JobSite>& connectedSite, bool& cleared,
                std::string_view clearLine) {
    // A target destroyed some other way than by being used up must not hold the job forever.
    std::erase_if(list, [](const platform::Ref<T>& r) { return r.empty(); });
    if (!list.empty() || cleared) return false;
    cleared = true;
    if (!clearLine.empty()) platform::Log::info(clearLine);
    if (JobSite* site = connectedSite.get())
        if (SiteMission* job = site->activeMission.get()) job->JobDone(nullptr);
    group.engine().destroy(&group.object());
    return true;
}

}  // namespace wheelwise::clearing
