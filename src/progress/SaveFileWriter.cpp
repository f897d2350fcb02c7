/*
 * Lays a list of Game slots out as a stream, front to back: header, library, list record, slot
 * array, then the Game records the array refers to. Game ids are given out while the array is
 * written, and writeGame carries the same counter on for the nested records, so these steps cannot
 * be swapped. Values are written without names and must follow the member order of their layout.
 * The overload for SaveFileContent builds a slot list and hands it to the other one.
 */
#include "progress/SaveFileWriter.h"

#include <algorithm>
#include <limits>
#include <string>
#include <unordered_map>

#include "platform/nrbf/NrbfWriter.h"
#include "progress/ProfileSchema.h"

namespace wheelwise {
namespace {

using platform::NrbfClassLayout;
using platform::NrbfMemberType;
using platform::NrbfPrimitiveType;

// Records refer to each other by these ids. Numbering of the Game records starts right after
// kArrayId, so it has to stay the highest of the three.
constexpr std::int32_t kListId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kArrayId = 3;

// The nullopt leaves the list class without a library id; the library of its element type is
// spelled out in the class name instead.
NrbfClassLayout listLayout() {
    return {"System.Collections.Generic.List`1[[Game, " +
                std::string(SaveFileWriter::kLibraryName) + "]]",
            std::nullopt,
            {"_items", "_size", "_version"},
            {NrbfMemberType::userClass("Game[]", kLibraryId),
             NrbfMemberType::primitive(NrbfPrimitiveType::Int32),
             NrbfMemberType::primitive(NrbfPrimitiveType::Int32)}};
}

NrbfClassLayout gameLayout() {
    return {std::string(ProfileSchema::kGameClass),
            kLibraryId,
            {"userA"},
            {NrbfMemberType::userClass(std::string(ProfileSchema::kProfileClass), kLibraryId)}};
}

// Names and types are added in one pass, so entry i of one belongs to entry i of the other.
// writeGame walks the same table, which is what lines its values up with this layout.
NrbfClassLayout profileLayout() {
    NrbfClassLayout layout{std::string(ProfileSchema::kProfileClass), kLibraryId, {}, {}};
    for (const ProfileField& field : ProfileSchema::fields()) {
        layout.memberNames.emplace_back(field.name);
        switch (field.kind) {
            case ProfileField::Kind::Site:
                layout.memberTypes.push_back(
                    NrbfMemberType::userClass(std::string(field.className), kLibraryId));
                break;
            case ProfileField::Kind::Int32:
                layout.memberTypes.push_back(NrbfMemberType::primitive(NrbfPrimitiveType::Int32));
                break;
            case ProfileField::Kind::Boolean:
                layout.memberTypes.push_back(NrbfMemberType::primitive(NrbfPrimitiveType::Boolean));
                break;
        }
    }
    return layout;
}

NrbfClassLayout siteLayout(std::string_view className) {
    NrbfClassLayout layout{std::string(className), kLibraryId, {}, {}};
    for (auto member : ProfileSchema::kSiteMembers) {
        layout.memberNames.emplace_back(member);
        layout.memberTypes.push_back(NrbfMemberType::primitive(NrbfPrimitiveType::Int32));
    }
    return layout;
}

// The layouts are the same for every file; build them once.
struct Layouts {
    NrbfClassLayout list = listLayout();
    NrbfClassLayout game = gameLayout();
    NrbfClassLayout profile = profileLayout();
    // One layout per Site field, in schema order with the other kinds left out: balloonfactory is
    // the eleventh field but sites[4].
    std::vector<NrbfClassLayout> sites;

