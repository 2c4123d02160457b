// Any bytes, of any length, opened as a data file through the code of File > Open.
//
// Holds for every input:
// - a refused file leaves the whole document as it was and says exactly one thing;
// - an accepted file is exactly one record long, says nothing, and gives a
//   document whose channel table is sound (counts 0..60, ChNo 1..60, no ChNo
//   twice in a group) and that counts as unmodified;
// - saving it keeps every byte of the file except the tag and the model fields
//   that a save always writes, and save -> open -> save gives identical bytes.

#include <cstdint>
#include <cstring>

#include "FuzzDocuments.h"
#include "support/DocumentInvariants.h"

namespace {

using namespace mv;

using fuzz::Bytes;
using fuzz::Open;
using fuzz::SaveTo;
using fuzz::StartDocument;

bool SameDocument(const Document& a, const Document& b)
{
    return Bytes(a.Record) == Bytes(b.Record) && Bytes(a.SavedSnapshot) == Bytes(b.SavedSnapshot) &&
           a.DocumentPath == b.DocumentPath && a.IsUntitled == b.IsUntitled && a.ModelCode == b.ModelCode &&
           a.ModelName == b.ModelName && a.BandText == b.BandText && a.BandLowerLimit == b.BandLowerLimit &&
           a.BandUpperLimit == b.BandUpperLimit && a.DataVersion == b.DataVersion;
}

// File offsets that a save writes from the document state whatever the file
// held: the tag, RadioModel, ModelType, BandIndex and RadioModel2.
bool WrittenBySave(std::size_t offset)
{
    return offset < 4 || (offset >= 18018 && offset < 18028) || (offset >= 18041 && offset < 18047);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string input = fuzz::ScratchFile("input.dat");
    static const std::string saved = fuzz::ScratchFile("saved.dat");
    static const std::string again = fuzz::ScratchFile("again.dat");
    fuzz::WriteWholeFile(input, data, size);

    Document doc = StartDocument();
    fuzz::QuietPrompt prompt;
    if (!Open(doc, input, prompt)) {
        MV_FUZZ_CHECK(SameDocument(doc, StartDocument()), "a refused file changed the document");
        MV_FUZZ_CHECK(fuzz::Shown(prompt) == 1, "messages: " + std::to_string(fuzz::Shown(prompt)));
        return 0;
    }

    MV_FUZZ_CHECK(size == RecordFileSize, "accepted a file of " + std::to_string(size) + " bytes");
    MV_FUZZ_CHECK(fuzz::Shown(prompt) == 0, fuzz::LastShown(prompt));
    MV_FUZZ_CHECK(!doc.IsUntitled && doc.DocumentPath == input, doc.DocumentPath);
    const std::string broken = test::ChannelTableViolation(doc.Record);
    MV_FUZZ_CHECK(broken.empty(), broken);
    MV_FUZZ_CHECK(!IsDocumentModified(doc), "modified right after opening");
    MV_FUZZ_CHECK(doc.BandLowerLimit < doc.BandUpperLimit, doc.BandText);

    const std::string first = SaveTo(doc, saved);
    MV_FUZZ_CHECK(first.size() == RecordFileSize, "saved " + std::to_string(first.size()) + " bytes");
    MV_FUZZ_CHECK(std::memcmp(first.data(), "V700", 4) == 0, first.substr(0, 4));
    for (std::size_t i = 0; i < size; ++i)
        if (!WrittenBySave(i))
            MV_FUZZ_CHECK(static_cast<std::uint8_t>(first[i]) == data[i], "save changed byte " + std::to_string(i));
    MV_FUZZ_CHECK(!IsDocumentModified(doc), "modified right after saving");

    Document reopened = StartDocument();
    fuzz::QuietPrompt reopenPrompt;
    MV_FUZZ_CHECK(Open(reopened, saved, reopenPrompt), fuzz::LastShown(reopenPrompt));
    const std::string second = SaveTo(reopened, again);
    MV_FUZZ_CHECK(first == second, "save -> open -> save changed the bytes");
    return 0;
}
