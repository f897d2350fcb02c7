// Save files for the progress tests: the shared fixtures, byte edits of them at the offsets
// their walkthrough gives, and random records.
#pragma once

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/NrbfFixture.h"
#include "progress/Game.h"
#include "progress/ProfileSchema.h"

namespace save_test {

using Bytes = std::vector<std::uint8_t>;

inline Bytes blankFile() {
    return nrbf_test::readFile(nrbf_test::fixturePath("blank.gd"));
}
inline Bytes progressFile() {
    return nrbf_test::readFile(nrbf_test::fixturePath("progress.gd"));
}

// Offsets in blank.gd (and progress.gd, which has the same layout).
namespace at {
constexpr std::size_t kListName = 0x05f;        // "System.Collections.Generic.List`1[[Game, ..."
constexpr std::size_t kItemsReference = 0x0f7;  // id in the _items MemberReference
constexpr std::size_t kSize = 0x0fb;
constexpr std::size_t kVersion = 0x0ff;
constexpr std::size_t kArrayLength = 0x10d;
constexpr std::size_t kElementClass = 0x113;  // "Game" of the array's element type
constexpr std::size_t kSlot0 = 0x11b;         // 09 04 00 00 00
constexpr std::size_t kNullRun = 0x120;       // 0d 03
constexpr std::size_t kGameRecord = 0x122;    // the Game record up to the end record
constexpr std::size_t kGameName = 0x128;
constexpr std::size_t kUserAType = 0x138;        // "Game+Profile" in Game's member type
constexpr std::size_t kFirstMemberName = 0x163;  // "observatory"
constexpr std::size_t kStar1Type = 0x373;        // 01 Boolean in Profile's member types
constexpr std::size_t kObservatoryName = 0x4a7;
constexpr std::size_t kEndRecord = 0x91e;
}  // namespace at

inline void putInt32(Bytes& b, std::size_t offset, std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        b[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(u >> (8 * i));
}

inline Bytes splice(const Bytes& b, std::size_t from, std::size_t to, const Bytes& with) {
    Bytes out(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(from));
    out.insert(out.end(), with.begin(), with.end());
    out.insert(out.end(), b.begin() + static_cast<std::ptrdiff_t>(to), b.end());
    return out;
}

inline Bytes slice(const Bytes& b, std::size_t from, std::size_t to) {
    return {b.begin() + static_cast<std::ptrdiff_t>(from),
            b.begin() + static_cast<std::ptrdiff_t>(to)};
}

// A record with every field drawn at random, over the whole range of each type.
inline wheelwise::Game::Profile randomProfile(std::mt19937& rng) {
    std::uniform_int_distribution<std::int32_t> any(std::numeric_limits<std::int32_t>::min(),
                                                    std::numeric_limits<std::int32_t>::max());
    std::uniform_int_distribution<std::int32_t> small(-2, 20);
    auto value = [&] { return rng() % 4 == 0 ? any(rng) : small(rng); };
    wheelwise::Game::Profile p;
    for (const wheelwise::ProfileField& field : wheelwise::ProfileSchema::fields()) {
        switch (field.kind) {
            case wheelwise::ProfileField::Kind::Site:
                field.writeSite(p, {value(), value(), value(), value()});
                break;
            case wheelwise::ProfileField::Kind::Int32:
                p.*field.intField = value();
                break;
            case wheelwise::ProfileField::Kind::Boolean:
                p.*field.boolField = rng() % 2 == 0;
                break;
        }
    }
    return p;
}

}  // namespace save_test
