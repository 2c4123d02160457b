// File > Import Channels... and File > Export Channels...: a channel list of
// the selected group as CSV, in the program's own layout or the CHIRP layout.

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "gui/app/AppContext.h"
#include "gui/app/DocumentEdits.h"
#include "gui/app/FileDialogs.h"
#include "gui/app/QtText.h"
#include "core/base/FillText.h"
#include "core/channels/ChannelOps.h"
#include "core/base/NumberText.h"
#include "core/exchange/ChannelListFile.h"
#include "gui/main/frmMain.h"
#include "core/text/ChannelTexts.h"
#include "core/text/ExchangeTexts.h"
#include "core/text/HistoryTexts.h"

namespace mv::gui {

namespace {

// Far more than any channel list; a larger file is not one.
constexpr qint64 MaxListBytes = 16 << 20;

int SelectedGroup(const Document& doc)
{
    const int g = doc.Record.SelectedGroup;
    return (g >= 0 && g < GroupCount) ? g : 0;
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
    const QString chosen = ctx_.Dialogs->GetOpenFileName(this, filters);
    if (chosen.isEmpty()) return;

    QFile file(chosen);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly)) bytes = file.read(MaxListBytes + 1);
    if (!file.isOpen() || bytes.size() > MaxListBytes) {
        ctx_.Prompt->Tell(U(QFileInfo(chosen).fileName()) + ": " + U(file.errorString()), PromptIcon::Warning);
        return;
    }
    const std::string text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const ChannelListLayout layout = GuessChannelListLayout(text, ChannelListLayout::Own);
    ChannelImport in = ReadChannelList(ctx_.Doc, text, layout);
    if (!in.Errors.empty()) {
        ctx_.Prompt->Tell(texts::MsgImportRefused.In(lang) + "\r\n" + ProblemLines(in.Errors), PromptIcon::Warning);
        return;
    }

    const int g = SelectedGroup(ctx_.Doc);
    const std::string letter(texts::ChGroupLetters[static_cast<std::size_t>(g)]);
    const std::string count = FormatInteger(static_cast<long long>(in.Channels.size()));
    std::string report;
    int taken = 0;
    if (!in.Channels.empty()) {
        const PromptAnswer answer = ctx_.Prompt->Ask(FillText(texts::MsgImportReplaceOrAppend.In(lang), {count, letter}),
                                                     PromptButtons::YesNoCancel, PromptIcon::Question);
        if (answer != PromptAnswer::Yes && answer != PromptAnswer::No) return;
        Document result = ctx_.Doc;
        taken = ApplyChannelImport(result, in, {g, answer == PromptAnswer::No});
        // The step is named after the menu item, without its access key and dots.
        std::string step = texts::PlainCaption(texts::ExchangeMenuCaptions[0].second[lang]);
        while (!step.empty() && step.back() == '.') step.pop_back();
        if (taken > 0) ReplaceDocumentRecord(result.Record, step);
    }
    report = taken > 0 ? FillText(texts::MsgImportDone.In(lang), {FormatInteger(taken), letter})
                       : texts::MsgImportNothing.In(lang);
    if (!in.Skipped.empty()) report += "\r\n\r\n" + texts::MsgImportSkipped.In(lang) + "\r\n" + ProblemLines(in.Skipped);
    for (const std::string& note : in.Notes) report += "\r\n" + note;
    ctx_.Prompt->Tell(report, in.Skipped.empty() && taken > 0 ? PromptIcon::Information : PromptIcon::Warning);
}

void frmMain::ExportChannels()
{
    StoreOpenEdits();
    const int lang = ctx_.Lang();
    const QString own = Q(texts::FilterOwnCsv, lang);
    const QString filters = own + QStringLiteral(";;") + Q(texts::FilterChirpCsv, lang);
    const int g = SelectedGroup(ctx_.Doc);
    const QString preset = QFileInfo(Q(ctx_.Doc.DocumentPath)).completeBaseName() + QLatin1Char('-') +
                           Q(texts::ChGroupLetters[static_cast<std::size_t>(g)]) + QStringLiteral(".csv");
    QString type;
    const QString chosen = ctx_.Dialogs->GetSaveFileNameAndType(this, preset, filters, type);
    if (chosen.isEmpty()) return;
    const ChannelListLayout layout = type == own || type.isEmpty() ? ChannelListLayout::Own : ChannelListLayout::Chirp;
    const std::string text = WriteChannelList(ctx_.Doc, layout, g);

    // Beside, then replace: a failed write leaves the old file as it was.
    QSaveFile file(chosen);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) || !file.commit())
        ctx_.Prompt->Tell('"' + U(QFileInfo(chosen).fileName()) + "\" " + texts::MsgExportFailed.In(lang) + " " +
                              U(file.errorString()),
                          PromptIcon::Warning);
}

}  // namespace mv::gui
