/*
 * Finds the progress fields of a profile by site name, level number and vehicle kind, so that
 * callers need not know the separate record types. Site lookups search one static table, while
 * level lookups switch on the number. The pointers lead into the profile passed in: writing
 * through them changes it directly, and they must not outlive it. An unknown site or level gives
 * null or an empty optional, which callers have to check for.
 */
#include "jobs/SiteProgress.h"

#include <array>

namespace wheelwise {
namespace {

// Every site record has the same four fields; the sixteen types differ only in name.
template <class Site>
std::int32_t* fieldOf(Site& s, VehicleType v) {
    switch (v) {
        case VehicleType::bulldozer:
            return &s.bz;
        case VehicleType::dumptruck:
            return &s.dt;
        case VehicleType::helicopter:
            return &s.h;
        // Covers the fire truck and also any kind not named above, which would share its field.
        default:
            return &s.ft;
    }
}

struct SiteEntry {
    std::string_view name;
    int level;
    // Each entry's lambda captures nothing, so it converts to this plain function pointer and
    // hides which record type it reads.
    std::int32_t* (*field)(Game::Profile&, VehicleType);
};

// The name and the member are given separately because they can differ: "office" is kept in
// constructionsite.
#define WHEELWISE_SITE(name, member, level)                                               \
    SiteEntry {                                                                           \
        name, level, [](Game::Profile& p, VehicleType v) { return fieldOf(p.member, v); } \
    }

const std::array<SiteEntry, 16>& sites() {
    // Built on the first call and kept until the program ends, so find can return pointers into
    // it.
    static const std::array<SiteEntry, 16> table = {
        WHEELWISE_SITE("observatory", observatory, 1),
        WHEELWISE_SITE("school", school, 1),
        WHEELWISE_SITE("office", constructionsite, 1),
        WHEELWISE_SITE("museum", museum, 1),
        WHEELWISE_SITE("balloonfactory", balloonfactory, 2),
        WHEELWISE_SITE("dam", damconstruction, 2),
        WHEELWISE_SITE("quarry", stonequarry, 2),
        WHEELWISE_SITE("sawmill", sawmill, 2),
        WHEELWISE_SITE("villa", countryvilla, 3),
        WHEELWISE_SITE("dig", digsite, 3),
        WHEELWISE_SITE("supplyyard", supplyyard, 3),
        WHEELWISE_SITE("museumconstruction", museumconstruction, 3),
        WHEELWISE_SITE("cityapartment", cityapartment, 4),
        WHEELWISE_SITE("harbor", harborconstruction, 4),
        WHEELWISE_SITE("workingairport", workingairport, 4),
        WHEELWISE_SITE("airportconstruction", constructionairport, 4),
    };
    return table;
}
#undef WHEELWISE_SITE

const SiteEntry* find(std::string_view name) {
    for (const SiteEntry& s : sites())
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace

std::optional<int> SiteProgress::levelOf(std::string_view siteName) noexcept {
    const SiteEntry* s = find(siteName);
    if (!s) return std::nullopt;
    return s->level;
}

std::int32_t* SiteProgress::siteField(Game::Profile& p, std::string_view siteName,
                                      VehicleType v) noexcept {
    const SiteEntry* s = find(siteName);
    return s ? s->field(p, v) : nullptr;
}

std::int32_t* SiteProgress::levelCounter(Game::Profile& p, int level, VehicleType v) noexcept {
    struct Counters {
        std::int32_t *dt, *bz, *he, *ft;
    };
    // The level picks four counters first and the vehicle then picks one of them: level 2 with a
    // bulldozer gives bzLvl2.
    Counters c{};
    switch (level) {
        case 1:
            c = {&p.dtLvl1, &p.bzLvl1, &p.heLvl1, &p.ftLvl1};
            break;
        case 2:
            c = {&p.dtLvl2, &p.bzLvl2, &p.heLvl2, &p.ftLvl2};
            break;
        case 3:
            c = {&p.dtLvl3, &p.bzLvl3, &p.heLvl3, &p.ftLvl3};
            break;
        case 4:
            c = {&p.dtLvl4, &p.bzLvl4, &p.heLvl4, &p.ftLvl4};
            break;
        default:
            return nullptr;
    }
    switch (v) {
        case VehicleType::bulldozer:
            return c.bz;
        case VehicleType::dumptruck:
            return c.dt;
        case VehicleType::helicopter:
            return c.he;
        // As in fieldOf, any kind not named above gets the fire truck's counter.
        default:
            return c.ft;
    }
}

std::int32_t* SiteProgress::levelTotal(Game::Profile& p, int level) noexcept {
    switch (level) {
        case 1:
            return &p.lvl1Total;
        case 2:
            return &p.lvl2Total;
        case 3:
            return &p.lvl3Total;
        case 4:
            return &p.lvl4Total;
        default:
            return nullptr;
    }
}

bool* SiteProgress::levelStar(Game::Profile& p, int level) noexcept {
    switch (level) {
        case 1:
            return &p.star1;
        case 2:
            return &p.star2;
        case 3:
            return &p.star3;
        case 4:
            return &p.star4;
        default:
            return nullptr;
    }
}

std::optional<int> SiteProgress::jobsFor(int level, VehicleType v) noexcept {
    // dump truck, bulldozer, fire truck, helicopter; each level adds up to 17
    static constexpr int kJobs[4][4] = {{4, 4, 5, 4}, {5, 4, 4, 4}, {4, 5, 4, 4}, {4, 4, 4, 5}};
    // Has to come before the row is taken, since a level outside the range would index past the
    // table.
    if (level < 1 || level > kLevels) return std::nullopt;
    // Levels start at 1 and rows at 0: level 3 with a bulldozer reads row 2, column 1, which is 5.
    // The cases below must follow the column order.
    const int* row = kJobs[level - 1];
    switch (v) {
        case VehicleType::dumptruck:
            return row[0];
        case VehicleType::bulldozer:
            return row[1];
        case VehicleType::firetruck:
            return row[2];
        case VehicleType::helicopter:
            return row[3];
        // Unlike the counters, a kind without a column gets no value here instead of the fire
        // truck's.
        default:
            return std::nullopt;
    }
}

}  // namespace wheelwise
