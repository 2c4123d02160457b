// Band and model texts of the document.

#include <string>
#include <string_view>

#include "core/document/DocumentOps.h"
#include "core/base/Trim.h"

namespace mv {

// Every index but 1 gives the band 0 text, so an unknown index falls back to band 0.
std::string BandTextFromIndex(int index) { return index == 1 ? Band1Text : Band0Text; }

int BandIndexFromText(std::string_view bandText) { return bandText == Band1Text ? 1 : 0; }

int ModelTypeFromCode(std::string_view modelCode)
{
    // The code is trimmed first, so padded codes still match; any other code, empty included,
    // gives 248.
    const std::string_view code = Trim(modelCode);
    if (code == "514") return 249;
    if (code == "6071") return 252;
    return 248;
}

}  // namespace mv
