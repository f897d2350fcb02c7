/*
 * Parses an MS-NRBF stream into an NrbfDocument in one forward pass. After the header, readStream
 * loops over the top-level records and readObject picks a reader by record type; class members go
 * through readValueRecord, which calls readObject again for objects written inline, so a depth is
 * passed along. The steps share the cursor, the document and the error text, and a step that fails
 * calls fail and unwinds through its callers. Referenced ids are collected on the way and checked
 * only after the end record, because an object may be referenced before it appears.
 */
#include "platform/nrbf/NrbfReader.h"

#include <cstdio>

namespace platform {
namespace {

std::string hexByte(std::uint8_t b) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02x", b);
    return text;
}

// Bytes of a UTF-8 sequence from its first byte; 0 when it cannot start one.
int utf8Length(std::uint8_t lead) {
    if (lead < 0x80) return 1;
    // 0x80 to 0xbf are continuation bytes, and 0xc0 and 0xc1 could start only overlong forms, so
    // two-byte leads begin at 0xc2. Leads end at 0xf4 because code points end at U+10FFFF.
    if (lead >= 0xc2 && lead <= 0xdf) return 2;
    if (lead >= 0xe0 && lead <= 0xef) return 3;
    if (lead >= 0xf0 && lead <= 0xf4) return 4;
    return 0;
}

}  // namespace

// The document is moved out only after the whole stream was accepted; a stream that fails partway
// yields the error and not the half-filled document.
NrbfReadResult NrbfReader::read(std::span<const std::uint8_t> bytes) {
    NrbfReader reader(bytes);
    NrbfReadResult result;
    if (reader.readStream()) {
        result.document = std::move(reader.doc_);
    } else {
        result.error = reader.error_;
    }
    return result;
}

// Keeps the first message only, since callers further up may report the same failure in vaguer
// words. It also fails the cursor, and returns false so that a bool step can write return
// fail(...).
bool NrbfReader::fail(const std::string& what) {
    if (error_.empty()) {
        char where[40];
        std::snprintf(where, sizeof where, " (at byte %zu)", in_.offset());
        error_ = what + where;
    }
    in_.fail();
    return false;
}

bool NrbfReader::readStream() {
    if (!readHeader()) return false;
    for (;;) {
        if (in_.atEnd()) return fail("the stream ends before its end record");
        std::uint8_t type = in_.u8();
        // Only this record ends the loop successfully; bytes after it are not looked at.
        if (type == static_cast<std::uint8_t>(NrbfRecordType::MessageEnd)) break;
        if (type == static_cast<std::uint8_t>(NrbfRecordType::BinaryLibrary)) {
            if (!readLibrary()) return false;
            continue;
        }
        if (!readObject(type, 0)) return false;
    }
    if (!checkReferences()) return false;
    // The root id comes from the header, before any object, so it can be checked only now.
    if (!doc_.object(doc_.rootId_)) return fail("the stream does not hold its root object");
    return true;
}

bool NrbfReader::readHeader() {
    // The ok test matters for an empty stream: u8 then returns 0, which is also the header's
    // record code.
    if (in_.u8() != static_cast<std::uint8_t>(NrbfRecordType::SerializationHeader) || !in_.ok()) {
        return fail("not an MS-NRBF stream: no header record");
    }
    doc_.rootId_ = in_.i32();
    in_.i32();  // header id: -1 from every writer, and meaningless to a reader
    std::int32_t major = in_.i32();
    std::int32_t minor = in_.i32();
    if (!in_.ok()) return fail("the header is cut short");
    if (major != 1 || minor != 0) return fail("unsupported format version");
    if (doc_.rootId_ == 0) return fail("the header names no root object");
    return true;
}

bool NrbfReader::readLibrary() {
    std::int32_t id = in_.i32();
    std::string name = in_.lengthPrefixedString();
    if (!in_.ok()) return fail("a library record is cut short");
    if (id == 0 || doc_.libraries_.count(id)) return fail("a library id is zero or used twice");
    doc_.libraries_.emplace(id, std::move(name));
    return true;
}

bool NrbfReader::libraryKnown(std::int32_t id) {
    if (doc_.libraries_.count(id)) return true;
    return fail("a class refers to a library the stream has not named");
}

