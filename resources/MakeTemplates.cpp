// Writes the four template data files of this program version into a folder:
// 0_LN-7373.dat and 0_LN-7373_New.dat (band 0), 1_LN-7373.dat and
// 1_LN-7373_New.dat (band 1), each the new-document defaults of its band.
//
// Usage: mv8273-mktemplates OUTPUT_FOLDER
// The date stamp is today, or the day of SOURCE_DATE_EPOCH when that is set
// (reproducible builds).

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "core/document/DateStamp.h"
#include "core/document/DocumentOps.h"
#include "core/base/FileIo.h"

namespace {

std::string BuildDate()
{
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    if (epoch != nullptr) {
        long long seconds = 0;
        const char* end = epoch + std::strlen(epoch);
        const auto result = std::from_chars(epoch, end, seconds);
        if (result.ec == std::errc() && result.ptr == end) return mv::DateStampOf(static_cast<std::time_t>(seconds));
    }
    return mv::TodayStamp();
}

bool WriteTemplate(const std::filesystem::path& folder, const std::string& name, const mv::Document& doc)
{
    const mv::RecordBytes bytes = mv::SerializeRecord(doc.SavedSnapshot);
    const std::filesystem::path path = folder / name;
    if (mv::WriteFileAtomically(path.string(), std::string(bytes.begin(), bytes.end()))) return true;
    std::cerr << "mv8273-mktemplates: cannot write " << path.string() << '\n';
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "Usage: mv8273-mktemplates OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string today = BuildDate();
    bool ok = true;
    for (int band = 0; band <= 1; ++band) {
        mv::Document doc;
        doc.BandText = mv::BandTextFromIndex(band);
        mv::SetBandLimits(doc);
        mv::ResetDocument(doc, std::string(), today);  // no template: the defaults themselves
        ok = WriteTemplate(folder, mv::StartTemplateName(doc), doc) && ok;
        ok = WriteTemplate(folder, mv::NewTemplateName(doc), doc) && ok;
    }
    return ok ? 0 : 1;
}
