// mv8273-cli: the command-line tool (commands in CommandTable.cpp).

#include <iostream>

#include "cli/CliEnvironment.h"
#include "cli/Command.h"
#include "cli/StandardOutput.h"

int main(int argc, char** argv)
{
    const mv::cli::Args args(argv + 1, argv + argc);
    // Everything the commands print goes through this one stream, checked after the command.
    mv::cli::StandardOutputBuffer standardOutput;
    std::ostream out(&standardOutput);
    return mv::cli::RunCli(args, mv::cli::DiscoverEnvironment(), std::cin, out, std::cerr);
}
