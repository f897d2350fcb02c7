/*
 * Builds a blank profile, copies back what is to survive and replaces the given one whole; start
 * does this to the current game's userA, then saves.
 */
#include "jobs/ResetJobInfo.h"

#include "jobs/SiteProgress.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "progress/SaveLoad.h"

namespace wheelwise {

WHEELWISE_REGISTER(ResetJobInfo) {}

void ResetJobInfo::reset(Game::Profile& p) {
    Game::Profile kept = p;
    // A field that is not copied from kept below is reset, including one added to the profile
    // later.
    Game::Profile blank;
    blank.star1 = kept.star1;
    blank.star2 = kept.star2;
    blank.star3 = kept.star3;
    blank.star4 = kept.star4;
    blank.currentVehicle = kept.currentVehicle;
    for (int level = 1; level <= SiteProgress::kLevels; ++level) {
        std::int32_t was = *SiteProgress::levelTotal(kept, level);
        if (was == SiteProgress::kJobsPerLevel) *SiteProgress::levelTotal(blank, level) = was;
    }
    p = blank;
}

void ResetJobInfo::start() {
    reset(Game::current->userA);
    SaveLoad::Save();
    platform::Log::info("Job information reset");
}

}  // namespace wheelwise
