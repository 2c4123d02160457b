// The templates the build generates are exactly the new-document defaults.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/document/DocumentOps.h"
#include "support/TempDir.h"

namespace mv {
namespace {

// The templates are read from the Init folder under the build's binary folder, and the test is
// skipped when none were built. Each template must have exactly the record size. Re-encoding a
// fresh document of its band must give the same bytes, and the template's own ProgDate is passed
// in, so the date alone cannot cause a mismatch.
TEST(BuiltTemplates, HoldTheDefaultsOfTheirBand)
{
    const std::filesystem::path init = std::filesystem::path(MV_BIN_DIR) / "Init";
    if (!std::filesystem::exists(init)) GTEST_SKIP() << "no templates built in " << init;
    for (int band : {0, 1}) {
        for (const char* suffix : {"_LN-7373.dat", "_LN-7373_New.dat"}) {
            const std::string name = std::to_string(band) + suffix;
            SCOPED_TRACE(name);
            const std::string bytes = test::ReadBytes((init / name).string());
            ASSERT_EQ(bytes.size(), RecordFileSize);
            RecordBytes raw{};
            std::copy(bytes.begin(), bytes.end(), raw.begin());
            const DataFileRecord built = DeserializeRecord(raw);

            Document expected;
            expected.BandText = BandTextFromIndex(band);
            ResetDocument(expected, {}, built.ModelInfo.ProgDate.Str());
            EXPECT_EQ(SerializeRecord(expected.SavedSnapshot), raw);
            // Both band index fields must hold the band, and the file must start with "V700".
            EXPECT_EQ(built.ModelInfo.BandIndex, band);
            EXPECT_EQ(built.ModelInfo.BandIndex2, band);
            EXPECT_EQ(bytes.substr(0, 4), "V700");
        }
    }
}

}  // namespace
}  // namespace mv
