/*
 * Hands the arguments after the program's name to CatalogueTool::run() and returns its exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "CatalogueTool.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return wheelwise::CatalogueTool::run(args, argv[0], std::cout, std::cerr);
}