// The id is claimed as soon as it is read, before the object's content, so an object nested inside
// another cannot take the id of the one that encloses it.
bool NrbfReader::claimId(std::int32_t id) {
    if (id == 0) return fail("an object has id 0");
    if (!claimed_.insert(id).second) return fail("two objects have the same id");
    return true;
}

std::optional<std::int32_t> NrbfReader::readObjectId() {
    std::int32_t id = in_.i32();
    if (!in_.ok()) {
        fail("a record is cut short");
        return std::nullopt;
    }
    if (!claimId(id)) return std::nullopt;
    return id;
}

std::optional<std::int32_t> NrbfReader::readObject(std::uint8_t type, int depth) {
    // Inline objects recurse through this method, so the limit keeps deeply nested input from
    // exhausting the call stack. Top-level records start at depth 0.
    if (depth > kMaxDepth) {
        fail("records are nested too deeply");
        return std::nullopt;
    }
    // The enum has a fixed uint8_t base, so casting an unknown byte is well defined and it ends up
    // in the default case.
    switch (static_cast<NrbfRecordType>(type)) {
        case NrbfRecordType::ClassWithId:
        case NrbfRecordType::SystemClassWithMembersAndTypes:
        case NrbfRecordType::ClassWithMembersAndTypes:
            return readClass(static_cast<NrbfRecordType>(type), depth);
        case NrbfRecordType::BinaryObjectString:
            return readString();
        case NrbfRecordType::BinaryArray:
            return readBinaryArray(depth);
        case NrbfRecordType::ArraySinglePrimitive:
            return readPrimitiveArray();
        case NrbfRecordType::ArraySingleObject:
        case NrbfRecordType::ArraySingleString:
            return readSingleArray(static_cast<NrbfRecordType>(type), depth);
        // Without the member types there is no telling how many bytes each value takes, so reading
        // cannot go on past such a record.
        case NrbfRecordType::SystemClassWithMembers:
        case NrbfRecordType::ClassWithMembers:
            fail("class records without member types are not supported");
            return std::nullopt;
        default:
            fail("unexpected record type " + hexByte(type));
            return std::nullopt;
    }
}

std::optional<std::int32_t> NrbfReader::readClass(NrbfRecordType type, int depth) {
    auto id = readObjectId();
    if (!id) return std::nullopt;
    std::size_t layoutIndex = 0;
    if (type == NrbfRecordType::ClassWithId) {
        std::int32_t metadataId = in_.i32();
        if (!in_.ok()) {
            fail("a record is cut short");
            return std::nullopt;
        }
        // The metadata id is the id of an earlier object, not of a layout. If object 1 brought
        // layout 0, a ClassWithId record with id 7 and metadata id 1 uses layout 0 as well.
        auto it = doc_.layoutOfObject_.find(metadataId);
        if (it == doc_.layoutOfObject_.end()) {
            fail("a ClassWithId record refers to no earlier class record");
            return std::nullopt;
        }
        layoutIndex = it->second;
    } else {
        NrbfClassLayout layout;
        layout.name = in_.lengthPrefixedString();
        std::int32_t count = in_.i32();
        if (!in_.ok()) {
            fail("a class record is cut short");
            return std::nullopt;
        }
        if (!readMemberTypes(layout, count)) return std::nullopt;
        if (type == NrbfRecordType::ClassWithMembersAndTypes) {
            std::int32_t library = in_.i32();
            if (!in_.ok()) {
                fail("a class record is cut short");
                return std::nullopt;
            }
            if (!libraryKnown(library)) return std::nullopt;
            layout.libraryId = library;
        }
        // Taken before the push, so it is the index the new layout is about to get.
        layoutIndex = doc_.layouts_.size();
        doc_.layouts_.push_back(std::move(layout));
    }
    // Must come before the members are read: an object nested in them may be a ClassWithId record
    // that names this one. Objects that reuse a layout are entered too, so later records can refer
    // to any of them.
    doc_.layoutOfObject_.emplace(*id, layoutIndex);
    if (!readMembers(layoutIndex, *id, depth)) return std::nullopt;
    return id;
}

