/*
 * Encodes each call as bytes appended to out_, most of them a record type byte followed by the
 * record's fields. The public methods build on byte(), int32() and string(), and classRecord() and
 * binaryArray() share memberTypeInfo() for the details of a type. Apart from out_, the only state
 * kept between calls is layouts_, which lets classRecord() replace a repeated layout with the id
 * of the object that first carried it.
 */
#include "platform/nrbf/NrbfWriter.h"

namespace platform {
namespace {

std::uint8_t code(NrbfRecordType t) {
    return static_cast<std::uint8_t>(t);
}

}  // namespace

// Writes the lowest byte first, whatever the byte order of the machine: 300 becomes 2C 01 00 00.
// The unsigned copy keeps the shifts free of sign bits.
void NrbfWriter::int32(std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) byte(static_cast<std::uint8_t>(u >> (8 * i)));
}

void NrbfWriter::string(std::string_view text) {
    // The length 7 bits at a time, lowest first; the top bit says another byte follows.
    auto length = static_cast<std::uint32_t>(text.size());
    // The body runs before the test, so an empty text still gets its single zero length byte. A
    // length of 300 gives AC 02: the low 7 bits, 2C, with the top bit set, then 300 >> 7 = 2.
    do {
        std::uint8_t b = length & 0x7f;
        length >>= 7;
        byte(length ? static_cast<std::uint8_t>(b | 0x80) : b);
    } while (length);
    out_.insert(out_.end(), text.begin(), text.end());
}

void NrbfWriter::header(std::int32_t rootId, std::int32_t headerId) {
    byte(code(NrbfRecordType::SerializationHeader));
    int32(rootId);
    int32(headerId);
    int32(1);  // format version 1.0
    int32(0);
}

void NrbfWriter::library(std::int32_t libraryId, std::string_view name) {
    byte(code(NrbfRecordType::BinaryLibrary));
    int32(libraryId);
    string(name);
}

// Layouts are matched by class name and library only, so every object of a class must have the
// same members in the same order as the first one written.
void NrbfWriter::classRecord(std::int32_t objectId, const NrbfClassLayout& layout) {
    std::pair<std::string, std::int64_t> key{layout.name,
                                             layout.libraryId ? *layout.libraryId : -1};
    if (auto it = layouts_.find(key); it != layouts_.end()) {
        byte(code(NrbfRecordType::ClassWithId));
        int32(objectId);
        int32(it->second);
        return;
    }
    // Remembered before any member value is written, so an object of the same class nested inline
    // in this one already gets the short record.
    layouts_.emplace(std::move(key), objectId);
    byte(code(layout.libraryId ? NrbfRecordType::ClassWithMembersAndTypes
                               : NrbfRecordType::SystemClassWithMembersAndTypes));
    int32(objectId);
    string(layout.name);
    int32(static_cast<std::int32_t>(layout.memberNames.size()));
    for (const auto& name : layout.memberNames) string(name);
    // The type codes of all members come first, and only then the details, in the same member
    // order, for those types that have any.
    for (const auto& type : layout.memberTypes) byte(static_cast<std::uint8_t>(type.binaryType));
    for (const auto& type : layout.memberTypes) memberTypeInfo(type);
    if (layout.libraryId) int32(*layout.libraryId);
}

// Types that reach the default case are fully described by their code, so nothing follows it.
void NrbfWriter::memberTypeInfo(const NrbfMemberType& type) {
    switch (type.binaryType) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray:
            byte(static_cast<std::uint8_t>(type.primitiveType));
            break;
        case NrbfBinaryType::SystemClass:
            string(type.className);
            break;
        case NrbfBinaryType::Class:
            string(type.className);
            int32(type.libraryId);
            break;
        default:
            break;
    }
}

void NrbfWriter::binaryArray(std::int32_t objectId, std::int32_t length,
                             const NrbfMemberType& elementType) {
    byte(code(NrbfRecordType::BinaryArray));
    int32(objectId);
    byte(0);   // single-dimension
    int32(1);  // rank
    int32(length);
    byte(static_cast<std::uint8_t>(elementType.binaryType));
    memberTypeInfo(elementType);
}

// No record type byte here: the class layout or array element type has already told the reader
// what to expect.
void NrbfWriter::int32Value(std::int32_t value) {
    int32(value);
}

void NrbfWriter::booleanValue(bool value) {
    byte(value ? 1 : 0);
}

void NrbfWriter::memberReference(std::int32_t objectId) {
    byte(code(NrbfRecordType::MemberReference));
    int32(objectId);
}

// 255 is the largest count that fits the one-byte form, so 255 nulls take two bytes and 256 take
// five. A count of zero or less writes nothing.
void NrbfWriter::nulls(std::int32_t count) {
    if (count <= 0) return;
    if (count == 1) {
        byte(code(NrbfRecordType::ObjectNull));
    } else if (count < 256) {
        byte(code(NrbfRecordType::ObjectNullMultiple256));
        byte(static_cast<std::uint8_t>(count));
    } else {
        byte(code(NrbfRecordType::ObjectNullMultiple));
        int32(count);
    }
}

void NrbfWriter::messageEnd() {
    byte(code(NrbfRecordType::MessageEnd));
}

}  // namespace platform
