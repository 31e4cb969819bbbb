// zk-tables: check, compile and dump the data tables (./zk tables --help).
#include "ZKTagTool.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    return ZKTagTool::Run(args, std::cout, std::cerr);
}