bool NrbfReader::readMemberTypes(NrbfClassLayout& layout, std::int32_t count) {
    // Each member costs at least a name length byte and a type byte.
    if (count < 0 || static_cast<std::uint64_t>(count) * 2 > in_.remaining()) {
        return fail("a class record's member count does not fit the stream");
    }
    layout.memberNames.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i)
        layout.memberNames.push_back(in_.lengthPrefixedString());
    layout.memberTypes.resize(static_cast<std::size_t>(count));
    // The stream holds all names, then all type codes, then the extra information of each type,
    // hence separate loops that must keep this order.
    for (auto& t : layout.memberTypes) {
        std::uint8_t code = in_.u8();
        if (code > static_cast<std::uint8_t>(NrbfBinaryType::PrimitiveArray)) {
            return fail("unknown member type " + hexByte(code));
        }
        t.binaryType = static_cast<NrbfBinaryType>(code);
    }
    // Past the end u8 returns 0, which is the valid code for Primitive, so a cut in the type codes
    // shows up only here.
    if (!in_.ok()) return fail("a class record is cut short");
    for (auto& t : layout.memberTypes) {
        if (!readMemberType(t)) return false;
    }
    return true;
}

// The extra information that follows a member's type code.
bool NrbfReader::readMemberType(NrbfMemberType& type) {
    switch (type.binaryType) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray: {
            auto p = readPrimitiveType();
            if (!p) return false;
            type.primitiveType = *p;
            return true;
        }
        case NrbfBinaryType::SystemClass:
            type.className = in_.lengthPrefixedString();
            return in_.ok() || fail("a member type is cut short");
        case NrbfBinaryType::Class:
            type.className = in_.lengthPrefixedString();
            type.libraryId = in_.i32();
            if (!in_.ok()) return fail("a member type is cut short");
            return libraryKnown(type.libraryId);
        // String, Object, ObjectArray and StringArray have nothing after their type code.
        default:
            return true;
    }
}

std::optional<NrbfPrimitiveType> NrbfReader::readPrimitiveType() {
    std::uint8_t code = in_.u8();
    if (!in_.ok()) {
        fail("a record is cut short");
        return std::nullopt;
    }
    // Past this check, readPrimitive gets either a type with a fixed size or one of its two
    // special cases, Char and Decimal.
    if (!nrbfIsValuePrimitive(code)) {
        fail("invalid primitive type " + hexByte(code));
        return std::nullopt;
    }
    return static_cast<NrbfPrimitiveType>(code);
}

bool NrbfReader::readMembers(std::size_t layoutIndex, std::int32_t objectId, int depth) {
    NrbfClassObject object;
    object.layout = layoutIndex;
    // Nested objects may add layouts while this reference is in use; it stays valid because
    // layouts_ is a deque.
    const NrbfClassLayout& layout = doc_.layouts_[layoutIndex];
    // Every member value takes at least one byte, which bounds what a repeated layout may cost.
    if (layout.memberTypes.size() > in_.remaining())
        return fail("a class's member values do not fit the stream");
    object.members.reserve(layout.memberTypes.size());
    for (const NrbfMemberType& type : layout.memberTypes) {
        // A member declared primitive is stored as bare bytes with no record code, since the
        // layout already gives its type. Other members are records of their own.
        if (type.binaryType == NrbfBinaryType::Primitive) {
            auto v = readPrimitive(type.primitiveType);
            if (!v) return false;
            object.members.push_back(*v);
            continue;
        }
        // Null runs are refused here, so each record fills exactly one member and the values stay
        // parallel to the layout's member names.
        auto record = readValueRecord(depth + 1, false);
        if (!record) return false;
        object.members.push_back(record->value);
    }
    // Stored after its members, so inline objects enter the document first. A member may still
    // refer back to this object, as references are checked at the end.
    doc_.objects_.emplace(objectId, std::move(object));
    return true;
}

