// The plain records an MS-NRBF stream is read into and written from: member types, class
// layouts, member values and the four kinds of object. Nothing here names a program type;
// callers match class and member names against the schema they expect.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/nrbf/NrbfEnums.h"

namespace platform {

// The declared type of a class member or of an array's elements.
struct NrbfMemberType {
    NrbfBinaryType binaryType = NrbfBinaryType::Primitive;
    NrbfPrimitiveType primitiveType = NrbfPrimitiveType::None;  // Primitive and PrimitiveArray
    std::string className;                                      // SystemClass and Class
    std::int32_t libraryId = 0;                                 // Class

    [[nodiscard]] static NrbfMemberType primitive(NrbfPrimitiveType type) {
        return {NrbfBinaryType::Primitive, type, {}, 0};
    }
    [[nodiscard]] static NrbfMemberType userClass(std::string name, std::int32_t library) {
        return {NrbfBinaryType::Class, NrbfPrimitiveType::None, std::move(name), library};
    }
    [[nodiscard]] bool isPrimitive(NrbfPrimitiveType type) const noexcept {
        return binaryType == NrbfBinaryType::Primitive && primitiveType == type;
    }
    [[nodiscard]] bool isUserClass(std::string_view name) const noexcept {
        return binaryType == NrbfBinaryType::Class && className == name;
    }
    bool operator==(const NrbfMemberType&) const = default;
};

// A class's name, library and members, shared by every object of the class in a stream.
struct NrbfClassLayout {
    std::string name;
    std::optional<std::int32_t> libraryId;  // empty for a system class (the unnamed core library)
    std::vector<std::string> memberNames;
    std::vector<NrbfMemberType> memberTypes;

    // Index of the member with this name, or -1.
    [[nodiscard]] int memberIndex(std::string_view member) const noexcept {
        for (std::size_t i = 0; i < memberNames.size(); ++i) {
            if (memberNames[i] == member) return static_cast<int>(i);
        }
        return -1;
    }
    bool operator==(const NrbfClassLayout&) const = default;
};

// One member or element value. Objects are never held inside a value: an object written
// inline gets its own entry in the document like any other, and the value refers to its id,
// so "written inline" and "written elsewhere and referenced" read the same.
struct NrbfValue {
    enum class Kind : std::uint8_t { Null, Primitive, Reference };

    Kind kind = Kind::Null;
    NrbfPrimitiveType primitiveType = NrbfPrimitiveType::None;
    std::int32_t objectId = 0;  // Reference
    // Primitive: the value's little-endian bytes as read (Char: its UTF-8 bytes; Decimal:
    // the index of its text in the document).
    std::uint64_t bits = 0;

    [[nodiscard]] static NrbfValue null() { return {}; }
    [[nodiscard]] static NrbfValue reference(std::int32_t id) {
        return {Kind::Reference, {}, id, 0};
    }
    [[nodiscard]] static NrbfValue primitive(NrbfPrimitiveType type, std::uint64_t raw) {
        return {Kind::Primitive, type, 0, raw};
    }
    [[nodiscard]] bool isNull() const noexcept { return kind == Kind::Null; }
    [[nodiscard]] bool isReference() const noexcept { return kind == Kind::Reference; }
    [[nodiscard]] std::optional<std::int32_t> asInt32() const noexcept {
        if (kind != Kind::Primitive || primitiveType != NrbfPrimitiveType::Int32)
            return std::nullopt;
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
    }
    // Any non-zero byte is true, as a .NET reader takes it.
    [[nodiscard]] std::optional<bool> asBoolean() const noexcept {
        if (kind != Kind::Primitive || primitiveType != NrbfPrimitiveType::Boolean)
            return std::nullopt;
        return bits != 0;
    }
    bool operator==(const NrbfValue&) const = default;
};

struct NrbfClassObject {
    std::size_t layout = 0;  // index into the document's layouts
    std::vector<NrbfValue> members;
};

// Any single-dimension array but a primitive one. Only the non-null elements are kept, in
// index order, so a run of a million nulls costs five bytes of input and nothing here.
struct NrbfArrayObject {
    std::int32_t length = 0;
    NrbfMemberType elementType;
    std::vector<std::pair<std::int32_t, NrbfValue>> elements;

    // The element at this index; null for an empty slot or an index out of range.
    [[nodiscard]] NrbfValue at(std::int32_t index) const noexcept;
};

struct NrbfStringObject {
    std::string text;
};

// ArraySinglePrimitive: the elements' raw bytes as stored.
struct NrbfPrimitiveArrayObject {
    NrbfPrimitiveType elementType = NrbfPrimitiveType::None;
    std::int32_t length = 0;
    std::vector<std::uint8_t> bytes;
};

using NrbfObject =
    std::variant<NrbfClassObject, NrbfArrayObject, NrbfStringObject, NrbfPrimitiveArrayObject>;

}  // namespace platform
