#pragma once
// The comparison before a write and the check after it: both look at what the
// radio holds through the document diff, so they speak of channels, features
// and message lines rather than addresses.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/document/Document.h"
#include "core/exchange/DocumentDiff.h"
#include "core/radio/RadioImage.h"

namespace mv {

class CodePage;

// The document an image decodes to (band: the identification's band byte).
Document ImageAsDocument(const RadioImage& image, int band, const CodePage& codes);
// The image a write of the document sends.
RadioImage WriteImageOf(const Document& doc, const CodePage& codes);

// What a write of toWrite would change in a radio that holds radio.
std::vector<DocumentChange> CompareBeforeWrite(const RadioImage& radio, const RadioImage& toWrite, int band,
                                               const CodePage& codes);

struct VerifyReport {
    std::vector<DocumentChange> Changes;  // written -> read back; any of them fails the check
    std::optional<std::size_t> FirstDifference;  // the first written address whose byte differs
    // Differing bytes where no field lives (spare bytes, slots of absent channels):
    // listed, but a radio may normalise them.
    std::vector<std::size_t> HarmlessDifferences;
    bool Passed() const { return Changes.empty(); }
};

// Compares the written part (16..7647) of what was sent with what was read back.
VerifyReport VerifyWrite(const RadioImage& written, const RadioImage& readBack, int band, const CodePage& codes);

// The report as the user reads it: the failure with the fields and the first
// differing address, or that the radio holds what was written.
std::string VerifyMessage(const VerifyReport& report, int languageIndex);
// "Nothing differs: ..." or "N differences between the radio and the document:".
std::string CompareHeading(std::size_t differences, int languageIndex);

// "0x04D2 (1234)"
std::string AddressText(std::size_t address);

}  // namespace mv
