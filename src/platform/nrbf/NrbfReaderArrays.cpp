// NrbfReader: the records of objects without a class layout, strings and arrays.
#include "platform/nrbf/NrbfReader.h"

namespace platform {

// The cursor is tested once, after the text has been read, so a record cut short anywhere in its
// length or characters is dropped before it reaches doc_.
std::optional<std::int32_t> NrbfReader::readString() {
    auto id = readObjectId();
    if (!id) return std::nullopt;
    std::string text = in_.lengthPrefixedString();
    if (!in_.ok()) {
        fail("a string record is cut short");
        return std::nullopt;
    }
    doc_.objects_.emplace(*id, NrbfStringObject{std::move(text)});
    return id;
}

// Reads the fields in the order NrbfWriter::binaryArray() writes them: id, shape, rank, length,
// element type code, then whatever detail that type needs.
std::optional<std::int32_t> NrbfReader::readBinaryArray(int depth) {
    auto id = readObjectId();
    if (!id) return std::nullopt;
    std::uint8_t shape = in_.u8();
    std::int32_t rank = in_.i32();
    if (!in_.ok()) {
        fail("an array record is cut short");
        return std::nullopt;
    }
    // Both are tested because a rank above 1 brings one length per dimension, and other shapes may
    // bring lower bounds, while the code below reads a single length.
    if (shape != 0 || rank != 1) {
        fail("only single-dimension arrays are supported");
        return std::nullopt;
    }
    NrbfArrayObject array;
    array.length = in_.i32();
    std::uint8_t code = in_.u8();
    // The code is checked against the highest element type before the cast, so the switches on
    // binaryType meet only values in the enum's range.
    if (!in_.ok() || array.length < 0 ||
        code > static_cast<std::uint8_t>(NrbfBinaryType::PrimitiveArray)) {
        fail("an array record is cut short or invalid");
        return std::nullopt;
    }
    array.elementType.binaryType = static_cast<NrbfBinaryType>(code);
    if (!readMemberType(array.elementType)) return std::nullopt;
    if (!readElements(array, depth)) return std::nullopt;
    doc_.objects_.emplace(*id, std::move(array));
    return id;
}

// These records carry no element type in the stream; it follows from the record type alone.
std::optional<std::int32_t> NrbfReader::readSingleArray(NrbfRecordType type, int depth) {
    auto id = readObjectId();
    if (!id) return std::nullopt;
    NrbfArrayObject array;
    array.length = in_.i32();
    if (!in_.ok() || array.length < 0) {
        fail("an array record is cut short or invalid");
        return std::nullopt;
    }
    array.elementType.binaryType =
        type == NrbfRecordType::ArraySingleString ? NrbfBinaryType::String : NrbfBinaryType::Object;
    if (!readElements(array, depth)) return std::nullopt;
    doc_.objects_.emplace(*id, std::move(array));
    return id;
}

// Fills elements as (index, value) pairs. Primitives are stored for every slot, while null slots
// of other arrays are left out: length 5 holding a value, a null run of 3 and a value gives
// entries at 0 and 4 only.
bool NrbfReader::readElements(NrbfArrayObject& array, int depth) {
    const std::int64_t length = array.length;
    if (array.elementType.binaryType == NrbfBinaryType::Primitive) {
        // Unframed values of at least one byte each.
        if (static_cast<std::uint64_t>(length) > in_.remaining())
            return fail("an array's values do not fit the stream");
        array.elements.reserve(static_cast<std::size_t>(length));
        for (std::int32_t i = 0; i < array.length; ++i) {
            auto v = readPrimitive(array.elementType.primitiveType);
            if (!v) return false;
            array.elements.emplace_back(i, *v);
        }
        return true;
    }
    // Each iteration reads at least one byte, so this ends within the input.
    std::int64_t filled = 0;
    while (filled < length) {
        auto record = readValueRecord(depth + 1, true);
        if (!record) return false;
        if (record->value.isNull()) {
            // filled never exceeds length, so comparing with the slots left cannot overflow, as
            // adding a huge run first might.
            if (record->nullRun > length - filled)
                return fail("a null run goes past the end of its array");
            filled += record->nullRun;
            continue;
        }
        array.elements.emplace_back(static_cast<std::int32_t>(filled), record->value);
        ++filled;
    }
    return true;
}

// Keeps the values as the raw bytes of the stream instead of one NrbfValue per element.
std::optional<std::int32_t> NrbfReader::readPrimitiveArray() {
    auto id = readObjectId();
    if (!id) return std::nullopt;
    NrbfPrimitiveArrayObject array;
    array.length = in_.i32();
    if (!in_.ok() || array.length < 0) {
        fail("an array record is cut short or invalid");
        return std::nullopt;
    }
    auto type = readPrimitiveType();
    if (!type) return std::nullopt;
    array.elementType = *type;
    if (int size = nrbfPrimitiveSize(*type); size > 0) {
        // The product is taken in 64 bits, so a large length cannot wrap to a small one that
        // passes the check. Three values of size 4 need 12 bytes.
        std::uint64_t bytes =
            static_cast<std::uint64_t>(array.length) * static_cast<std::uint64_t>(size);
        if (bytes > in_.remaining()) {
            fail("an array's values do not fit the stream");
            return std::nullopt;
        }
        // The check above guarantees that this many bytes are left, which is why part is used
        // without a test.
        auto part = in_.take(static_cast<std::size_t>(bytes));
        array.bytes.assign(part->begin(), part->end());
    } else {
        // Chars and Decimals vary in size but take at least a byte each.
        if (static_cast<std::uint64_t>(array.length) > in_.remaining()) {
            fail("an array's values do not fit the stream");
            return std::nullopt;
        }
        // Without a fixed size, the end of the array is found only by reading each value in turn;
        // the bytes passed over are then fetched again from this offset.
        std::size_t start = in_.offset();
        // Remembered so that the decimals readPrimitive() adds during the walk can be dropped
        // again, leaving those of earlier records in place.
        std::size_t decimals = doc_.decimals_.size();
        for (std::int32_t i = 0; i < array.length; ++i) {
            if (!readPrimitive(*type)) return std::nullopt;
        }
        doc_.decimals_.resize(decimals);  // the raw bytes hold them
        auto part = in_.readSince(start);
        array.bytes.assign(part.begin(), part.end());
    }
    doc_.objects_.emplace(*id, std::move(array));
    return id;
}

}  // namespace platform
