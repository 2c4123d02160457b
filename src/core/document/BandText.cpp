// Band and model texts of the document.

#include <string>
#include <string_view>

#include "document/DocumentOps.h"
#include "text/NumberText.h"

namespace mv {

std::string BandTextFromIndex(int index) { return index == 1 ? Band1Text : Band0Text; }

int BandIndexFromText(std::string_view bandText) { return bandText == Band1Text ? 1 : 0; }

int ModelTypeFromCode(std::string_view modelCode)
{
    const std::string_view code = TrimSpaces(modelCode);
    if (code == "514") return 249;
    if (code == "6071") return 252;
    return 248;
}

void SetBandLimits(Document& doc)
{
    constexpr double FallbackLower = 100.0;
    constexpr double FallbackUpper = 500.0;
    const std::string_view text = doc.BandText;
    const std::size_t dash = text.find(" - ");
    if (dash == std::string_view::npos) {
        doc.BandLowerLimit = FallbackLower;
        doc.BandUpperLimit = FallbackUpper;
        return;
    }
    // Without " MHz" the upper limit runs to the end of the text rather than
    // producing a negative length.
    const std::size_t unit = text.find(" MHz", dash);
    const std::size_t upperStart = dash + 3;
    const std::size_t upperEnd = unit == std::string_view::npos ? text.size() : unit;
    const std::string_view lower = text.substr(0, dash);
    const std::string_view upper =
        upperEnd > upperStart ? text.substr(upperStart, upperEnd - upperStart) : std::string_view{};
    doc.BandLowerLimit = ParseDecimal(lower).value_or(FallbackLower);
    doc.BandUpperLimit = ParseDecimal(upper).value_or(FallbackUpper);
}

}  // namespace mv
