/*
 * Lets the user pick the parts of the report and then print it, preview it or save it as a PDF.
 * The parts are two group ranges and three further checks. Selection reads and checks the boxes,
 * and Content turns a selection into report content from the current document. Each output action
 * runs Selection first and stops when it fails. One QPrinter lives as long as the dialog, so page
 * setup changes hold for later prints and previews from the same window.
 */
#include "gui/dialogs/FrmPrintList.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/app/AppContext.h"
#include "gui/app/FileDialogs.h"
#include "gui/app/QtText.h"
#include "gui/app/WindowFitting.h"
#include "core/document/DateStamp.h"
#include "core/radio/CodePage.h"
#include "core/report/GroupSelection.h"
#include "report/PdfReport.h"
#include "report/ReportPainter.h"
#include "core/text/MainTexts.h"

namespace mv::gui {

namespace {

// The order of checks_ and of their caption table: the first two checks take group ranges, and
// Selection reads the last three by these names.
enum Check { Range1, Range2, Features, LocalInfo, Messages };

QPushButton* Button(QWidget* parent, const char* name, const TextTable& caption, int lang)
{
    auto* b = new QPushButton(Q(caption, lang), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

QLineEdit* RangeBox(QWidget* parent, int index)
{
    auto* box = new QLineEdit(parent);
    // Named Text1(0) to Text1(3): row i gets boxes 2i and 2i+1, so the second range gets Text1(2)
    // for its start and Text1(3) for its end.
    box->setObjectName(QStringLiteral("Text1(%1)").arg(index));
    box->setFixedWidth(48);
    return box;
}

}  // namespace

FrmPrintList::FrmPrintList(AppContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    const int lang = ctx_.Lang();
    setObjectName(QStringLiteral("FrmPrintList"));
    FitOnShow(this);
    setWindowTitle(Q(texts::PrintListCaption, lang));
    // Sets the report's page on the printer before any setup, print or preview uses it.
    report::SetReportPage(*printer_);

    auto* grid = new QGridLayout;
    for (int i = 0; i < static_cast<int>(checks_.size()); ++i) {
        auto* check = new QCheckBox(Q(texts::PrintListChecks[static_cast<std::size_t>(i)], lang), this);
        check->setObjectName(QStringLiteral("Check1(%1)").arg(i));
        checks_[static_cast<std::size_t>(i)] = check;
        grid->addWidget(check, i, 0);
        if (i < 2) {
            // Start and end group of the two group ranges.
            auto* label = new QLabel(Q(texts::PrintListRange, lang), this);
            label->setObjectName(i == 0 ? QStringLiteral("Label1") : QStringLiteral("Label2"));
            grid->addWidget(label, i, 1, Qt::AlignRight);
            for (int k = 0; k < 2; ++k) {
                auto* box = RangeBox(this, 2 * i + k);
                ranges_[static_cast<std::size_t>(2 * i + k)] = box;
                grid->addWidget(box, i, 2 + k);
            }
        }
    }
    // Column 4 is empty and takes the spare width, so the range boxes stay beside their labels.
    grid->setColumnStretch(4, 1);

    auto* side = new QVBoxLayout;
    auto* selectAll = Button(this, "CommandSelAll", texts::PrintListSelectAll, lang);
    auto* clearAll = Button(this, "CommandClrAll", texts::PrintListClearAll, lang);
    auto* setup = Button(this, "CommandSet", texts::PrintListSetup, lang);
    side->addWidget(selectAll);
    side->addWidget(clearAll);
    side->addWidget(setup);
    side->addStretch(1);

    auto* top = new QHBoxLayout;
    top->addLayout(grid, 1);
    top->addSpacing(12);
    top->addLayout(side);

    auto* preview = Button(this, "CommandPreview", texts::PrintListPreview, lang);
    auto* pdf = Button(this, "CommandPdf", texts::PrintListPdf, lang);
    auto* ok = Button(this, "Command1", texts::PrintListOk, lang);
    auto* cancel = Button(this, "Command2", texts::PrintListCancel, lang);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(preview);
    bottom->addWidget(pdf);
    bottom->addStretch(1);
    bottom->addWidget(ok);
    bottom->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addLayout(bottom);

    connect(selectAll, &QPushButton::clicked, this, [this] { SelectAll(true); });
    connect(clearAll, &QPushButton::clicked, this, [this] { SelectAll(false); });
    connect(setup, &QPushButton::clicked, this, &FrmPrintList::PageSetup);
    connect(ok, &QPushButton::clicked, this, &FrmPrintList::PrintReport);
    connect(preview, &QPushButton::clicked, this, &FrmPrintList::PreviewReport);
    connect(pdf, &QPushButton::clicked, this, &FrmPrintList::SavePdf);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

FrmPrintList::~FrmPrintList() = default;

void FrmPrintList::SelectAll(bool checked)
{
    for (QCheckBox* check : checks_) check->setChecked(checked);
}

std::optional<ReportSelection> FrmPrintList::Selection()
{
    ReportSelection selection;
    for (int r = 0; r < 2; ++r) {
        if (!checks_[static_cast<std::size_t>(r)]->isChecked()) continue;
        QLineEdit* startBox = ranges_[static_cast<std::size_t>(2 * r)];
        QLineEdit* endBox = ranges_[static_cast<std::size_t>(2 * r + 1)];
        const QString startText = startBox->text().trimmed();
        const QString endText = endBox->text().trimmed();
        // Both empty: every group; one given: that group alone.
        std::optional<int> start = startText.isEmpty() ? std::optional<int>(0) : GroupFromText(U(startText));
        // An empty end means the last group, GroupCount - 1; a text that names no group gives
        // nothing.
        std::optional<int> end = endText.isEmpty() ? std::optional<int>(GroupCount - 1) : GroupFromText(U(endText));
        if (!startText.isEmpty() && endText.isEmpty()) end = start;
        if (startText.isEmpty() && !endText.isEmpty()) start = end;
        // When either end fails to parse, the user is warned and focus goes to the box at fault so
        // it can be retyped; that is the start box only when its own text is bad.
        if (!start || !end) {
            if (ctx_.Prompt) ctx_.Prompt->Tell(texts::MsgPrintListBadGroup.In(ctx_.Lang()), PromptIcon::Warning);
            QLineEdit* bad = (!startText.isEmpty() && !GroupFromText(U(startText))) ? startBox : endBox;
            bad->setFocus();
            bad->selectAll();
            return std::nullopt;
        }
        // The ranges from both checked rows are merged into one set of groups.
        selection.Groups = MergeGroups(selection.Groups, GroupRange(*start, *end));
    }
    // The other three checks are taken as they stand, whatever the ranges hold.
    selection.Features = checks_[Features]->isChecked();
    selection.LocalInfo = checks_[LocalInfo]->isChecked();
    selection.RadioInfo = checks_[Messages]->isChecked();
    return selection;
}

ReportContent FrmPrintList::Content(const ReportSelection& selection) const
{
    static const Latin1CodePage latin1;
    // When the context has no code page, the texts are built with Latin-1.
    const CodePage& codes = ctx_.Codes ? *ctx_.Codes : latin1;
    return BuildReportContent(ctx_.Doc, selection, ctx_.Lang(), ReportFileName(ctx_.Doc.DocumentPath),
                              ReportDateText(TodayStamp()), codes);
}

void FrmPrintList::PageSetup()
{
    QPageSetupDialog dialog(printer_.get(), this);
    dialog.exec();
}

void FrmPrintList::PrintReport()
{
    const auto selection = Selection();
    if (!selection) return;
    QPrintDialog dialog(printer_.get(), this);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    // Cancelling the print dialog returns to this window with nothing printed; only a finished
    // print closes it.
    if (dialog.exec() != QDialog::Accepted) return;
    report::PaintReport(*printer_, Content(*selection));
    accept();
}

void FrmPrintList::PreviewReport()
{
    const auto selection = Selection();
    if (!selection) return;
    const ReportContent content = Content(*selection);
    QPrintPreviewDialog dialog(printer_.get(), this);
    dialog.setObjectName(QStringLiteral("PrintPreview"));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [&content](QPrinter* printer) { report::PaintReport(*printer, content); });
    // The preview leaves this window open, unlike printing.
    dialog.exec();
}

void FrmPrintList::SavePdf()
{
    const auto selection = Selection();
    if (!selection || !ctx_.Dialogs) return;
    QString preset = QString::fromStdString(ReportFileName(ctx_.Doc.DocumentPath));
    // Swaps a .dat ending for .pdf: a preset of "radio.dat" becomes "radio.pdf", and one of
    // "radio" also becomes "radio.pdf".
    if (preset.endsWith(QStringLiteral(".dat"), Qt::CaseInsensitive)) preset.chop(4);
    const QString path =
        ctx_.Dialogs->GetSaveFileName(this, preset + QStringLiteral(".pdf"), Q(texts::PrintPdfFilter, ctx_.Lang()));
    // An empty path ends the save with nothing written.
    if (path.isEmpty()) return;
    QString error;
    // A result of 0 counts as a failure and is reported to the user with the path and the error
    // text; the window stays open either way.
    if (report::WriteReportPdf(path, Content(*selection), &error) == 0 && ctx_.Prompt)
        ctx_.Prompt->Tell(texts::MsgPrintPdfFailed.In(ctx_.Lang()) + " " + U(path) + "\n" + U(error), PromptIcon::Error);
}

}  // namespace mv::gui