    Layouts() {
        for (const ProfileField& field : ProfileSchema::fields()) {
            if (field.kind == ProfileField::Kind::Site)
                sites.push_back(siteLayout(field.className));
        }
    }
};

const Layouts& layouts() {
    static const Layouts all;
    return all;
}

// Writes one Game with its nested records inline: the Profile record stands where the value of
// userA belongs, and a site record where that field's value belongs. nextId is shared between
// calls so that no id is used twice.
void writeGame(platform::NrbfWriter& out, std::int32_t gameId, std::int32_t& nextId,
               const Game::Profile& profile) {
    const Layouts& l = layouts();
    out.classRecord(gameId, l.game);
    // The increment applies to nextId and the minus to its old value. For a single Game with id 4,
    // the Profile takes -5 and the sites take -6 to -21.
    out.classRecord(-nextId++, l.profile);
    std::size_t site = 0;
    for (const ProfileField& field : ProfileSchema::fields()) {
        switch (field.kind) {
            case ProfileField::Kind::Site:
                out.classRecord(-nextId++, l.sites[site++]);
                for (std::int32_t v : field.readSite(profile)) out.int32Value(v);
                break;
            case ProfileField::Kind::Int32:
                out.int32Value(profile.*field.intField);
                break;
            case ProfileField::Kind::Boolean:
                out.booleanValue(profile.*field.boolField);
                break;
        }
    }
}

}  // namespace

// Doubles from 4 until count fits: 4 stays 4, 5 gives 8, 9 gives 16.
std::int32_t SaveFileWriter::capacityFor(std::int32_t count) noexcept {
    if (count <= 0) return 0;
    // In 32 bits the last doubling could overflow: a count above 1073741824 takes the loop to
    // 2147483648, which the clamp below brings back to 2147483647.
    std::int64_t capacity = 4;
    while (capacity < count) capacity *= 2;
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(capacity, std::numeric_limits<std::int32_t>::max()));
}

// The number of slots has to fit an Int32, the type in which the stream holds it.
std::vector<std::uint8_t> SaveFileWriter::write(std::span<const std::shared_ptr<Game>> slots) {
    const auto count = static_cast<std::int32_t>(slots.size());
    const std::int32_t capacity = capacityFor(count);
    platform::NrbfWriter out;
    out.header(kListId);
    out.library(kLibraryId, kLibraryName);
    out.classRecord(kListId, layouts().list);
    // This and the next two values are the list's members in layout order: _items, _size,
    // _version.
    out.memberReference(kArrayId);
    out.int32Value(count);
    out.int32Value(count);  // _version: one change per addition

    // Ids are handed out as the array is written; the records follow it in that order.
    std::int32_t nextId = kArrayId + 1;
    // This keeps the games in the order they were first met, which the map does not; the map tells
    // which id a game already has.
    std::vector<std::pair<const Game*, std::int32_t>> records;
    std::unordered_map<const Game*, std::int32_t> idOf;
    out.binaryArray(kArrayId, capacity,
                    NrbfMemberType::userClass(std::string(ProfileSchema::kGameClass), kLibraryId));
    std::int32_t nullRun = 0;
    for (const auto& slot : slots) {
        if (!slot) {
            ++nullRun;
            continue;
        }
        // Nulls are gathered and put out as one run before the next reference; the run is 0 when
        // two references are neighbours.
        out.nulls(nullRun);
        nullRun = 0;
        // A game met before keeps its id, and only another reference is written. Games are told
        // apart by address, so two objects with equal values get two records.
        auto [it, added] = idOf.try_emplace(slot.get(), nextId);
        if (added) {
            records.emplace_back(slot.get(), nextId);
            ++nextId;
        }
        out.memberReference(it->second);
    }
    // Trailing null slots and the spare capacity form one run. Five slots with only the last one
    // null give 1 + 8 - 5 = 4.
    out.nulls(nullRun + capacity - count);
    // nextId now stands past the last Game id, so nested ids start above them: two games take 4
    // and 5, and the first Profile takes -6.
    for (const auto& [game, gameId] : records) writeGame(out, gameId, nextId, game->userA);
    out.messageEnd();
    return out.take();
}

std::optional<std::vector<std::uint8_t>> SaveFileWriter::write(const SaveFileContent& content) {
    // This also bounds the allocation below: count is neither negative nor above kMaxCount when it
    // is cast.
    if (content.problem()) return std::nullopt;
    std::vector<std::shared_ptr<Game>> slots(static_cast<std::size_t>(content.count));
    if (content.userA) {
        auto game = std::make_shared<Game>();
        game->userA = *content.userA;
        // The same pointer goes into these slots, so the other overload writes one record and
        // several references to it.
        for (std::int32_t i = 0; i < content.sameAsFirst; ++i)
            slots[static_cast<std::size_t>(i)] = game;
    }
    return write(std::span<const std::shared_ptr<Game>>(slots));
}

}  // namespace wheelwise
