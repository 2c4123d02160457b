// The saved snapshot and the templates that replace the document's content.

#include <algorithm>
#include <string>

#include "core/document/DocumentOps.h"
#include "core/base/FileIo.h"
#include "core/document/RecordLimits.h"
#include "core/base/NumberText.h"

namespace mv {

namespace {
constexpr const char* ReservedModelCode = "QK55";
}

DataFileRecord RecordAsSaved(const Document& doc)
{
    DataFileRecord record = doc.Record;
    auto& info = record.ModelInfo;
    info.RadioModel.AssignWithNul(doc.ModelCode);
    info.BandIndex = static_cast<std::int16_t>(BandIndexFromText(doc.BandText));
    info.ModelType = static_cast<std::int16_t>(ModelTypeFromCode(doc.ModelCode));
    info.RadioModel2.AssignWithNul(doc.ModelCode);
    record.FileVersion.Assign(ProgramDataVersion);
    return record;
}

void TakeSnapshot(Document& doc)
{
    doc.Record = RecordAsSaved(doc);
    doc.SavedSnapshot = doc.Record;
}

void RestoreSnapshot(Document& doc)
{
    doc.Record = doc.SavedSnapshot;
    doc.DataVersion = doc.Record.FileVersion.Str();
    std::string code = CutText(doc.Record.ModelInfo.RadioModel.Str());
    if (code.empty() || code == ReservedModelCode) code = OwnModelCode;
    doc.ModelCode = code;
    doc.BandText = BandTextFromIndex(doc.Record.ModelInfo.BandIndex);
    SetBandLimits(doc);
}

std::string StartTemplateName(const Document& doc)
{
    return FormatInteger(BandIndexFromText(doc.BandText)) + "_LN-7373.dat";
}

std::string NewTemplateName(const Document& doc)
{
    return FormatInteger(BandIndexFromText(doc.BandText)) + "_LN-7373_New.dat";
}

void LoadTemplate(Document& doc, const std::string& path)
{
    // Record 1 of the file; the tag and the length are not checked, but a file
    // too short to hold a record, or one whose counts leave their tables, counts
    // as unreadable.
    std::string bytes;
    if (ReadFileCapped(path, RecordFileSize, bytes) == ReadStatus::Ok && bytes.size() == RecordFileSize) {
        RecordBytes raw{};
        std::copy(bytes.begin(), bytes.end(), raw.begin());
        DataFileRecord record = DeserializeRecord(raw);
        if (RecordIndexesInRange(record)) {
            doc.SavedSnapshot = record;
            RestoreSnapshot(doc);
            // Taken as a save would write it, so a fresh template is unmodified.
            TakeSnapshot(doc);
            return;
        }
    }
    TakeSnapshot(doc);
}

}  // namespace mv
