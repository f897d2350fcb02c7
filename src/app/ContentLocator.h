// Finds the game's content folder: beside the executable (a build or a copied folder), in the
// installed data folder, or in the source tree the program was built from.
#pragma once

#include <string>

namespace wheelwise {

// The first folder holding project.json, or "" when none does.
[[nodiscard]] std::string findContentDir(const std::string& executablePath);

}  // namespace wheelwise
