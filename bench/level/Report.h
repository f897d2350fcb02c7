// What one run of the level benchmark measured, printed as a table for people or as JSON
// for scripts (--json). Each result is a name, a median and its spread in milliseconds, and
// named extra figures (objects, triangles, ratios ...).
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Samples.h"

namespace bench {

struct Result {
    std::string name;   // stable key for scripts: "level1_frame_nodraw", ...
    std::string title;  // what it is, for people
    Samples samples;    // milliseconds
    std::vector<std::pair<std::string, double>> figures;
    std::vector<std::pair<std::string, std::string>> notes;  // text facts ("renderer": "opengl")
    std::string skipped;                                     // why it was not measured, or ""
};

// How busy the machine was: load averages from /proc/loadavg and the number of cores.
struct MachineLoad {
    int cores = 0;
    double load1 = 0, load5 = 0, load15 = 0;
    [[nodiscard]] static MachineLoad now();
};

class Report {
public:
    Result& add(std::string name, std::string title);
    void setLoad(MachineLoad before, MachineLoad after) {
        before_ = before;
        after_ = after;
    }
    void printTable(std::ostream& out) const;
    void printJson(std::ostream& out) const;

private:
    std::vector<Result> results_;
    MachineLoad before_, after_;
};

}  // namespace bench
