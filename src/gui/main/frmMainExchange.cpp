// File > Import Channels... and File > Export Channels...: a channel list of
// the selected group as CSV, in the program's own layout or the CHIRP layout.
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
#include "gui/main/frmMain.h"
#include "core/text/ChannelTexts.h"
#include "core/text/CountedText.h"
#include "core/text/ExchangeTexts.h"
#include "core/channels/ChannelOps.h"
#include "core/text/HistoryTexts.h"

namespace mv::gui {

namespace {

// A message box lists this many problems, then "... N more".
constexpr std::size_t ListedProblems = 20;

ProblemListForm Listed()
{
    ProblemListForm form;
    form.Limit = ListedProblems;
    return form;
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
    const QString filters = Q(texts::FilterOwnCsv, lang) + QStringLiteral(";;") + Q(texts::FilterChirpCsv, lang);
    const QString chosen =
        ctx_.Dialogs->GetOpenFileNameAt(this, filters, CommandPlace(ctx_.Doc, texts::ExchangeMenuCaptions[0].second, lang));
    if (chosen.isEmpty()) return;

    const int g = DefaultImportGroup(ctx_.Doc);
    ImportOptions options;
    options.Group = g;  // the selected group, whatever groups the file names
    Importer importer(options);
    const ImportReport& report = importer.Report();
    if (!importer.LoadFile(U(QDir::toNativeSeparators(chosen))) || !importer.Read(ctx_.Doc)) {
        if (report.Outcome == ImportOutcome::Unreadable)
            ctx_.Prompt->Tell(U(QFileInfo(chosen).fileName()) + ": " + report.Reason, PromptIcon::Warning);
        else
            ctx_.Prompt->Tell(texts::MsgImportRefused.In(lang) + "\r\n" + ProblemLines(report.Errors, Listed()),
                              PromptIcon::Warning);
        return;
    }

    const std::string letter(texts::ChGroupLetters[static_cast<std::size_t>(g)]);
    if (importer.ChannelCount() > 0) {
        const auto n = static_cast<long long>(importer.ChannelCount());
        const PromptAnswer answer =
            ctx_.Prompt->Ask(FillText(texts::CountedImportReplaceOrAppend.In(n, lang), {FormatInteger(n), letter}),
                             PromptButtons::YesNoCancel, PromptIcon::Question);
        if (answer != PromptAnswer::Yes && answer != PromptAnswer::No) return;
        importer.Options().Mode = answer == PromptAnswer::No ? ImportMode::Append : ImportMode::Replace;
    }
    Document result = ctx_.Doc;
    importer.Apply(result);
    if (report.Taken > 0) {
        // The step is named after the menu item, without its access key and dots.
        std::string step = texts::PlainCaption(texts::ExchangeMenuCaptions[0].second[lang]);
        while (!step.empty() && step.back() == '.') step.pop_back();
        ReplaceDocumentRecord(result.Record, step);
    }
    std::string shown = report.Taken > 0 ? FillText(texts::CountedImportDone.In(report.Taken, lang), {FormatInteger(report.Taken), letter})
                                         : texts::MsgImportNothing.In(lang);
    if (!report.Skipped.empty())
        shown += "\r\n\r\n" + texts::MsgImportSkipped.In(lang) + "\r\n" + ProblemLines(report.Skipped, Listed());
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
