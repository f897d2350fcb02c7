/*
 * Collects results in the order they are added and writes them out twice over, as aligned text or
 * as JSON. Both printers take the statistics from a result's samples at the time of printing, so
 * samples may be added until then. A result with a skip reason shows that reason in place of its
 * times.
 */
#include "Report.h"

#include <cstdio>
#include <fstream>
#include <iomanip>
#include <thread>

#include <nlohmann/json.hpp>

namespace bench {

MachineLoad MachineLoad::now() {
    MachineLoad m;
    // May be 0 where the number of cores is unknown.
    m.cores = static_cast<int>(std::thread::hardware_concurrency());
    // The first three fields are the averages over 1, 5 and 15 minutes. Where the file cannot be
    // opened, the loads stay 0.
    std::ifstream in("/proc/loadavg");
    in >> m.load1 >> m.load5 >> m.load15;
    return m;
}

// The reference points into a vector, so it holds only until the next add; finish filling one
// result before starting another.
Result& Report::add(std::string name, std::string title) {
    Result& r = results_.emplace_back();
    r.name = std::move(name);
    r.title = std::move(title);
    return r;
}

void Report::printTable(std::ostream& out) const {
    out << "machine: " << before_.cores << " cores, load average " << before_.load1 << " / "
        << before_.load5 << " / " << before_.load15 << " at the start, " << after_.load1 << " / "
        << after_.load5 << " / " << after_.load15 << " at the end\n\n";
    // snprintf cuts a row to 255 characters. Titles, figures and notes go straight to the stream
    // and have no such limit.
    char line[256];
    std::snprintf(line, sizeof line, "%-34s %10s %10s %10s %10s %7s\n", "", "median ms", "min",
                  "p90", "max", "n");
    out << line;
    for (const Result& r : results_) {
        if (!r.skipped.empty()) {
            std::snprintf(line, sizeof line, "%-34s skipped: %s\n", r.name.c_str(),
                          r.skipped.c_str());
            out << line;
            continue;
        }
        std::snprintf(line, sizeof line, "%-34s %10.4f %10.4f %10.4f %10.4f %7zu\n", r.name.c_str(),
                      r.samples.median(), r.samples.min(), r.samples.quantile(0.9), r.samples.max(),
                      r.samples.count());
        out << line;
        out << "    " << r.title << "\n";
        for (const auto& [k, v] : r.figures) out << "    " << k << " = " << v << "\n";
        for (const auto& [k, v] : r.notes) out << "    " << k << ": " << v << "\n";
    }
}

void Report::printJson(std::ostream& out) const {
    using nlohmann::json;
    auto load = [](const MachineLoad& m) {
        return json{
            {"cores", m.cores}, {"load1", m.load1}, {"load5", m.load5}, {"load15", m.load15}};
    };
    json doc;
    doc["machine"] = {{"start", load(before_)}, {"end", load(after_)}};
    json list = json::array();
    for (const Result& r : results_) {
        json j{{"name", r.name}, {"title", r.title}};
        if (!r.skipped.empty()) {
            j["skipped"] = r.skipped;
        } else {
            // Written unrounded, while the table shows four decimals.
            j["median_ms"] = r.samples.median();
            j["min_ms"] = r.samples.min();
            j["p90_ms"] = r.samples.quantile(0.9);
            j["max_ms"] = r.samples.max();
            j["samples"] = r.samples.count();
        }
        // The "figures" and "notes" keys appear only when there is an entry. If a name repeats,
        // the last value wins here, whereas the table prints both.
        for (const auto& [k, v] : r.figures) j["figures"][k] = v;
        for (const auto& [k, v] : r.notes) j["notes"][k] = v;
        list.push_back(std::move(j));
    }
    doc["results"] = std::move(list);
    out << std::setw(2) << doc << "\n";
}

}  // namespace bench