std::optional<NrbfValue> NrbfReader::readPrimitive(NrbfPrimitiveType type) {
    if (type == NrbfPrimitiveType::Decimal) {
        std::string text = in_.lengthPrefixedString();
        if (!in_.ok()) {
            fail("a Decimal value is cut short");
            return std::nullopt;
        }
        doc_.decimals_.push_back(std::move(text));
        // The text does not fit in 64 bits, so the value carries its index in decimals_.
        return NrbfValue::primitive(type, doc_.decimals_.size() - 1);
    }
    if (type == NrbfPrimitiveType::Char) {
        std::uint8_t lead = in_.u8();
        int length = utf8Length(lead);
        // The first byte goes lowest: c3 a9 becomes 0xa9c3, the raw UTF-8 bytes and not the code
        // point.
        std::uint64_t bits = lead;
        for (int i = 1; i < length; ++i) {
            std::uint8_t next = in_.u8();
            // A byte that is no continuation sets the length to 0, which both ends the loop and
            // marks the value as bad.
            if ((next & 0xc0) != 0x80) length = 0;
            bits |= static_cast<std::uint64_t>(next) << (8 * i);
        }
        if (!in_.ok() || length == 0) {
            fail("a Char value is not UTF-8");
            return std::nullopt;
        }
        return NrbfValue::primitive(type, bits);
    }
    int size = nrbfPrimitiveSize(type);
    std::uint64_t bits = in_.littleEndian(size);
    // A size of 0 reads nothing and leaves the cursor ok, so it needs its own test.
    if (size == 0 || !in_.ok()) {
        fail("a primitive value is cut short");
        return std::nullopt;
    }
    return NrbfValue::primitive(type, bits);
}

// A member or element value that is written as a record of its own: a null, a null run
// (arrays only), a reference, a primitive with its type, or an object written inline.
std::optional<NrbfReader::ValueRecord> NrbfReader::readValueRecord(int depth, bool inArray) {
    // Repeats only after a library record; every other record returns a value or fails.
    for (;;) {
        std::uint8_t type = in_.u8();
        if (!in_.ok()) {
            fail("the stream ends inside a record");
            return std::nullopt;
        }
        switch (static_cast<NrbfRecordType>(type)) {
            case NrbfRecordType::BinaryLibrary:
                if (!readLibrary()) return std::nullopt;
                continue;  // a library record may precede the value that needs it
            case NrbfRecordType::ObjectNull:
                return ValueRecord{NrbfValue::null(), 1};
            case NrbfRecordType::ObjectNullMultiple256:
            case NrbfRecordType::ObjectNullMultiple: {
                if (!inArray) {
                    fail("a null run outside an array");
                    return std::nullopt;
                }
                // The short form stores the count in one byte, the long form in four as a signed
                // integer, so the test below also catches negative counts.
                std::int64_t count =
                    type == static_cast<std::uint8_t>(NrbfRecordType::ObjectNullMultiple256)
                        ? in_.u8()
                        : in_.i32();
                if (!in_.ok() || count < 1) {
                    fail("a null run is cut short or empty");
                    return std::nullopt;
                }
                return ValueRecord{NrbfValue::null(), count};
            }
            case NrbfRecordType::MemberReference: {
                std::int32_t id = in_.i32();
                if (!in_.ok() || id == 0) {
                    fail("a reference is cut short or names id 0");
                    return std::nullopt;
                }
                // The target may come later in the stream, so the id is only noted here for
                // checkReferences.
                referenced_.push_back(id);
                return ValueRecord{NrbfValue::reference(id), 0};
            }
            case NrbfRecordType::MemberPrimitiveTyped: {
                auto p = readPrimitiveType();
                if (!p) return std::nullopt;
                auto v = readPrimitive(*p);
                if (!v) return std::nullopt;
                return ValueRecord{*v, 0};
            }
            default: {
                // Any other code must be an object written inline. It is read in full and replaced
                // by a reference to its id, just as if it stood elsewhere.
                auto id = readObject(type, depth);
                if (!id) return std::nullopt;
                return ValueRecord{NrbfValue::reference(*id), 0};
            }
        }
    }
}

// Runs after the end record, when the objects are complete, so forward references and cycles pass
// and only ids that never appeared are refused.
bool NrbfReader::checkReferences() {
    for (std::int32_t id : referenced_) {
        if (!doc_.object(id)) return fail("a reference names an object the stream does not hold");
    }
    return true;
}

}  // namespace platform
