#include "core/diag/DiagnosticReport.h"

#include <charconv>

#include "core/diag/TraceFormat.h"

namespace mv {

namespace {

std::string Decimal(int value)
{
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string OrUnknown(const std::string& text) { return text.empty() ? std::string("(unknown)") : text; }

void Section(std::string& out, const char* title)
{
    out += "\n== ";
    out += title;
    out += " ==\n";
}

std::string WithNewline(std::string text)
{
    if (!text.empty() && text.back() != '\n') text.push_back('\n');
    return text;
}

std::string Unquoted(std::string value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value;
}

}  // namespace

std::string FormatDiagnosticReport(const DiagnosticReportInputs& in)
{
    std::string out = "MV-8273 programming software: diagnostic report\n";
    Section(out, "Program");
    out += "version: " + OrUnknown(in.ProgramVersion) + "\n";
    out += "document: model " + OrUnknown(in.Model) + ", band " + OrUnknown(in.Band) + "\n";
    Section(out, "System");
    out += "distribution: " + OrUnknown(in.Distribution) + "\n";
    out += "kernel: " + OrUnknown(in.Kernel) + "\n";
    out += "Qt: " + OrUnknown(in.QtVersion) + "\n";
    Section(out, "Port settings");
    out += "settings file: " + OrUnknown(in.SettingsFile) + "\n";
    out += "port: " + (in.PortName.empty() ? std::string("(none chosen)") : in.PortName) + "\n";
    out += "handshaking: " + Decimal(in.HandshakeMode) + " (" + std::string(HandshakeName(in.HandshakeMode)) + ")\n";
    out += "stop bits: " + Decimal(in.StopBits) + "\n";
    if (!in.ExtraPorts.empty()) out += "extra ports: " + in.ExtraPorts + "\n";
    Section(out, "Serial ports");
    if (in.PortLines.empty()) out += "(none found)\n";
    for (const auto& line : in.PortLines) out += line + "\n";
    Section(out, "Port doctor");
    out += in.DoctorText.empty() ? std::string("(not run)\n") : WithNewline(in.DoctorText);
    Section(out, "Last serial trace");
    out += in.TraceText.empty() ? std::string("(no job has run since the program started)\n")
                                : WithNewline(in.TraceText);
    return out;
}

std::string DistributionFromOsRelease(const std::string& osRelease)
{
    std::string pretty;
    std::string name;
    std::size_t start = 0;
    while (start < osRelease.size()) {
        std::size_t end = osRelease.find('\n', start);
        if (end == std::string::npos) end = osRelease.size();
        const std::string line = osRelease.substr(start, end - start);
        if (line.rfind("PRETTY_NAME=", 0) == 0) pretty = Unquoted(line.substr(12));
        else if (line.rfind("NAME=", 0) == 0) name = Unquoted(line.substr(5));
        start = end + 1;
    }
    return pretty.empty() ? name : pretty;
}

}  // namespace mv
