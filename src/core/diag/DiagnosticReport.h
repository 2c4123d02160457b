#pragma once
// The diagnostic report: one text file to attach to a bug report. It holds the
// program and the system, the port settings, the ports, the doctor's results and
// the last serial trace; of the user's data only the model and the band.

#include <string>
#include <vector>

namespace mv {

struct DiagnosticReportInputs {
    std::string ProgramVersion;  // "7.0.1"
    std::string Distribution;    // "Debian GNU/Linux 12 (bookworm)"
    std::string Kernel;
    std::string QtVersion;
    std::string SettingsFile;
    std::string PortName;
    int HandshakeMode = 0;
    int StopBits = 1;
    std::string ExtraPorts;
    std::vector<std::string> PortLines;  // one line per port
    std::string DoctorText;              // the doctor's checks as it printed them
    std::string TraceText;               // the last job's trace; empty when no job ran
    std::string Model;
    std::string Band;
    int LanguageIndex = 1;  // of the title and the section headings
};

std::string FormatDiagnosticReport(const DiagnosticReportInputs& in);

// PRETTY_NAME of an os-release file's text; NAME when it has none; empty otherwise.
std::string DistributionFromOsRelease(const std::string& osRelease);

}  // namespace mv
