/*
 * Builds one constant table that ties each stored name to the place in Game::Profile where its
 * value lives. Site fields are reached through a pair of functions instantiated per member, so the
 * table needs no common type for the site records; numbers and flags use plain member pointers.
 * Callers walk the span from fields(), switch on kind and use only the pointers which that kind
 * fills in.
 */
#include "progress/ProfileSchema.h"

namespace wheelwise {
namespace {

// The member is a template argument, so each instantiation is an ordinary function whose address
// fits the plain pointer in ProfileField. The brace order must match kSiteMembers, since callers
// pair value i with name i.
template <auto Member>
SiteValues readSite(const Game::Profile& profile) {
    const auto& s = profile.*Member;
    return {s.dt, s.h, s.ft, s.bz};
}

// The reverse of readSite, by position: {1, 2, 3, 4} gives dt 1, h 2, ft 3, bz 4. An order that
// differed from readSite would swap values on a round trip.
template <auto Member>
void writeSite(Game::Profile& profile, const SiteValues& values) {
    auto& s = profile.*Member;
    s.dt = values[0];
    s.h = values[1];
    s.ft = values[2];
    s.bz = values[3];
}

template <auto Member>
constexpr ProfileField site(std::string_view name, std::string_view className) {
    return {name,    ProfileField::Kind::Site, className,         nullptr,
            nullptr, &readSite<Member>,        &writeSite<Member>};
}

constexpr ProfileField int32(std::string_view name, std::int32_t Game::Profile::*field) {
    return {name, ProfileField::Kind::Int32, {}, field, nullptr, nullptr, nullptr};
}

constexpr ProfileField boolean(std::string_view name, bool Game::Profile::*field) {
    return {name, ProfileField::Kind::Boolean, {}, nullptr, field, nullptr, nullptr};
}

// Row order is the order in which the writer lays out members and values, so moving a row changes
// the bytes of a file. The array would accept fewer rows than kFieldCount and fill up with default
// entries, of kind Int32 with a null intField that the walkers would follow, so rows and count
// have to change together.
const std::array<ProfileField, ProfileSchema::kFieldCount> kFields{{
    site<&Game::Profile::observatory>("observatory", "Game+Observatory"),
    site<&Game::Profile::school>("school", "Game+School"),
    site<&Game::Profile::museum>("museum", "Game+Museum"),
    site<&Game::Profile::constructionsite>("constructionsite", "Game+ConstructionSite"),
    int32("dtLvl1", &Game::Profile::dtLvl1),
    int32("bzLvl1", &Game::Profile::bzLvl1),
    int32("heLvl1", &Game::Profile::heLvl1),
    int32("ftLvl1", &Game::Profile::ftLvl1),
    int32("lvl1Total", &Game::Profile::lvl1Total),
    boolean("star1", &Game::Profile::star1),
    site<&Game::Profile::balloonfactory>("balloonfactory", "Game+BalloonFactory"),
    site<&Game::Profile::damconstruction>("damconstruction", "Game+DamConstruction"),
    site<&Game::Profile::stonequarry>("stonequarry", "Game+StoneQuarry"),
    site<&Game::Profile::sawmill>("sawmill", "Game+SawMill"),
    int32("dtLvl2", &Game::Profile::dtLvl2),
    int32("bzLvl2", &Game::Profile::bzLvl2),
    int32("heLvl2", &Game::Profile::heLvl2),
    int32("ftLvl2", &Game::Profile::ftLvl2),
    int32("lvl2Total", &Game::Profile::lvl2Total),
    boolean("star2", &Game::Profile::star2),
    site<&Game::Profile::countryvilla>("countryvilla", "Game+CountryVilla"),
    site<&Game::Profile::digsite>("digsite", "Game+DigSite"),
    site<&Game::Profile::supplyyard>("supplyyard", "Game+SupplyYard"),
    site<&Game::Profile::museumconstruction>("museumconstruction", "Game+MuseumConstruction"),
    int32("dtLvl3", &Game::Profile::dtLvl3),
    int32("bzLvl3", &Game::Profile::bzLvl3),
    int32("heLvl3", &Game::Profile::heLvl3),
    int32("ftLvl3", &Game::Profile::ftLvl3),
    int32("lvl3Total", &Game::Profile::lvl3Total),
    boolean("star3", &Game::Profile::star3),
    site<&Game::Profile::cityapartment>("cityapartment", "Game+CityApartment"),
    site<&Game::Profile::harborconstruction>("harborconstruction", "Game+HarborConstruction"),
    site<&Game::Profile::workingairport>("workingairport", "Game+WorkingAirport"),
    site<&Game::Profile::constructionairport>("constructionairport", "Game+ConstructionAirport"),
    int32("dtLvl4", &Game::Profile::dtLvl4),
    int32("bzLvl4", &Game::Profile::bzLvl4),
    int32("heLvl4", &Game::Profile::heLvl4),
    int32("ftLvl4", &Game::Profile::ftLvl4),
    int32("lvl4Total", &Game::Profile::lvl4Total),
    boolean("star4", &Game::Profile::star4),
    int32("currentVehicle", &Game::Profile::currentVehicle),
}};

}  // namespace

std::span<const ProfileField, ProfileSchema::kFieldCount> ProfileSchema::fields() noexcept {
    return kFields;
}

}  // namespace wheelwise
