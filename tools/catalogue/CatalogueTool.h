// The wheelwise-catalogue command, for whoever keeps the maker's catalogue of apps:
//
//   wheelwise-catalogue [--allow-http] ADDRESS|FILE
//
// fetches the catalogue at ADDRESS (or reads FILE) and its pictures with the game's own code,
// limits and time-outs (FileDownloader, MoreAppsCatalogue, the "parental" settings of the
// game's project.json), and prints what the more-apps panel would do, record by record:
//
//   show<TAB>APPID<TAB>picture W x H            an entry, in the panel's order
//   show<TAB>APPID<TAB>placeholder: REASON      an entry whose picture would not come
//   skip<TAB>record N<TAB>REASON                a record the panel leaves out
//   failure notice: REASON                      the panel would show its failure notice
//
// Exit code 0 when the panel would show entries, 1 when it would show its failure notice, 2 on
// bad arguments (an address other than https, or http without --allow-http, a missing file).
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace wheelwise {

class CatalogueTool {
public:
    static constexpr int kShows = 0;
    static constexpr int kFailureNotice = 1;
    static constexpr int kBadArguments = 2;

    static int run(const std::vector<std::string>& args, const char* argv0, std::ostream& out,
                   std::ostream& err);
};

}  // namespace wheelwise
