/*
 * Assembles the plain-text diagnostic report from inputs gathered elsewhere and picks a
 * distribution name out of os-release text. FormatDiagnosticReport writes a localized title and
 * then six sections in fixed order. Section opens each one with a heading chosen by the Part
 * value. Empty inputs are replaced by placeholder words, so every line of the report is always
 * present.
 */
#include "core/diag/DiagnosticReport.h"

#include <charconv>

#include "core/diag/TraceFormat.h"
#include "core/text/DoctorTexts.h"

namespace mv {

namespace {

// Any int fits in the 16-byte buffer, so r.ptr marks the end of the digits.
std::string Decimal(int value)
{
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string OrUnknown(const std::string& text) { return text.empty() ? std::string("(unknown)") : text; }

enum class Part { Program, System, PortSettings, SerialPorts, PortDoctor, LastTrace };

void Section(std::string& out, Part part, int lang)
{
    out += "\n== ";
    // The Part value indexes the heading table, so the enum order must match the order of
    // ReportDiagSections.
    out += texts::ReportDiagSections[static_cast<std::size_t>(part)].In(lang);
    out += " ==\n";
}

std::string WithNewline(std::string text)
{
    // Makes sure the next section heading starts on a line of its own; empty text stays empty.
    if (!text.empty() && text.back() != '\n') text.push_back('\n');
    return text;
}

std::string Unquoted(std::string value)
{
    // Strips one matching pair of single or double quotes, so "\"Debian\"" becomes Debian; a lone
    // quote or a mismatched pair is kept.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value;
}

}  // namespace

std::string FormatDiagnosticReport(const DiagnosticReportInputs& in)
{
    const int lang = in.LanguageIndex;
    std::string out = texts::ReportDiagTitle.In(lang) + "\n";
    Section(out, Part::Program, lang);
    out += "version: " + OrUnknown(in.ProgramVersion) + "\n";
    out += "document: model " + OrUnknown(in.Model) + ", band " + OrUnknown(in.Band) + "\n";
    Section(out, Part::System, lang);
    out += "distribution: " + OrUnknown(in.Distribution) + "\n";
    out += "kernel: " + OrUnknown(in.Kernel) + "\n";
    out += "Qt: " + OrUnknown(in.QtVersion) + "\n";
    Section(out, Part::PortSettings, lang);
    out += "settings file: " + OrUnknown(in.SettingsFile) + "\n";
    out += "port: " + (in.PortName.empty() ? std::string("(none chosen)") : in.PortName) + "\n";
    // The numeric mode is followed by its name, e.g. 2 (RTS/CTS).
    out += "handshaking: " + Decimal(in.HandshakeMode) + " (" + std::string(HandshakeName(in.HandshakeMode)) + ")\n";
    out += "stop bits: " + Decimal(in.StopBits) + "\n";
    if (!in.ExtraPorts.empty()) out += "extra ports: " + in.ExtraPorts + "\n";
    Section(out, Part::SerialPorts, lang);
    if (in.PortLines.empty()) out += "(none found)\n";
    for (const auto& line : in.PortLines) out += line + "\n";
    Section(out, Part::PortDoctor, lang);
    out += in.DoctorText.empty() ? std::string("(not run)\n") : WithNewline(in.DoctorText);
    Section(out, Part::LastTrace, lang);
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
        // rfind at position 0 tests for a prefix. A line starting with PRETTY_NAME= never starts
        // with NAME=, so the two keys don't collide. A later duplicate of a key overwrites an
        // earlier one.
        if (line.rfind("PRETTY_NAME=", 0) == 0) pretty = Unquoted(line.substr(12));
        else if (line.rfind("NAME=", 0) == 0) name = Unquoted(line.substr(5));
        // Steps past the newline. On the last line end equals size, which ends the loop.
        start = end + 1;
    }
    // PRETTY_NAME wins whenever it is present, wherever it appears in the text.
    return pretty.empty() ? name : pretty;
}

}  // namespace mv
