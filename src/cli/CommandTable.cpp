// The one table of commands. To add a command: write <Name>Command.cpp with its
// declaration and its run function, return both from <Name>CommandEntry(),
// declare that below and add one row.

#include "cli/Command.h"
#include "cli/DecodeCommand.h"
#include "cli/DecodeInfoCommand.h"
#include "cli/DoctorCommand.h"
#include "cli/EncodeCommand.h"
#include "cli/PortsCommand.h"
#include "cli/RadioInfoCommand.h"
#include "cli/ReadCommand.h"
#include "cli/WriteCommand.h"

namespace mv::cli {

CommandEntry NewCommandEntry();
CommandEntry ShowCommandEntry();
#ifdef MV_HAVE_REPORT
CommandEntry PrintCommandEntry();
#endif
CommandEntry ExportCommandEntry();
CommandEntry ImportCommandEntry();
CommandEntry DiffCommandEntry();
CommandEntry FindCommandEntry();

const std::vector<CommandEntry>& CommandTable()
{
    static const std::vector<CommandEntry> table = {
        NewCommandEntry(),
        ShowCommandEntry(),
        EncodeCommandEntry(),
        DecodeCommandEntry(),
        DecodeInfoCommandEntry(),
        ReadCommandEntry(),
        WriteCommandEntry(),
        RadioInfoCommandEntry(),
        PortsCommandEntry(),
        DoctorCommandEntry(),
#ifdef MV_HAVE_REPORT
        PrintCommandEntry(),
#endif
        ExportCommandEntry(),
        ImportCommandEntry(),
        DiffCommandEntry(),
        FindCommandEntry(),
    };
    return table;
}

}  // namespace mv::cli
