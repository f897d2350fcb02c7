/*
 * Passes the arguments after the program name and the standard streams to SaveTool.
 */
#include <iostream>
#include <string>
#include <vector>

#include "SaveTool.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return wheelwise::SaveTool::run(args, std::cin, std::cout, std::cerr);
}
