/*
 * Checks that RecoveryCopyBytes and ReadRecoveryCopy carry a modified document through a byte
 * string: both its record and its saved snapshot, plus path, untitled flag and band text.
 * ReadRecoveryCopy must give nothing for empty, cut, lengthened, retagged or out-of-range input.
 */
#include <gtest/gtest.h>

#include "core/document/DocumentOps.h"
#include "core/document/RecoveryCopy.h"

namespace mv {
namespace {

Document Edited()
{
    Document doc;
    doc.BandText = Band1Text;
    ResetDocument(doc, {}, "20240101");
    doc.DocumentPath = "/home/u/radio 1.dat";
    doc.IsUntitled = false;
    // Editing after ResetDocument makes Record differ from SavedSnapshot, so the restored copy
    // must still count as modified.
    doc.Record.Record(0, 1).EncCtcss = 9;
    return doc;
}

TEST(RecoveryCopy, RoundTripsTheModifiedDocumentAndItsTitle)
{
    const Document doc = Edited();
    const auto back = ReadRecoveryCopy(RecoveryCopyBytes(doc));
    ASSERT_TRUE(back);
    EXPECT_EQ(SerializeRecord(back->Record), SerializeRecord(doc.Record));
    EXPECT_EQ(SerializeRecord(back->SavedSnapshot), SerializeRecord(doc.SavedSnapshot));
    EXPECT_EQ(back->DocumentPath, doc.DocumentPath);
    EXPECT_FALSE(back->IsUntitled);
    EXPECT_EQ(back->BandText, Band1Text);
    EXPECT_TRUE(IsDocumentModified(*back));
}

TEST(RecoveryCopy, DamagedCopiesAreRefused)
{
    const std::string good = RecoveryCopyBytes(Edited());
    std::string badCount = good;
    // ChannelCount of group 0 (after the tag, the path and the flag) set far outside its table.
    const std::size_t recordStart = good.size() - 2 * RecordFileSize;
    badCount[recordStart + 6] = 0x7f;
    const std::string cases[] = {
        "",
        good.substr(0, good.size() - 1),
        good + "x",
        "MV8273 recovery 2" + good.substr(17),
        badCount,
    };
    // The streamed size tells which case failed.
    for (const auto& bytes : cases) EXPECT_FALSE(ReadRecoveryCopy(bytes)) << bytes.size();
}

}  // namespace
}  // namespace mv
