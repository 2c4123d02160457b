// Opening and saving data files.

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/document/DocumentOps.h"
#include "core/base/FileIo.h"
#include "core/base/FillText.h"
#include "core/document/RecordLimits.h"
#include "core/base/NumberText.h"
#include "core/text/ReasonLine.h"
#include "core/text/SharedTexts.h"

namespace mv {

namespace {

constexpr std::size_t TagLength = 4;

// "V" and three characters that read as a number, after trailing spaces and
// anything from the first NUL are dropped.
bool IsVersionTag(const std::string& tag)
{
    return tag.size() == TagLength && tag.front() == 'V' && IsNumericText(std::string_view(tag).substr(1));
}

}  // namespace

bool OpenDataFile(Document& doc, const std::string& path, const OpenContext& ctx)
{
    const int lang = ctx.LanguageIndex;
    // One read, capped one byte past the record: enough for the tag, the length
    // check and the record, and a huge file is never read whole.
    std::string bytes;
    std::string reason;
    if (ReadFileCapped(path, RecordFileSize + 1, bytes, &reason) != ReadStatus::Ok) {
        ctx.Prompt.Tell(texts::WithReasonLine(texts::MsgFileError.In(lang), path, reason));
        return false;
    }

    const std::string tag = CutText(std::string_view(bytes).substr(0, std::min(bytes.size(), TagLength)));
    if (!IsVersionTag(tag)) {
        ctx.Prompt.Tell(texts::MsgUnknownDataVersion.In(lang));
        return false;
    }

    if (!ctx.Versions.IsCompatibleVersion(ProgramDataVersion, tag)) {
        const std::string question =
            VersionManager::IncompatibleVersionText(ProgramDataVersion, tag, 1, lang);
        const PromptAnswer answer = ctx.Prompt.Ask(question, PromptButtons::YesNo, PromptIcon::Question);
        if (answer == PromptAnswer::Yes && ctx.Switcher != nullptr)
            ctx.Versions.StartMatchingVersion(tag, *ctx.Switcher, ctx.Prompt, lang);
        return false;
    }

    if (bytes.size() != RecordFileSize) {
        // The read stopped one byte past the record: a longer file is measured.
        std::error_code ec;
        const auto found = bytes.size() > RecordFileSize ? std::filesystem::file_size(path, ec) : bytes.size();
        const std::string reason = FillText(texts::ReasonWrongLength.In(lang),
                                            {FormatInteger(static_cast<long long>(RecordFileSize)),
                                             FormatInteger(static_cast<long long>(ec ? bytes.size() : found))});
        ctx.Prompt.Tell(texts::WithReasonLine(texts::MsgFileError.In(lang), path, reason));
        return false;
    }

    RecordBytes raw{};
    std::copy(bytes.begin(), bytes.end(), raw.begin());
    DataFileRecord record = DeserializeRecord(raw);
    if (!RecordIndexesInRange(record)) {
        ctx.Prompt.Tell(texts::WithReasonLine(texts::MsgFileError.In(lang), path, texts::ReasonDamagedFile.In(lang)));
        return false;
    }

    doc.SavedSnapshot = record;
    doc.SavedSnapshot.FileVersion.Assign(ProgramDataVersion);
    RestoreSnapshot(doc);
    // As a save would write it, so the document opens unmodified.
    TakeSnapshot(doc);
    doc.DocumentPath = path;
    doc.IsUntitled = false;
    return true;
}

bool SaveDataFile(Document& doc, UserPrompt& prompt, int languageIndex)
{
    const DataFileRecord previousSnapshot = doc.SavedSnapshot;
    TakeSnapshot(doc);
    const RecordBytes raw = SerializeRecord(doc.SavedSnapshot);
    std::string reason;
    if (!WriteFileAtomically(doc.DocumentPath, std::string(raw.begin(), raw.end()), &reason)) {
        // The document was not saved, so it must still count as modified.
        doc.SavedSnapshot = previousSnapshot;
        prompt.Tell(texts::WithReasonLine(texts::MsgFileError.In(languageIndex), doc.DocumentPath, reason));
        return false;
    }
    doc.IsUntitled = false;
    return true;
}

}  // namespace mv
