// mv8273-sim: an MV-8273 radio on a pseudo-terminal, for trying and testing the
// programming tool without a radio.

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "sim/SimImage.h"
#include "sim/SimOptions.h"
#include "sim/SimPty.h"
#include "sim/SimRadio.h"
#include "sim/SimServer.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void OnSignal(int) { stopRequested = 1; }

}  // namespace

int main(int argc, char** argv)
{
    using namespace mv::sim;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "--version") {
        std::cout << "mv8273-sim " << MV_VERSION_STRING << "\n";
        return 0;
    }
    std::string error;
    const auto options = ParseSimOptions(args, error);
    if (!options) {
        std::cerr << "mv8273-sim: " << error << "\nTry 'mv8273-sim --help'.\n";
        return 2;
    }
    if (options->Help) {
        std::cout << SimHelpText()
                  << "  --version             show the program's version\n\n"
                     "Exit status: 0 stopped (and the memory file saved), 1 the memory file could\n"
                     "not be saved or the port failed, 2 wrong options, an unreadable memory file\n"
                     "or no pseudo-terminal.\n";
        return 0;
    }

    mv::RadioImage memory = options->DemoSetUp ? DemoMemory() : BlankMemory();
    if (!options->ImagePath.empty() && !LoadMemory(options->ImagePath, memory, error)) {
        std::cerr << "mv8273-sim: " << error << "\n";
        return 2;
    }
    SimRadio radio(options->Radio, memory);
    SimPty pty;
    if (!pty.Open(options->LinkPath, error)) {
        std::cerr << "mv8273-sim: " << error << "\n";
        return 2;
    }

    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    std::cout << pty.Path() << std::endl;
    SimServer server(*options, radio, pty, std::cerr);
    const int code = server.Run(stopRequested);
    if (options->ReportTurnaround) server.ReportTurnaround();
    pty.Close();
    const bool saved = server.Save();
    return code != 0 ? code : (saved ? 0 : 1);
}
