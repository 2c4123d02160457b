/*
 * Runs an import as a fixed series of steps kept in step_: LoadFile or LoadText, then Read, then
 * Apply. Each step returns false and does nothing when called out of order. A refusal moves to
 * Refused, so no later step runs. LoadText checks the size cap and settles the layout; Read parses
 * either a whole document into record_ or a channel list into channels_, moving its problems into
 * the report; Apply writes the result into the document, and report_ gathers outcome, counts and
 * messages across all steps.
 */
#include "core/exchange/Importer.h"

#include <utility>

#include "core/base/FileIo.h"
#include "core/base/NumberText.h"
#include "core/channels/ChannelOps.h"
#include "core/document/DocumentOps.h"
#include "core/exchange/ChirpCsv.h"
#include "core/exchange/DataFileChannels.h"
#include "core/exchange/DocumentJson.h"
#include "core/exchange/OwnCsv.h"
#include "core/radio/CodePage.h"
#include "core/base/FillText.h"
#include "core/text/ChannelTexts.h"
#include "core/text/ImportTexts.h"

namespace mv {

namespace {

// The data file test runs first and the CHIRP CSV test last; the first layout that matches wins,
// so this order decides text that could pass more than one test.
std::optional<ExchangeFormat> DetectFormat(std::string_view text)
{
    if (LooksLikeDataFile(text)) return ExchangeFormat::DataFile;
    if (LooksLikeJson(text)) return ExchangeFormat::Json;
    if (LooksLikeOwnCsv(text)) return ExchangeFormat::Csv;
    if (LooksLikeChirpCsv(text)) return ExchangeFormat::Chirp;
    return std::nullopt;
}

}  // namespace

bool Importer::Refuse(ImportOutcome outcome, std::string message)
{
    report_.Outcome = outcome;
    if (!message.empty()) report_.Errors.push_back({1, 0, "", std::move(message)});
    step_ = Step::Refused;
    return false;
}

bool Importer::LoadFile(const std::string& path)
{
    if (step_ != Step::Start) return false;
    std::string text;
    // One byte past the cap tells a file that is too long from one that just fits.
    if (ReadFileCapped(path, MaxImportBytes + 1, text, &report_.Reason) != ReadStatus::Ok)
        return Refuse(ImportOutcome::Unreadable);
    return LoadText(std::move(text));
}

bool Importer::LoadText(std::string text)
{
    if (step_ != Step::Start) return false;
    // Checked here too, so text given directly and a file read through LoadFile share the same cap
    // and the same Reason text.
    if (text.size() > MaxImportBytes) {
        report_.Reason = "longer than " + FormatInteger(static_cast<long long>(MaxImportBytes)) + " bytes";
        return Refuse(ImportOutcome::Unreadable);
    }
    text_ = std::move(text);
    // A format named in the options is taken as is, without looking at the text.
    report_.Format = options_.Format ? options_.Format : DetectFormat(text_);
    const int lang = options_.LanguageIndex;
    if (!report_.Format) return Refuse(ImportOutcome::UnknownLayout, texts::ImpUnknownLayout.In(lang));
    // A JSON document replaces the whole record, so a target group or an Append or Merge mode is
    // refused before anything is read.
    if (*report_.Format == ExchangeFormat::Json && (options_.Group || options_.Mode != ImportMode::Replace))
        return Refuse(ImportOutcome::NotForDocument, texts::ImpNotForDocument.In(lang));
    step_ = Step::Loaded;
    return true;
}

bool Importer::Read(const Document& doc)
{
    if (step_ != Step::Loaded) return false;
    const int lang = options_.LanguageIndex;
    if (*report_.Format == ExchangeFormat::Json) {
        const Latin1CodePage latin1;
        DocumentJsonRead read =
            ReadDocumentJson(text_, doc.Record, options_.TextCodePage ? *options_.TextCodePage : latin1, lang);
        // Any error refuses the whole import; warnings do not, and become notes already written as
        // listed problems.
        if (!read.Errors.empty()) {
            report_.Errors = std::move(read.Errors);
            return Refuse(ImportOutcome::Malformed);
        }
        for (const ImportProblem& w : read.Warnings) report_.Notes.push_back(FormatProblem(w, ProblemForm::Listed, lang));
        record_ = std::move(read.Record);
    } else {
        channels_ = ReadChannels(doc);
        if (!channels_.Errors.empty()) {
            report_.Errors = std::move(channels_.Errors);
            return Refuse(ImportOutcome::Malformed);
        }
        // std::exchange leaves channels_'s lists empty, so the rows wait in channels_.Channels
        // while their problems sit in the report.
        report_.Skipped = std::exchange(channels_.Skipped, {});
        report_.Notes = std::exchange(channels_.Notes, {});
    }
    text_.clear();
    step_ = Step::Read;
    return true;
}

ChannelImport Importer::ReadChannels(const Document& doc) const
{
    const int lang = options_.LanguageIndex;
    switch (*report_.Format) {
    case ExchangeFormat::Csv: return ReadOwnCsv(doc, text_, lang);
    case ExchangeFormat::Chirp: return ReadChirpCsv(doc, text_, lang);
    // A data file reads from its own groups; whether the options name a target group is passed
    // along only as a flag.
    case ExchangeFormat::DataFile: return ReadDataFileChannels(doc, text_, options_.FromGroup, options_.Group.has_value());
    case ExchangeFormat::Json: break;  // a whole document, not a channel list
    }
    // Reached only for JSON, which Read never sends here.
    return {};
}

bool Importer::Apply(Document& doc)
{
    if (step_ != Step::Read) return false;
    // record_ is set only when a JSON document was read, which tells the two paths apart.
    if (record_) {
        // The model and band a save writes come from the document's state: take them from the record.
        doc.SavedSnapshot = *record_;
        RestoreSnapshot(doc);
        // Taken counts every channel in use across all groups after the restore, not the rows
        // read.
        for (int g = 0; g < GroupCount; ++g) report_.Taken += ChannelRecordsInUse(doc.Record, g);
    } else {
        // Rows that collide or find no room join the rows the read skipped.
        channels_.Skipped = std::exchange(report_.Skipped, {});
        report_.Taken = ApplyChannelImport(doc, channels_, {options_.Group, options_.Mode}, options_.LanguageIndex);
        // The list now holds the read's skips together with those ApplyChannelImport added, and it
        // moves back into the report.
        report_.Skipped = std::exchange(channels_.Skipped, {});
        report_.Groups = std::exchange(channels_.Groups, {});
        // The channels are dropped once applied, so ChannelCount() answers 0 afterwards.
        channels_.Channels.clear();
    }
    report_.Outcome = ImportOutcome::Imported;
    step_ = Step::Applied;
    return true;
}

// Joins a channel phrase and a group phrase. One channel takes its own singular text. The group
// phrase is chosen by mode and by whether one or several groups changed. Example: Taken 12, Groups
// {0, 2} and Replace fill ImpGroupsReplaced with the letters of groups 0 and 2 joined by ", ".
std::string ImportedGroupsText(const ImportReport& report, ImportMode mode, int lang)
{
    const std::string channels = report.Taken == 1 ? texts::ImpOneChannel.In(lang)
                                                   : FillText(texts::ImpChannels[lang], {FormatInteger(report.Taken)});
    // Chinese joins the two phrases with a full-width comma.
    const std::string comma = lang == 2 ? "，" : ", ";
    if (report.Groups.empty()) return channels + comma + texts::ImpNoGroupChanged.In(lang);
    std::string letters;
    for (const int g : report.Groups)
        letters += (letters.empty() ? "" : ", ") + std::string(texts::ChGroupLetters[static_cast<std::size_t>(g)]);
    const bool one = report.Groups.size() == 1;
    const TextTable& said = mode == ImportMode::Append  ? (one ? texts::ImpGroupAppended : texts::ImpGroupsAppended)
                            : mode == ImportMode::Merge ? (one ? texts::ImpGroupMerged : texts::ImpGroupsMerged)
                                                        : (one ? texts::ImpGroupReplaced : texts::ImpGroupsReplaced);
    return channels + comma + FillText(said[lang], {letters});
}

}  // namespace mv
