// Reads an MS-NRBF stream, as a .NET binary formatter writes it, into an NrbfDocument.
//
// Accepted: the header (format 1.0, any root id), library records wherever a record may
// start, class records with member types (system and user), ClassWithId for a layout seen
// earlier (negative ids too), strings, single-dimension arrays (BinaryArray of rank 1 and
// the three ArraySingle kinds), member references (forward ones too), primitive values
// typed inline, ObjectNull and both null-run records inside arrays, and the end record.
// Nothing named by the stream is created: class and member names are data for the caller.
//
// Everything else is an error value, never a crash: class records without member types,
// remoting records, arrays of other shapes, a duplicate or zero object id, an unknown
// library or layout, a reference to an object the stream never holds, nesting deeper than
// kMaxDepth, a stream without its end record. Every length and count is checked against
// the bytes left before anything is read or allocated for it, so memory stays a small
// multiple of the input and time linear in it. Bytes after the end record are ignored, as a
// .NET reader ignores them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/nrbf/ByteCursor.h"
#include "platform/nrbf/NrbfDocument.h"

namespace platform {

struct NrbfReadResult {
    std::optional<NrbfDocument> document;
    std::string error;  // set when document is empty: what was wrong and at which byte

    explicit operator bool() const noexcept { return document.has_value(); }
};

class NrbfReader {
public:
    // Records nested inside records (inline values) deeper than this are refused, which
    // keeps the reader's own recursion small.
    static constexpr int kMaxDepth = 32;

    [[nodiscard]] static NrbfReadResult read(std::span<const std::uint8_t> bytes);

private:
    struct ValueRecord {
        NrbfValue value;
        std::int64_t nullRun = 0;  // slots covered by a null-run record (arrays only)
    };

    explicit NrbfReader(std::span<const std::uint8_t> bytes) : in_(bytes) {}

    bool readStream();
    bool readHeader();
    bool readLibrary();
    // Reads one object record whose type byte was just read; returns its id.
    std::optional<std::int32_t> readObject(std::uint8_t type, int depth);
    std::optional<std::int32_t> readClass(NrbfRecordType type, int depth);
    std::optional<std::int32_t> readBinaryArray(int depth);
    std::optional<std::int32_t> readSingleArray(NrbfRecordType type, int depth);
    std::optional<std::int32_t> readPrimitiveArray();
    std::optional<std::int32_t> readString();
    bool readMemberTypes(NrbfClassLayout& layout, std::int32_t count);
    bool readMemberType(NrbfMemberType& type);
    bool readMembers(std::size_t layout, std::int32_t objectId, int depth);
    bool readElements(NrbfArrayObject& array, int depth);
    std::optional<ValueRecord> readValueRecord(int depth, bool inArray);
    std::optional<NrbfValue> readPrimitive(NrbfPrimitiveType type);
    std::optional<NrbfPrimitiveType> readPrimitiveType();
    std::optional<std::int32_t> readObjectId();
    bool libraryKnown(std::int32_t id);
    bool claimId(std::int32_t id);
    bool checkReferences();
    bool fail(const std::string& what);

    ByteCursor in_;
    NrbfDocument doc_;
    std::unordered_set<std::int32_t> claimed_;  // ids of records begun, so nesting cannot reuse one
    std::vector<std::int32_t> referenced_;
    std::string error_;
};

}  // namespace platform
