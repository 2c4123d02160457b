#include "cli/InfoListing.h"

#include "core/text/InfoTexts.h"

namespace mv::cli {

namespace {

constexpr const char* HexDigits = "0123456789abcdef";

// Text from the radio may hold control characters (the service reason holds
// line breaks): show them as escapes so they cannot drive the terminal.
std::string Printable(const std::string& s)
{
    std::string out;
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else if (c == '\\') out += "\\\\";
        else if (u < 0x20 || u == 0x7F) out += std::string("\\x") + HexDigits[u >> 4] + HexDigits[u & 0x0F];
        else out.push_back(c);
    }
    return out;
}

std::string JsonString(const std::string& s)
{
    std::string out = "\"";
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"') out += "\\\"";
        else if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (u < 0x20 || u == 0x7F) out += std::string("\\u00") + HexDigits[u >> 4] + HexDigits[u & 0x0F];
        else out.push_back(c);
    }
    return out + "\"";
}

}  // namespace

void PrintRadioInfo(const EmbeddedInfo& info, const std::string& bandText, bool json, std::ostream& out)
{
    if (json) {
        out << "{";
        const char* separator = "";
        for (InfoField field : InfoFieldOrder) {
            out << separator << JsonString(InfoFieldName(field)) << ": "
                << JsonString(ShownInfoValue(info, field, bandText));
            // The separator is empty before the first pair, so no comma leads or trails.
            separator = ", ";
        }
        out << "}\n";
        return;
    }
    for (InfoField field : InfoFieldOrder)
        out << texts::InfoCaption(texts::InfoFieldCaption(field), 1) << ": "
            << Printable(ShownInfoValue(info, field, bandText)) << "\n";
}

}  // namespace mv::cli
