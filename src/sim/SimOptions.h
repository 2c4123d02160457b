#pragma once
// Command line of mv8273-sim.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "sim/SimRadio.h"

namespace mv::sim {

struct SimOptions {
    SimConfig Radio;
    std::string LinkPath;   // --link: a symbolic link to the pseudo-terminal
    std::string ImagePath;  // --image: the 8192-byte memory, loaded and saved
    bool Pace = false;      // real line speed, 9600 baud 8N1
    bool DemoSetUp = false; // --demo-setup: a missing memory file starts as the demonstration set-up
    int DelayMs = 0;        // before every reply
    int VanishAfter = 0;    // frames; 0 = never
    std::set<int> GarbageBefore;  // frame numbers whose reply gets garbage in front
    bool SplitReplies = false;
    bool Verbose = false;
    bool ReportTurnaround = false;  // the tool's gaps between our reply and its next frame, on exit
    bool Help = false;
};

// Parses argv (without the program name). On a mistake returns nullopt and sets error.
std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error);

std::string SimHelpText();

}  // namespace mv::sim
