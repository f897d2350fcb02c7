// The four level stars of the job board. When the board opens, a level whose total is
// exactly its number of jobs (SiteProgress::kJobsPerLevel, 17), or whose star was earned
// before, shows its star; a star earned now is
// written into the progress record and saved at once. A star once earned stays, whatever
// the total says later.
#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace wheelwise {

class MenuStarDisplay : public platform::Component {
public:
    platform::Ref<platform::Object> site1Star, site2Star, site3Star, site4Star;

    void start() override;
};

}  // namespace wheelwise
