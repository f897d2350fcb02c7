#include "frontend/MenuStarDisplay.h"

#include <cstdint>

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
    if (!Game::current) return;
    Game::Profile& p = Game::current->userA;
    struct Level {
        std::int32_t total;
        bool& star;
        platform::Ref<platform::Object>& shown;
    };
    Level levels[] = {{p.lvl1Total, p.star1, site1Star},
                      {p.lvl2Total, p.star2, site2Star},
                      {p.lvl3Total, p.star3, site3Star},
                      {p.lvl4Total, p.star4, site4Star}};
    for (Level& l : levels) {
        if (l.total != kJobsPerLevel && !l.star) continue;
        if (platform::Object* star = l.shown.get()) star->setActive(true);
        if (!l.star) {
            l.star = true;
            SaveLoad::Save();
        }
    }
}

}  // namespace wheelwise
