// Any bytes read as the recovery copy that a crashed run left behind.
//
// Holds for every input:
// - a copy that is taken gives a document whose channel table is sound (the
//   grid shows it as it is), with its path and untitled flag;
// - that document written as a recovery copy again gives the same bytes, and
//   reads back as the same document.

#include <cstdint>
#include <string>

#include "FuzzDocuments.h"
#include "core/document/RecoveryCopy.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace mv;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<Document> doc = ReadRecoveryCopy(bytes);
    if (!doc) return 0;

    const std::string table = test::ChannelTableViolation(doc->Record);
    MV_FUZZ_CHECK(table.empty(), "live record: " + table);
    MV_FUZZ_CHECK(!doc->DocumentPath.empty(), "a copy without its path");
    MV_FUZZ_CHECK(RecoveryCopyBytes(*doc) == bytes, "the copy written again differs");
    const std::optional<Document> again = ReadRecoveryCopy(RecoveryCopyBytes(*doc));
    MV_FUZZ_CHECK(again && fuzz::Digest(again->Record) == fuzz::Digest(doc->Record) &&
                      fuzz::Digest(again->SavedSnapshot) == fuzz::Digest(doc->SavedSnapshot) &&
                      again->DocumentPath == doc->DocumentPath && again->IsUntitled == doc->IsUntitled,
                  "the copy reads back as another document");
    return 0;
}
