// The one table of commands. To add a command: write <Name>Command.cpp with a
// Command subclass and a Make<Name>Command factory, declare the factory below
// and add one row. A command written as a function run(args, out, err) is
// registered through MakeFunctionCommand.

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

std::unique_ptr<Command> MakeNewCommand(const Environment& env);
std::unique_ptr<Command> MakeShowCommand(const Environment& env);
#ifdef MV_HAVE_REPORT
std::unique_ptr<Command> MakePrintCommand(const Environment& env);
#endif
std::unique_ptr<Command> MakeExportCommand(const Environment& env);
std::unique_ptr<Command> MakeImportCommand(const Environment& env);
std::unique_ptr<Command> MakeDiffCommand(const Environment& env);

const std::vector<CommandEntry>& CommandTable()
{
    static const std::vector<CommandEntry> table = {
        {"new", "new [--band 0|1] -o FILE.dat", "write a new document with its defaults",
         "  --band 0   28.000000 - 29.700000 MHz (default)\n"
         "  --band 1   24.715000 - 30.105000 MHz\n"
         "  -o FILE    the data file to write (replaced if it exists)\n"
         "The installation's new-document template of the band is included when there is one.\n",
         &MakeNewCommand},
        {"show", "show FILE.dat [--json]", "print a data file",
         "Opens the file as File > Open does (version tag, compatibility and length checks)\n"
         "and prints the document: channels by group A..F in display form.\n"
         "  --json     one JSON object whose keys are the record's member names, in file order.\n"
         "             Text members are given exactly as stored, all N characters with their\n"
         "             padding; NUL is \\u0000 and every byte 0x80..0xFF is \\u00XX (its Latin-1\n"
         "             value, not the code page's character). ChannelTable holds six arrays,\n"
         "             records 1..ChannelCount of each group in record order.\n",
         &MakeShowCommand},
        {"encode", "encode FILE.dat -o IMAGE.bin [--ident HEX] [--codepage NAME]",
         "the radio image a write job would send for a data file", nullptr, &MakeFunctionCommand<&RunEncode>},
        {"decode", "decode IMAGE.bin -o FILE.dat [--codepage NAME]",
         "the data file a read job would leave for a radio image", nullptr, &MakeDecodeCommand},
        {"decode-info", "decode-info IMAGE.bin [--json] [--codepage NAME]",
         "the radio's production and dealer information in a radio image", nullptr,
         &MakeFunctionCommand<&RunDecodeInfo>},
        {"read", "read --port PORT -o FILE.dat [--image RAW.bin] [--retry N] [--no-backup] [--quiet]",
         "read the radio into a data file (and a backup)",
         nullptr, &MakeReadCommand},
        {"write", "write --port PORT FILE [--compare [--yes]] [--verify] [--retry N] [--quiet]",
         "write a data file or a backup image into the radio", nullptr,
         &MakeWriteCommand},
        {"radio-info", "radio-info --port PORT [--json] [--retry N]",
         "read and print the radio's production and dealer information", nullptr, &MakeRadioInfoCommand},
        {"ports", "ports", "list the serial ports", nullptr, &MakePortsCommand},
        {"doctor", "doctor [--port PORT] [--trace FILE]", "check a serial port and the radio on it", nullptr,
         &MakeDoctorCommand},
#ifdef MV_HAVE_REPORT
        {"print", "print FILE.dat --pdf OUT.pdf [--groups A,B,...] [--lang en|zh]",
         "write the printed report of a data file as PDF",
         "Draws the report the desktop program prints, without a display: the title block,\n"
         "the picture of the channels on the band, one table per group, the optional features,\n"
         "the local information and the two message lines.\n"
         "  --pdf FILE       the PDF to write (replaced if it exists)\n"
         "  --groups A,B,..  the groups to print (default: all six)\n"
         "  --lang en|zh     the report's language (default: the settings file's language)\n",
         &MakePrintCommand},
#endif
        {"export", "export FILE.dat [--format csv|chirp|json] [--group A..F] [-o OUT]",
         "write the channels (or the whole document) as CSV or JSON",
         "  --format csv    the program's own columns, one row per channel in use (default)\n"
         "  --format chirp  the CHIRP CSV columns, one group (--group, else the selected group)\n"
         "  --format json   the whole document, readable, raw members where a text loses information\n"
         "  --group X       only group X (A..F)\n"
         "  -o OUT          the file to write (standard output by default)\n",
         &MakeExportCommand},
        {"import", "import IN [--format csv|chirp|json] [--into BASE.dat] [--group A..F] [--append] -o OUT.dat",
         "read channels (or a whole document) from CSV or JSON into a data file",
         "The format is told from the header when --format is not given; IN may be - (standard input).\n"
         "  --into BASE     start from this data file (default: a new document)\n"
         "  --group X       every row goes to group X (A..F); a CHIRP file goes to the selected group otherwise\n"
         "  --append        add the rows after the group's highest channel instead of replacing its channels\n"
         "Malformed input: every problem with its line and column on standard error, exit 1, nothing written.\n"
         "Rows this radio cannot hold are listed on standard error and skipped; the rest is imported.\n",
         &MakeImportCommand},
        {"diff", "diff A B [--json]", "list what differs between two data files or radio images",
         "A and B are data files or 8192-byte radio images. Exit 0 when they hold the same data,\n"
         "1 when they differ, 2 on trouble. With a radio image only what the radio holds is compared.\n"
         "  --json     the changes as a JSON array\n",
         &MakeDiffCommand},
    };
    return table;
}

}  // namespace mv::cli
