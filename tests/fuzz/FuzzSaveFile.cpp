/*
 * Feeds one input to the stream reader and to the save file reader, and holds their answers
 * against each other. Content that is accepted and within the writer's limit must then survive two
 * round trips, through the binary writer and through JSON.
 */
#include "FuzzEntries.h"

#include <span>

#include "FuzzRequire.h"
#include "platform/nrbf/NrbfReader.h"
#include "progress/SaveFileJson.h"
#include "progress/SaveFileReader.h"
#include "progress/SaveFileWriter.h"

namespace wheelwise {
namespace {

void require(bool holds, const char* what) {
    fuzzRequire(holds, what);
}

}  // namespace

int fuzzSaveFile(const std::uint8_t* data, std::size_t size) {
    std::span<const std::uint8_t> input(data, size);
    platform::NrbfReadResult stream = platform::NrbfReader::read(input);
    require(stream || !stream.error.empty(), "a refused stream without a reason");
    SaveFileRead save = SaveFileReader::read(input);
    require(save || !save.error.empty(), "a refused save file without a reason");
    if (!save) return 0;
    // Holds one way only: a valid stream need not be a save file, but a save file must be a valid
    // stream.
    require(bool(stream), "a save file that is not a stream");

    const SaveFileContent& content = *save.content;
    // Has to come before the checks below, which demand that the content can be written.
    if (content.count > SaveFileContent::kMaxCount) return 0;  // readable, but more than we write
    require(!content.problem(), "read values that cannot be written");
    auto bytes = SaveFileWriter::write(content);
    require(bytes.has_value(), "the writer refused read values");
    SaveFileRead again = SaveFileReader::read(*bytes);
    require(again && *again.content == content, "written values read back differently");
    SaveFileJsonRead json = SaveFileJson::read(SaveFileJson::write(content));
    require(json.content && *json.content == content, "values differ after JSON");
    return 0;
}

}  // namespace wheelwise
