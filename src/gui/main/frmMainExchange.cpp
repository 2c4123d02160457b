// File > Import Channels... and File > Export Channels...: a channel list of
// the selected group as CSV, in the program's own layout or the CHIRP layout;
// the import also takes another data file's groups.
// The import is core's (Importer.h); this window asks and shows its report.

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "gui/app/AppContext.h"
#include "gui/app/DocumentEdits.h"
#include "gui/app/FileDialogs.h"
#include "gui/app/QtText.h"
#include "core/base/FileIo.h"
#include "core/base/FillText.h"
#include "core/base/NumberText.h"
#include "core/exchange/ChannelListFile.h"
#include "core/exchange/Importer.h"
#include "gui/dialogs/FrmImportGroups.h"
#include "gui/main/frmMain.h"
#include "core/text/ChannelTexts.h"
#include "core/text/CountedText.h"
#include "core/text/ExchangeTexts.h"
#include "core/channels/ChannelOps.h"
#include "core/text/HistoryTexts.h"
#include "core/text/ImportTexts.h"

namespace mv::gui {

namespace {

// A message box lists this many problems, then "... N more".
constexpr std::size_t ListedProblems = 20;

ProblemListForm Listed(int lang)
{
    ProblemListForm form;
    form.Limit = ListedProblems;
    form.LanguageIndex = lang;
    return form;
}

// "12 channels" / "1 channel" in the language.
std::string ChannelCount(std::size_t n, int lang)
{
    return n == 1 ? texts::ImpOneChannel.In(lang) : FillText(texts::ImpChannels[lang], {FormatInteger(static_cast<long long>(n))});
}

// The dialog of a command: its menu caption without the access key, opened
// beside the open data file (an untitled document leaves the folder to the dialog).
DialogPlace CommandPlace(const Document& doc, const TextTable& caption, int lang)
{
    std::string title = texts::PlainCaption(caption[lang]);
    while (!title.empty() && title.back() == '.') title.pop_back();
    DialogPlace place{Q(title), QString()};
    if (!doc.IsUntitled) place.Folder = QFileInfo(Q(doc.DocumentPath)).absolutePath();
    return place;
}

}  // namespace

void frmMain::ReplaceDocumentRecord(const DataFileRecord& record, const std::string& caption)
{
    // One undo step; the open windows show the document again.
    ChangeDocument(ctx_, Q(caption), [&] { ctx_.Doc.Record = record; });
}

void frmMain::ImportChannels()
{
    StoreOpenEdits();
    const int lang = ctx_.Lang();
    const QString filters = Q(texts::FilterOwnCsv, lang) + QStringLiteral(";;") + Q(texts::FilterChirpCsv, lang) +
                            QStringLiteral(";;") + Q(texts::FilterDataFile, lang);
    const QString chosen =
        ctx_.Dialogs->GetOpenFileNameAt(this, filters, CommandPlace(ctx_.Doc, texts::ExchangeMenuCaptions[0].second, lang));
    if (chosen.isEmpty()) return;

    int g = DefaultImportGroup(ctx_.Doc);
    ImportOptions options;
    options.Group = g;  // the selected group, whatever groups the file names
    options.LanguageIndex = lang;
    Importer importer(options);
    const ImportReport& report = importer.Report();
    const bool loaded = importer.LoadFile(U(QDir::toNativeSeparators(chosen)));
    bool allGroups = false;
    if (loaded && report.Format == ExchangeFormat::DataFile) {
        FrmImportGroups groups(lang, g, this);
        if (groups.exec() != QDialog::Accepted) return;
        importer.Options().FromGroup = groups.FromGroup();
        allGroups = !groups.FromGroup();
        if (allGroups)
            importer.Options().Group.reset();  // each into its own group
        else
            importer.Options().Group = g = groups.IntoGroup();
    }
    if (!loaded || !importer.Read(ctx_.Doc)) {
        if (report.Outcome == ImportOutcome::Unreadable)
            ctx_.Prompt->Tell(U(QFileInfo(chosen).fileName()) + ": " + report.Reason, PromptIcon::Warning);
        else
            ctx_.Prompt->Tell(texts::MsgImportRefused.In(lang) + "\r\n" + ProblemLines(report.Errors, Listed(lang)),
                              PromptIcon::Warning);
        return;
    }

    const std::string letter(texts::ChGroupLetters[static_cast<std::size_t>(g)]);
    if (importer.ChannelCount() > 0) {
        const std::string count = ChannelCount(importer.ChannelCount(), lang);
        const std::string question = allGroups ? FillText(texts::MsgImportHowAll.In(lang), {count})
                                               : FillText(texts::MsgImportHow.In(lang), {count, letter});
        switch (ctx_.Prompt->Ask(question, PromptButtons::ReplaceAppendMerge, PromptIcon::Question)) {
        case PromptAnswer::Yes: importer.Options().Mode = ImportMode::Replace; break;
        case PromptAnswer::No: importer.Options().Mode = ImportMode::Append; break;
        case PromptAnswer::Retry: importer.Options().Mode = ImportMode::Merge; break;
        default: return;
        }
    }
    Document result = ctx_.Doc;
    importer.Apply(result);
    if (report.Taken > 0) {
        // The step is named after the menu item, without its access key and dots.
        std::string step = texts::PlainCaption(texts::ExchangeMenuCaptions[0].second[lang]);
        while (!step.empty() && step.back() == '.') step.pop_back();
        ReplaceDocumentRecord(result.Record, step);
    }
    const ImportMode mode = importer.Options().Mode;
    const TextTable& done = mode == ImportMode::Append  ? texts::MsgImportAppended
                            : mode == ImportMode::Merge ? texts::MsgImportMerged
                                                        : texts::MsgImportReplaced;
    std::string shown = report.Taken == 0 ? texts::MsgImportNothing.In(lang)
                        : allGroups       ? ImportedGroupsText(report, mode, lang)
                                          : FillText(done.In(lang), {ChannelCount(static_cast<std::size_t>(report.Taken), lang), letter});
    if (!report.Skipped.empty())
        shown += "\r\n\r\n" + texts::MsgImportSkipped.In(lang) + "\r\n" + ProblemLines(report.Skipped, Listed(lang));
    for (const std::string& note : report.Notes) shown += "\r\n" + note;
    ctx_.Prompt->Tell(shown, report.Skipped.empty() && report.Taken > 0 ? PromptIcon::Information : PromptIcon::Warning);
}

void frmMain::ExportChannels()
{
    StoreOpenEdits();
    const int lang = ctx_.Lang();
    const QString own = Q(texts::FilterOwnCsv, lang);
    const QString filters = own + QStringLiteral(";;") + Q(texts::FilterChirpCsv, lang);
    const int g = DefaultImportGroup(ctx_.Doc);
    const QString preset = QFileInfo(Q(ctx_.Doc.DocumentPath)).completeBaseName() + QLatin1Char('-') +
                           Q(texts::ChGroupLetters[static_cast<std::size_t>(g)]) + QStringLiteral(".csv");
    QString type;
    const QString chosen = ctx_.Dialogs->GetSaveFileNameAndTypeAt(
        this, preset, filters, type, CommandPlace(ctx_.Doc, texts::ExchangeMenuCaptions[1].second, lang));
    if (chosen.isEmpty()) return;
    const ChannelListLayout layout = type == own || type.isEmpty() ? ChannelListLayout::Own : ChannelListLayout::Chirp;
    const std::string text = WriteChannelList(ctx_.Doc, layout, g);

    // Beside, then replace: a failed write leaves the old file as it was.
    std::string reason;
    if (!WriteFileAtomically(QFile::encodeName(chosen).toStdString(), text, &reason)) {
        ctx_.Prompt->Tell('"' + U(QFileInfo(chosen).fileName()) + "\" " + texts::MsgExportFailed.In(lang) + " " + reason,
                          PromptIcon::Warning);
        return;
    }
    const long long n = ChannelRecordsInUse(ctx_.Doc.Record, g);
    ctx_.Prompt->Tell(FillText(texts::MsgExportDone.In(n, lang),
                               {FormatInteger(n), std::string(texts::ChGroupLetters[static_cast<std::size_t>(g)]),
                                U(QDir::toNativeSeparators(chosen))}),
                      PromptIcon::Information);
}

}  // namespace mv::gui
