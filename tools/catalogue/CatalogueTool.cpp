/*
 * Checks the command line, loads the game's settings and starts a small engine whose one object
 * carries a probe component. An address goes through the probe's fetch(), while a file is read and
 * parsed in run(); both paths meet in take(), which turns the document into records and starts a
 * download for each record's picture. A frame loop then runs the engine until the probe sets done,
 * and the outcome is printed from the probe's fields. ParentalSettings::set() has to come before
 * either path, because take() reads the http rule from ParentalSettings::current().
 */
#include "CatalogueTool.h"

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <thread>

#include "app/ContentLocator.h"
#include "parental/FileDownloader.h"
#include "parental/MoreApps.h"
#include "parental/MoreAppsCatalogue.h"
#include "parental/ParentalSettings.h"
#include "platform/BinaryFile.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/HttpSystem.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/ProjectSettings.h"
#include "platform/WebAddress.h"

namespace wheelwise {
namespace {

const char* kUsage =
    "usage: wheelwise-catalogue [--allow-http] ADDRESS|FILE\n"
    "  ADDRESS  an https address of a catalogue (http too with --allow-http)\n"
    "  FILE     a catalogue file\n";

// Runs the catalogue's downloads as the panel does: timed sequences of a component.
class CatalogueProbe : public platform::Component {
public:
    // Stays empty when the catalogue's download fails; failure is set in that case, and run()
    // returns on it before it dereferences this.
    std::optional<MoreAppsCatalogueRead> read;
    std::string failure;
    // The size counts the answers so far: the picture callback compares it with the number of
    // records to tell when the last one is in.
    std::map<std::string, FileDownloader::ImageData> pictures;
    bool done = false;

