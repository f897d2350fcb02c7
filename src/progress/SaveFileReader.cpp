/*
 * Turns the bytes of a save file into a SaveFileContent in two stages: NrbfReader parses the
 * stream into a document, then a Decoder walks from the root list to its array, to the Game in
 * slot 0, and on to its Profile and site records. Each hop below the array resolves an object id,
 * checks the class name and looks members up by name and type. The first failing step notes a
 * message and the steps above it pass the failure on, so the caller gets the innermost cause.
 */
#include "progress/SaveFileReader.h"

#include "platform/nrbf/NrbfReader.h"
#include "progress/ProfileSchema.h"

namespace wheelwise {
namespace {

using platform::NrbfClassLayout;
using platform::NrbfClassObject;
using platform::NrbfDocument;
using platform::NrbfPrimitiveType;
using platform::NrbfValue;

// Only the start and end of the root's class name are fixed; the library name that stands between
// them may vary.
constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[Game,";
constexpr std::string_view kListSuffix = "]]";

// Decoding stops at the first problem; each step returns false after noting it.
class Decoder {
public:
    // Keeps a reference, so the document must outlive the decoder; read() holds both in one scope.
    explicit Decoder(const NrbfDocument& doc) : doc_(doc) {}

    std::optional<SaveFileContent> decode();
    const std::string& error() const { return error_; }

private:
    // Keeps the first message only. A caller may therefore fail again with a broader text, as
    // decodeGame does after member() has failed, without losing the precise reason. The constant
    // false lets a step note its problem and return in one statement.
    bool fail(std::string what) {
        if (error_.empty()) error_ = std::move(what);
        return false;
    }
    std::nullopt_t none(std::string what) {
        fail(std::move(what));
        return std::nullopt;
    }
    // The user class object a value refers to, if it has this class name.
    const NrbfClassObject* objectOfClass(const NrbfValue& value, std::string_view className);
    std::optional<NrbfValue> member(const NrbfClassObject& object, std::string_view name,
                                    const platform::NrbfMemberType& expected);
    bool decodeGame(const NrbfValue& value, Game::Profile& profile);
    bool decodeSite(const NrbfValue& value, const ProfileField& field, Game::Profile& profile);

    const NrbfDocument& doc_;
    std::string error_;
};

// A value that is no reference and an id for which the document yields no class object share one
// message. The class must also belong to a library: one without a library id is refused even if
// its name matches.
const NrbfClassObject* Decoder::objectOfClass(const NrbfValue& value, std::string_view className) {
    const NrbfClassObject* object =
        value.isReference() ? doc_.classObject(value.objectId) : nullptr;
    if (!object) {
        fail("a " + std::string(className) + " record is missing");
        return nullptr;
    }
    const NrbfClassLayout& layout = doc_.layoutOf(*object);
    if (layout.name != className || !layout.libraryId) {
        fail("found class " + layout.name + " where " + std::string(className) + " belongs");
        return nullptr;
    }
    return object;
}

// Finds the member by name, so the order in which the stream lists members does not matter. Names,
// types and values are parallel: the index found among the names selects the other two.
std::optional<NrbfValue> Decoder::member(const NrbfClassObject& object, std::string_view name,
                                         const platform::NrbfMemberType& expected) {
    const NrbfClassLayout& layout = doc_.layoutOf(object);
    int index = layout.memberIndex(name);
    if (index < 0) {
        fail(layout.name + " has no member " + std::string(name));
        return std::nullopt;
    }
    const auto& type = layout.memberTypes[static_cast<std::size_t>(index)];
    // Class names must match; the library a class type names may be any the stream holds.
    if (type.binaryType != expected.binaryType || type.primitiveType != expected.primitiveType ||
        type.className != expected.className) {
        fail("member " + std::string(name) + " of " + layout.name + " has the wrong type");
        return std::nullopt;
    }
    return object.members[static_cast<std::size_t>(index)];
}

std::optional<SaveFileContent> Decoder::decode() {
    const NrbfClassObject* list = doc_.classObject(doc_.rootId());
    if (!list) return none("the root is not a list");
    const NrbfClassLayout& listLayout = doc_.layoutOf(*list);
    const std::string& name = listLayout.name;
    // The list class itself must carry no library id. The length test has to come before the
    // comparisons: it keeps prefix and suffix from overlapping in a short name and the subtraction
    // from wrapping below zero.
    if (listLayout.libraryId || name.size() < kListPrefix.size() + kListSuffix.size() ||
        name.compare(0, kListPrefix.size(), kListPrefix) != 0 ||
        name.compare(name.size() - kListSuffix.size(), kListSuffix.size(), kListSuffix) != 0) {
        return none("the root is " + name + ", not a list of Game");
    }
    // Three members, together with the three lookups below that must succeed, leave no room for an
    // extra one.
    if (listLayout.memberNames.size() != 3)
        return none("the list has other members than its three");
    using platform::NrbfMemberType;
    // The 0 fills the library id, which member() does not compare.
    auto items = member(*list, "_items", NrbfMemberType::userClass("Game[]", 0));
    auto size = member(*list, "_size", NrbfMemberType::primitive(NrbfPrimitiveType::Int32));
    // The value of _version is not used; the lookup only proves that the member is there with the
    // right type.
    auto version = member(*list, "_version", NrbfMemberType::primitive(NrbfPrimitiveType::Int32));
    if (!items || !size || !version) return std::nullopt;

    const platform::NrbfArrayObject* array =
        items->isReference() ? doc_.arrayObject(items->objectId) : nullptr;
    if (!array) return none("the list has no item array");
    if (!array->elementType.isUserClass(ProfileSchema::kGameClass)) {
        return none("the item array does not hold Game records");
    }
    SaveFileContent content;
    if (!size->asInt32()) return none("the list's size is not a number");
    content.count = *size->asInt32();
    // The array may be longer than the list, as capacity grows ahead of use: size 5 fits an array
    // of 8, size 9 does not. Passing this also means that slot 0 exists whenever count is above 0.
    if (content.count < 0 || content.count > array->length) {
        return none("the list's size does not fit its array");
    }
    // This exit and the next are successes: an empty list or a null slot 0 gives a content without
    // a record and with sameAsFirst 0, whatever later slots hold.
    if (content.count == 0) return content;
    NrbfValue first = array->at(0);
    if (first.isNull()) return content;

    Game::Profile profile;
    if (!decodeGame(first, profile)) return std::nullopt;
    content.userA = profile;
    // Only the kept (non-null) elements need looking at; slot 0 is the first of them.
    for (const auto& [index, value] : array->elements) {
        // Relies on the elements coming in rising index order. Slots from count on are the array's
        // spare part and do not belong to the list.
        if (index >= content.count) break;
        // Slot 0 is met here too and counts itself, so a list with a record ends with at least 1,
        // as problem() requires. Slots holding the record, null and the record again give 2.
        if (value == first) ++content.sameAsFirst;
    }
    return content;
}

// Fills profile during the walk, so after a false it may hold some of the file's values; decode()
// discards it then.
bool Decoder::decodeGame(const NrbfValue& value, Game::Profile& profile) {
    const NrbfClassObject* game = objectOfClass(value, ProfileSchema::kGameClass);
    if (!game) return false;
    if (game->members.size() != 1) return fail("Game has other members than userA");
    auto userA =
        member(*game, "userA",
               platform::NrbfMemberType::userClass(std::string(ProfileSchema::kProfileClass), 0));
    if (!userA) return false;
    const NrbfClassObject* stored = objectOfClass(*userA, ProfileSchema::kProfileClass);
    if (!stored) return false;
    // The count and the lookup of each schema name make the member set exact in whatever order the
    // stream has it: 41 members and 41 different names found leave none over.
    if (stored->members.size() != ProfileSchema::kFieldCount)
        return fail("Game+Profile has the wrong members");
    using platform::NrbfMemberType;
    for (const ProfileField& field : ProfileSchema::fields()) {
        switch (field.kind) {
            case ProfileField::Kind::Site: {
                auto v = member(*stored, field.name,
                                NrbfMemberType::userClass(std::string(field.className), 0));
                if (!v || !decodeSite(*v, field, profile)) return false;
                break;
            }
            case ProfileField::Kind::Int32: {
                auto v = member(*stored, field.name,
                                NrbfMemberType::primitive(NrbfPrimitiveType::Int32));
                if (!v || !v->asInt32()) return fail(std::string(field.name) + " is not a number");
                profile.*field.intField = *v->asInt32();
                break;
            }
            case ProfileField::Kind::Boolean: {
                auto v = member(*stored, field.name,
                                NrbfMemberType::primitive(NrbfPrimitiveType::Boolean));
                if (!v || !v->asBoolean()) return fail(std::string(field.name) + " is not a flag");
                profile.*field.boolField = *v->asBoolean();
                break;
            }
        }
    }
    return true;
}

// Collects the four values in kSiteMembers order, whatever order the stream uses, because
// writeSite assigns them by position.
bool Decoder::decodeSite(const NrbfValue& value, const ProfileField& field,
                         Game::Profile& profile) {
    const NrbfClassObject* site = objectOfClass(value, field.className);
    if (!site) return false;
    if (site->members.size() != ProfileSchema::kSiteMembers.size()) {
        return fail(std::string(field.className) + " has the wrong members");
    }
    SiteValues values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        auto v = member(*site, ProfileSchema::kSiteMembers[i],
                        platform::NrbfMemberType::primitive(NrbfPrimitiveType::Int32));
        if (!v || !v->asInt32())
            return fail(std::string(field.className) + " holds a value that is not a number");
        values[i] = *v->asInt32();
    }
    field.writeSite(profile, values);
    return true;
}

}  // namespace

// Errors of the stream parser are passed on unchanged, and only a parsed document reaches the
// decoder, whose own message covers the rest.
SaveFileRead SaveFileReader::read(std::span<const std::uint8_t> bytes) {
    SaveFileRead result;
    platform::NrbfReadResult stream = platform::NrbfReader::read(bytes);
    if (!stream) {
        result.error = stream.error;
        return result;
    }
    Decoder decoder(*stream.document);
    result.content = decoder.decode();
    if (!result.content) result.error = decoder.error();
    return result;
}

}  // namespace wheelwise
