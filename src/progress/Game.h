// The player's progress: one record, reached from anywhere through Game::current, changed
// in place by the parts that own the rules and saved by each of them right after a change
// (SaveLoad::Save). Its layout is also the save file's layout, field for field, in order.
#pragma once

#include <cstdint>
#include <memory>

namespace wheelwise {

class Game {
public:
    // One job site's record: 0 while none of that vehicle's jobs there is done, 1 or more
    // once they all are. ft also counts every vehicle kind but the dump truck, helicopter
    // and bulldozer. Sixteen distinct types, one per site, as the save file names them.
    // clang-format off
    struct Observatory { std::int32_t dt = 0, h = 0, ft = 0, bz = 0; bool operator==(const Observatory&) const = default; };
    struct School { std::int32_t dt = 0, h = 0, ft = 0, bz = 0; bool operator==(const School&) const = default; };
    struct Museum { std::int32_t dt = 0, h = 0, ft = 0, bz = 0; bool operator==(const Museum&) const = default; };
    struct ConstructionSite { std::int32_t dt = 0, h = 0, ft = 0, bz = 0; bool operator==(const ConstructionSite&) const = default; };
    struct BalloonFactory { std::int32_t dt = 0, h = 0, ft = 0, bz = 0; bool operator==(const BalloonFactory&) const = default; };
    struct DamConstruction { std::int32_t dt = 0, h = 0, ft = 0, bz = 0; bool operator==(const DamConstruction&) const = default; };
    struct StoneQuarry { std::int32_t dt = 0, h = 0, ft = 0, bz = 0; bool operator==(const StoneQuarry&) const = default; };
    struct SawMill { std::int32_t dt = 0, h = 0, ft = 0, bz = 0; bool operator==(const SawMill&) const = default; };
    struct CountryVilla { std::int32_t dt = 0, h = 0, ft = 0, bz = 0; bool operator==(const CountryVilla&) const = default; };
    struct DigSite { std::int32_t dt = 0, h = 0, ft = 0, bz = 0; bool operator==(const DigSite&) const = default; };
    struct SupplyYard { std::int32_t dt = 0, h = 0, ft = 0, bz = 0; bool operator==(const SupplyYard&) const = default; };
    struct MuseumConstruction { std::int32_t dt = 0, h = 0, ft = 0, bz = 0; bool operator==(const MuseumConstruction&) const = default; };
    struct CityApartment { std::int32_t dt = 0, h = 0, ft = 0, bz = 0; bool operator==(const CityApartment&) const = default; };
    struct HarborConstruction { std::int32_t dt = 0, h = 0, ft = 0, bz = 0; bool operator==(const HarborConstruction&) const = default; };
    struct WorkingAirport { std::int32_t dt = 0, h = 0, ft = 0, bz = 0; bool operator==(const WorkingAirport&) const = default; };
    struct ConstructionAirport { std::int32_t dt = 0, h = 0, ft = 0, bz = 0; bool operator==(const ConstructionAirport&) const = default; };
    // clang-format on

    // All progress. Per level: its four sites, the jobs finished there by the dump truck,
    // bulldozer, helicopter and fire truck (and every other kind), the level total (0 to 18;
    // 17 earns the star) and the star. currentVehicle is the vehicle kind chosen last
    // (0 dump truck ... 7 fire truck), also an index into a level's vehicle list.
    struct Profile {
        Observatory observatory;
        School school;
        Museum museum;
        ConstructionSite constructionsite;
        std::int32_t dtLvl1 = 0, bzLvl1 = 0, heLvl1 = 0, ftLvl1 = 0, lvl1Total = 0;
        bool star1 = false;
        BalloonFactory balloonfactory;
        DamConstruction damconstruction;
        StoneQuarry stonequarry;
        SawMill sawmill;
        std::int32_t dtLvl2 = 0, bzLvl2 = 0, heLvl2 = 0, ftLvl2 = 0, lvl2Total = 0;
        bool star2 = false;
        CountryVilla countryvilla;
        DigSite digsite;
        SupplyYard supplyyard;
        MuseumConstruction museumconstruction;
        std::int32_t dtLvl3 = 0, bzLvl3 = 0, heLvl3 = 0, ftLvl3 = 0, lvl3Total = 0;
        bool star3 = false;
        CityApartment cityapartment;
        HarborConstruction harborconstruction;
        WorkingAirport workingairport;
        ConstructionAirport constructionairport;
        std::int32_t dtLvl4 = 0, bzLvl4 = 0, heLvl4 = 0, ftLvl4 = 0, lvl4Total = 0;
        bool star4 = false;
        std::int32_t currentVehicle = 0;

        bool operator==(const Profile&) const = default;
    };

    // The current record. Blank (every field zero or false) until SaveLoad::Load replaces it
    // with the one in the file; never empty. Clearing all data zeroes it in place.
    static std::shared_ptr<Game> current;

    Profile userA;
};

}  // namespace wheelwise