    void fetch(const std::string& address) {
        startSequence(FileDownloader::DownloadJSON(
            engine(), address, [this](const nlohmann::json& doc) { take(doc); },
            [this] {
                // DownloadJSON has just logged why.
                failure = "the catalogue cannot be downloaded";
                // No break here, so the last line above Info wins. Without a log, or without such
                // a line, the general text stays.
                if (log)
                    for (const platform::LogLine& l : log->lines())
                        if (l.level != platform::LogLevel::Info) failure = l.text;
                done = true;
            }));
    }
    void take(const nlohmann::json& doc) {
        // Kept in the member because the picture callbacks still compare against
        // read->records.size() after take() has returned.
        read =
            MoreAppsCatalogue::read(doc, MoreApps::APP_KEY, ParentalSettings::current().allowHttp);
        // Without records no picture callback would run to set done, so it is set here; otherwise
        // the frame loop in run() would not end.
        if (!read->error.empty() || read->records.empty()) {
            failure = read->error;
            done = true;
            return;
        }
        for (const MoreAppsRecord& r : read->records)
            startSequence(
                FileDownloader::DownloadImage(engine(), r.imageURL, r.appID, "MoreApps/" + r.appID,
                                              [this](const FileDownloader::ImageData& d) {
                                                  // A placeholder is stored like a picture, so an
                                                  // image that would not come still counts as an
                                                  // answer. With three records, done turns true as the
                                                  // third entry goes in.
                                                  pictures[d.key] = d;
                                                  if (pictures.size() == read->records.size())
                                                      done = true;
                                              }));
    }
    const platform::LogCapture* log = nullptr;
};

// The last two schemes need no "://", so they are matched as prefixes: "data:text/plain,x" goes to
// WebAddress::check() instead of being opened as a file, while "lists/apps.json" matches nothing
// and is read as a file.
bool isWebAddress(const std::string& a) {
    return a.find("://") != std::string::npos || a.rfind("javascript:", 0) == 0 ||
           a.rfind("data:", 0) == 0;
}

}  // namespace

int CatalogueTool::run(const std::vector<std::string>& args, const char* argv0, std::ostream& out,
                       std::ostream& err) {
    bool allowHttp = false;
    std::string target;
    // Arguments are taken in order, so the option may stand before or after the target, and --help
    // only wins if no bad argument comes before it.
    for (const std::string& a : args) {
        if (a == "--allow-http") {
            allowHttp = true;
        } else if (a == "--help" || a == "-h") {
            out << kUsage;
            return kShows;
        } else if (a.rfind("--", 0) == 0 || !target.empty() || a.empty()) {
            err << "wheelwise-catalogue: unexpected argument '"
                << platform::WebAddress::printable(a) << "'\n"
                << kUsage;
            return kBadArguments;
        } else {
            target = a;
        }
    }
    if (target.empty()) {
        err << kUsage;
        return kBadArguments;
    }

    // The game's own settings: time-outs, and the http rule (--allow-http on top).
    ParentalSettings settings;
    // If no content folder is found, or the project does not load, the default settings stay in
    // force and the run goes on.
    if (const std::string content = findContentDir(argv0); !content.empty()) {
        platform::ProjectSettings project;
        std::string error;
        if (project.load(content, error))
            settings = ParentalSettings::fromSection(project.section("parental"));
    }
    // Comes after the load because fromSection() replaces the whole object. The option can only
    // switch http on: without it, the project's own value stands.
    if (allowHttp) settings.allowHttp = true;
    ParentalSettings::set(settings);

    // Declared before the engine so that it is destroyed after it: the probe, a component in that
    // engine, holds a plain pointer to this log.
    platform::LogCapture log;
    platform::Engine engine;
    engine.addModule<platform::HttpSystem>(nullptr,
                                           std::string("wheelwise-catalogue/") + WHEELWISE_VERSION);
    CatalogueProbe* probe = engine.createObject("Catalogue").addComponent<CatalogueProbe>();
    probe->log = &log;

    if (isWebAddress(target)) {
        // Checked before any request, with the merged settings. The hint about --allow-http hangs
        // on the words "plain http" in the reason, so a new wording in WebAddress::check() would
        // drop it.
        if (std::string why = platform::WebAddress::check(target, settings.allowHttp);
            !why.empty()) {
            err << "wheelwise-catalogue: " << why
                << (why.find("plain http") != std::string::npos ? " (--allow-http fetches it)" : "")
                << ": " << platform::WebAddress::printable(target) << "\n";
            return kBadArguments;
        }
        out << "catalogue " << target << "\n";
        probe->fetch(target);
    } else {
        platform::BinaryFileRead file =
            platform::BinaryFile::read(target, FileDownloader::kMaxCatalogueBytes);
        // TooLarge is let through on purpose: the file is there, so it ends below as a failure
        // notice with code 1, not as a bad argument with code 2.
        if (file.status == platform::BinaryFileRead::Status::Missing ||
            file.status == platform::BinaryFileRead::Status::Failed) {
            err << "wheelwise-catalogue: cannot read " << target
                << (file.error.empty() ? "" : ": " + file.error) << "\n";
            return kBadArguments;
        }
        out << "catalogue " << target << "\n";
        std::string error;
        std::optional<nlohmann::json> doc;
        // An oversized file leaves doc empty just as a parse error does, so both leave through the
        // same notice.
        if (file.status == platform::BinaryFileRead::Status::TooLarge)
            error = "larger than " + std::to_string(FileDownloader::kMaxCatalogueBytes) + " bytes";
        else
            doc = FileDownloader::parseStrict(
                std::string_view(reinterpret_cast<const char*>(file.bytes.data()),
                                 file.bytes.size()),
                error);
        if (!doc) {
            out << "failure notice: " << error << "\n";
            return kFailureNotice;
        }
        probe->take(*doc);
    }

    // Frames as the game runs them, waiting on the network in between, until every answer
    // came (the time-outs bound it).
    auto last = std::chrono::steady_clock::now();
    while (!probe->done) {
        engine.module<platform::HttpSystem>()->client().wait(10);
        // The step is the measured time since the last frame, waiting included, so timed sequences
        // keep to the real clock.
        const auto now = std::chrono::steady_clock::now();
        engine.runFrame(std::chrono::duration<double>(now - last).count());
        last = now;
    }

    if (!probe->failure.empty()) {
        out << "failure notice: " << probe->failure << "\n";
        return kFailureNotice;
    }
    // Record by record, in the file's order.
    std::map<std::size_t, std::string> lines;
    for (const MoreAppsSkip& s : probe->read->skipped)
        lines[s.record] = "skip\trecord " + std::to_string(s.record) + "\t" + s.reason;
    for (const MoreAppsRecord& r : probe->read->records) {
        const FileDownloader::ImageData& d = probe->pictures[r.appID];
        lines[r.record] = "show\t" + r.appID + "\t" +
                          (d.placeholder ? "placeholder: " + d.problem
                                         : "picture " + std::to_string(d.width) + " x " +
                                               std::to_string(d.height));
    }
    for (const auto& [n, line] : lines) out << line << "\n";
    return kShows;
}

}  // namespace wheelwise
