#pragma once
// The comparison before a write and the check after it. Both speak of channels,
// features and message lines; the check also names by address every sent byte
// that differs where no field explains it, so nothing that differs passes.

#include <cstddef>
#include <cstdint>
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

// A byte the radio holds otherwise than it was written, where no field listed
// in the report explains it.
struct ByteDifference {
    std::size_t Address = 0;
    std::uint8_t Written = 0;
    std::uint8_t Held = 0;
};

struct VerifyReport {
    // The fields that differ: Old is what was written, New what the radio holds.
    std::vector<DocumentChange> Changes;
    // Every other differing byte (spare bytes, slots of absent channels, bits of
    // no channel), by address.
    std::vector<ByteDifference> OtherBytes;
    // Every byte that was sent and reads back otherwise.
    std::size_t DifferingBytes = 0;
    bool Passed() const { return DifferingBytes == 0; }
    std::size_t Differences() const { return Changes.size() + OtherBytes.size(); }
};

// Compares every byte the write sent (16..7647) with what was read back; the
// differences are told by field where a field lives, else by address.
VerifyReport VerifyWrite(const RadioImage& written, const RadioImage& readBack, int band, const CodePage& codes);

// The report as the user reads it: that the radio holds what was written, or the
// failure with one line a difference ("A 1 RX Frequency: written 28.400000, the
// radio holds 29.400000") and then what to do (advice: a RestoreAdviceText).
std::string VerifyMessage(const VerifyReport& report, int languageIndex, const std::string& advice = {});
// "Nothing differs: ..." or "N differences between the radio and the document:".
std::string CompareHeading(std::size_t differences, int languageIndex);
// One line of the comparison before a write: "A 2 RX Frequency: 28.125000 -> 28.135000"
// (the radio's value, then the document's).
std::string CompareLine(const DocumentChange& change, int languageIndex);
// Where a change lies: "A 12 RX Frequency", "Scan Mode", "Message Line 1".
std::string ChangePlace(const DocumentChange& change);

// "0x04D2 (1234)"
std::string AddressText(std::size_t address);

}  // namespace mv
