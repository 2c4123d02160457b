// mv8273-cli: the command-line tool (commands in CommandTable.cpp).

#include <iostream>

#include "cli/CliEnvironment.h"
#include "cli/Command.h"

int main(int argc, char** argv)
{
    const mv::cli::Args args(argv + 1, argv + argc);
    return mv::cli::RunCli(args, mv::cli::DiscoverEnvironment(), std::cin, std::cout, std::cerr);
}
