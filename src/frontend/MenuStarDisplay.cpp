/*
 * start goes through the levels once, reading each total and star flag through SiteProgress, and
 * both shows the stars and records newly earned ones.
 */
#include "frontend/MenuStarDisplay.h"

#include <cstdint>

#include "jobs/SiteProgress.h"
#include "platform/ComponentRegistry.h"
#include "progress/Game.h"
#include "progress/SaveLoad.h"

namespace wheelwise {

WHEELWISE_REGISTER(MenuStarDisplay) {
    f.field("site1Star", &MenuStarDisplay::site1Star);
    f.field("site2Star", &MenuStarDisplay::site2Star);
    f.field("site3Star", &MenuStarDisplay::site3Star);
    f.field("site4Star", &MenuStarDisplay::site4Star);
}

void MenuStarDisplay::start() {
    // With no current game there is no record to read, so the star objects are left as they are.
    if (!Game::current) return;
    Game::Profile& p = Game::current->userA;
    const platform::Ref<platform::Object>* shown[SiteProgress::kLevels] = {&site1Star, &site2Star,
                                                                           &site3Star, &site4Star};
    for (int level = 1; level <= SiteProgress::kLevels; ++level) {
        const std::int32_t total = *SiteProgress::levelTotal(p, level);
        // A reference into the profile itself, so setting it below changes the record before Save
        // is called.
        bool& star = *SiteProgress::levelStar(p, level);
        // Without a star, a total of 16 or 18 is skipped.
        if (total != SiteProgress::kJobsPerLevel && !star) continue;
        if (platform::Object* s = shown[level - 1]->get()) s->setActive(true);
        if (!star) {
            star = true;
            SaveLoad::Save();
        }
    }
}

}  // namespace wheelwise
