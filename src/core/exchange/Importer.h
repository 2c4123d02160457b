#pragma once
// The one import of the command line and the desktop program alike: the text
// (a file read with the size cap, or text given), its layout told from it
// (the own CSV, the CHIRP CSV, the JSON document) unless the options name
// one, the rows read against the document, put into it as the options say,
// and one report of it all. A step that refuses stops the import; only Apply
// changes the document.
//
// Usage:
//   Importer import(options);
//   if (import.LoadFile(path) && import.Read(doc)) import.Apply(doc);
//   show(import.Report());
// The desktop program asks between Read and Apply whether the rows replace
// the group's channels, follow them or merge into them (ChannelCount(),
// Options().Mode).

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/document/Document.h"
#include "core/exchange/ChannelImport.h"

namespace mv {

class CodePage;

// Far more than any channel list or document; a larger file is not one.
inline constexpr std::size_t MaxImportBytes = std::size_t{16} << 20;

enum class ExchangeFormat {
    Csv,    // the own CSV (OwnCsv.h)
    Chirp,  // the CHIRP CSV of one group (ChirpCsv.h)
    Json,   // the whole document (DocumentJson.h)
    DataFile,  // channels of another data file's groups (DataFileChannels.h)
};

struct ImportOptions {
    std::optional<ExchangeFormat> Format;  // nothing: told from the text
    ImportMode Mode = ImportMode::Replace;
    // Every row goes to this group (0..5); otherwise a row of the own CSV goes
    // to its own group and a CHIRP row to the selected group. A group, Append
    // or Merge does not apply to the whole document.
    std::optional<int> Group;
    const CodePage* TextCodePage = nullptr;  // the message lines of a JSON document; Latin-1 when none
    int LanguageIndex = 1;                   // of the problems and notes (1 English, 2 Chinese)
    // A data file: only this group's channels (0..5); otherwise every group's,
    // each to its own group, or with Group the file's selected group's. Other
    // layouts ignore it.
    std::optional<int> FromGroup = std::nullopt;
};

enum class ImportOutcome {
    Pending,         // loaded or read, not yet applied
    Imported,        // applied: Taken channels (none when every row was skipped)
    Unreadable,      // the file could not be read, or is longer than MaxImportBytes: Reason
    UnknownLayout,   // the text is none of the layouts: Errors says so
    NotForDocument,  // a group, Append or Merge given for a whole document: Errors says so
    Malformed,       // Errors lists every mistake; nothing is imported
};

struct ImportReport {
    ImportOutcome Outcome = ImportOutcome::Pending;
    std::optional<ExchangeFormat> Format;  // the layout read; nothing while unknown
    std::string Reason;                    // Unreadable: the system's words, or the cap
    int Taken = 0;                         // channels put in (a document: its channels in use)
    std::vector<int> Groups;               // the groups that took channels, in order (not for a document)
    std::vector<ImportProblem> Errors;
    std::vector<ImportProblem> Skipped;  // rows the radio cannot hold, or with no room in their group
    std::vector<std::string> Notes;      // read all the same: rounded frequencies, columns left out, ...
};

// What an import did to the groups, in the language: "12 channels, group A
// replaced", "1 channel, appended to group C", "0 channels, no group changed".
std::string ImportedGroupsText(const ImportReport& report, ImportMode mode, int languageIndex = 1);

class Importer {
public:
    explicit Importer(ImportOptions options) : options_(options) {}

    // Step 1: the file, read with the cap, or the text as given; then its
    // layout, and the options checked against it. No document is needed yet.
    bool LoadFile(const std::string& path);
    bool LoadText(std::string text);
    // Step 2: the rows (or the document) read against doc: its band, and its
    // record for what a JSON document leaves out. Changes nothing.
    bool Read(const Document& doc);
    // The channels read that wait for Apply.
    std::size_t ChannelCount() const { return channels_.Channels.size(); }
    // Step 3: into doc as the options say. A whole document replaces doc's
    // record and takes its model and band from it, as opening a file does.
    bool Apply(Document& doc);

    ImportOptions& Options() { return options_; }
    const ImportReport& Report() const { return report_; }

private:
    enum class Step { Start, Loaded, Read, Applied, Refused };
    bool Refuse(ImportOutcome outcome, std::string message = {});
    // The channels of a channel-list layout (the CSVs, a data file's groups).
    ChannelImport ReadChannels(const Document& doc) const;

    Step step_ = Step::Start;
    ImportOptions options_;
    ImportReport report_;
    std::string text_;
    ChannelImport channels_;           // the CSV layouts, once read
    std::optional<DataFileRecord> record_;  // the JSON layout, once read
};

}  // namespace mv
