/*
 * Picks a command from the argument count and first word, then runs one conversion: file bytes to
 * JSON for show, JSON to file bytes for write. Each stage must succeed before the next begins, so
 * write reaches the target file after the whole input has been read, parsed and encoded. Failures
 * are described on err and come back as the exit code.
 */
#include "SaveTool.h"

#include <istream>
#include <ostream>

#include "platform/AtomicFile.h"
#include "platform/BinaryFile.h"
#include "progress/SaveFileJson.h"
#include "progress/SaveFileReader.h"
#include "progress/SaveFileWriter.h"
#include "progress/SaveLoad.h"

namespace wheelwise {
namespace {

constexpr const char* kUsage =
    "usage: wheelwise-save show FILE    print the save file's values as JSON\n"
    "       wheelwise-save write FILE   write a save file from JSON on standard input\n";

// Far more than any record's JSON (about 1.4 KB); stops a runaway pipe.
constexpr std::size_t kMaxJsonBytes = 1024 * 1024;

int badInput(std::ostream& err, const std::string& why) {
    err << "wheelwise-save: " << why << "\n";
    return SaveTool::kBadInput;
}

}  // namespace

int SaveTool::run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                  std::ostream& err) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        // Asked-for help goes to out and succeeds; the same text after a wrong call goes to err
        // with kBadInput.
        out << kUsage;
        return kOk;
    }
    if (args.size() == 2 && args[0] == "show") return show(args[1], out, err);
    if (args.size() == 2 && args[0] == "write") return write(args[1], in, err);
    err << kUsage;
    return kBadInput;
}

int SaveTool::show(const std::string& file, std::ostream& out, std::ostream& err) {
    platform::BinaryFileRead read = platform::BinaryFile::read(file, SaveLoad::kMaxFileBytes);
    if (read.status != platform::BinaryFileRead::Status::Ok) return badInput(err, read.error);
    SaveFileRead stored = SaveFileReader::read(read.bytes);
    if (!stored) return badInput(err, file + " is not a readable save file: " + stored.error);
    out << SaveFileJson::write(*stored.content);
    return kOk;
}

int SaveTool::write(const std::string& file, std::istream& in, std::ostream& err) {
    std::string text;
    char chunk[4096];
    // A short last chunk makes read() fail although bytes arrived, so gcount() decides too: 5000
    // bytes come as 4096, then 904, then 0 ends the loop.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
        // Checked after each chunk, so text never grows more than one chunk past the limit.
        if (text.size() > kMaxJsonBytes)
            return badInput(err, "the input is too large for a save record");
    }
    SaveFileJsonRead json = SaveFileJson::read(text);
    if (!json.content) return badInput(err, "bad input: " + json.error);
    auto bytes = SaveFileWriter::write(*json.content);
    if (!bytes) return badInput(err, "bad input: the values cannot be stored");
    // A returned value here means failure and holds the message.
    if (auto error = platform::AtomicFile::write(file, *bytes)) {
        err << "wheelwise-save: " << *error << "\n";
        return kCannotWrite;
    }
    return kOk;
}

}  // namespace wheelwise
