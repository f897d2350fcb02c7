// The wheelwise-save command: "show FILE" prints a save file's values as JSON, exactly as
// stored (the game's own limits on load are not applied); "write FILE" stores the values
// of such JSON read from standard input. Bad input gets one error line and exit code 2,
// and never a written file; a file that cannot be written exits with 1.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace wheelwise {

class SaveTool {
public:
    static constexpr int kOk = 0;
    static constexpr int kCannotWrite = 1;
    static constexpr int kBadInput = 2;

    // args: the arguments after the program name.
    static int run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err);

private:
    static int show(const std::string& file, std::ostream& out, std::ostream& err);
    static int write(const std::string& file, std::istream& in, std::ostream& err);
};

}  // namespace wheelwise
