/*
 * Builds a read-only window of the radio's embedded information, with one label and one disabled
 * control per InfoField, placed in InfoFieldOrder. The four dealer fields go in their own frame on
 * the right and the rest go in the main grid. AddFieldRow picks the kind of control and names it
 * after its field. FieldControl and FieldLabel find controls again by those names, so ShowByData
 * can fill them from ctx_.RadioInfo without holding pointers. The Frequency list is filled once in
 * the constructor, and the Radio Type list is refilled on every ShowByData.
 */
#include "gui/dialogs/FrmEMG.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/app/AppContext.h"
#include "gui/app/ButtonCaptions.h"
#include "gui/app/QtText.h"
#include "gui/app/Twips.h"
#include "gui/app/WindowFitting.h"
#include "core/text/InfoTexts.h"

namespace mv::gui {

namespace {

// Labels stand this far to the left of their boxes.
constexpr int LabelGapTwips = 50;
// Lines of the maintenance description (96 characters).
constexpr int ReasonLines = 3;

// Radio Type and Frequency are shown in combo boxes, and every other field in a text box.
bool IsList(InfoField field) { return field == InfoField::RadioType || field == InfoField::Frequency; }

QString ControlName(InfoField field)
{
    // The prefix must match the control AddFieldRow creates, because FieldControl finds controls
    // only by this name.
    const QString kind = IsList(field) ? QStringLiteral("Combo") : QStringLiteral("Text");
    return kind + QString::fromLatin1(InfoFieldName(field));
}

QString LabelName(InfoField field) { return QStringLiteral("Label") + QString::fromLatin1(InfoFieldName(field)); }

bool InDealerFrame(InfoField field)
{
    return field == InfoField::DealerCode || field == InfoField::StockDate || field == InfoField::SellDate ||
           field == InfoField::Seller;
}

// The window's own caption language: English for 1, Chinese for any other.
int InfoLanguage(int languageIndex) { return languageIndex == 1 ? 1 : 2; }

}  // namespace

FrmEMG::FrmEMG(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("FrmEMG"));
    FitOnShow(this);
    const int lang = ctx_.Lang();
    setWindowTitle(Q(texts::InfoCaption(texts::CapEmbeddedInfoWindow, lang)));

    auto* main = new QGridLayout;
    main->setHorizontalSpacing(TwipsToPixels(LabelGapTwips));
    auto* dealer = new QGroupBox(Q(texts::InfoCaption(texts::CapDealerInformation, lang)), this);
    dealer->setObjectName(QStringLiteral("FrameDealer"));
    auto* dealerGrid = new QGridLayout(dealer);
    dealerGrid->setHorizontalSpacing(TwipsToPixels(LabelGapTwips));
    int mainRow = 0;
    int dealerRow = 0;
    // dealerRow and mainRow count separately so each grid stays packed; the Maintained reason
    // takes ReasonLines rows of the main grid.
    for (InfoField field : InfoFieldOrder) {
        if (InDealerFrame(field)) {
            AddFieldRow(dealerGrid, dealerRow++, field, dealer);
        } else if (field == InfoField::MaintainedReason) {
            AddFieldRow(main, mainRow, field, this);
            // "Description" under "Maintained" (the Chinese window has none).
            auto* description = new QLabel(Q(texts::InfoCaption(texts::CapMaintainedDescription, lang)), this);
            description->setObjectName(QStringLiteral("LabelMaintainedDescription"));
            description->setAlignment(Qt::AlignRight | Qt::AlignTop);
            // Goes in column 0 of the row just below the Maintained label, beside the reason box,
            // which spans that row too.
            main->addWidget(description, mainRow + 1, 0);
            // Skips every row the reason box spans, so the next field starts below it; with
            // ReasonLines 3 and the reason at row r, the next field lands on row r + 3.
            mainRow += ReasonLines;
        } else {
            AddFieldRow(main, mainRow++, field, this);
        }
    }

    // Put the document's band as the only item of the "Frequency" list.
    if (auto* band = qobject_cast<QComboBox*>(FieldControl(InfoField::Frequency))) band->addItem(Q(ctx_.Doc.BandText));

    auto* close = new QPushButton(this);
    close->setObjectName(QStringLiteral("CommandClose"));
    SetCloseHelpCaptions(this, InfoLanguage(lang));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* right = new QVBoxLayout;
    right->addWidget(dealer);
    right->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(main);
    layout->addSpacing(16);
    layout->addLayout(right);

    ShowByData();
}

void FrmEMG::AddFieldRow(QGridLayout* grid, int row, InfoField field, QWidget* parent)
{
    const int lang = ctx_.Lang();
    auto* label = new QLabel(Q(texts::InfoCaption(texts::InfoFieldCaption(field), lang)), parent);
    label->setObjectName(LabelName(field));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QWidget* control = nullptr;
    if (IsList(field)) {
        control = new QComboBox(parent);
    } else if (field == InfoField::MaintainedReason) {
        auto* box = new QPlainTextEdit(parent);
        box->setReadOnly(true);
        box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // Three text lines of the font, both frame edges and 8 pixels of margin give the box room
        // for ReasonLines lines.
        box->setFixedHeight(box->fontMetrics().lineSpacing() * ReasonLines + 2 * box->frameWidth() + 8);
        control = box;
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    } else {
        auto* box = new QLineEdit(parent);
        box->setReadOnly(true);
        // Wide enough for 16 digits, plus 24 pixels for the frame and margins.
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(16, QLatin1Char('0'))) + 24);
        if (field == InfoField::Version) {
            // Reads like plain text on the window.
            QPalette p = box->palette();
            // All three groups are set because the box is disabled below and so draws with the
            // Disabled colors.
            for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                p.setColor(group, QPalette::Base, p.color(group, QPalette::Window));
            box->setPalette(p);
        }
        control = box;
    }
    control->setObjectName(ControlName(field));
    // Every control is disabled: the window only displays values and takes no input.
    control->setEnabled(false);
    label->setBuddy(control);
    grid->addWidget(label, row, 0);
    grid->addWidget(control, row, 1, field == InfoField::MaintainedReason ? ReasonLines : 1, 1);
}

QWidget* FrmEMG::FieldControl(InfoField field) const
{
    // Searches all of the dialog's descendants, so controls inside the dealer frame are found too;
    // a null result means no control has that name.
    return findChild<QWidget*>(ControlName(field));
}

QLabel* FrmEMG::FieldLabel(InfoField field) const
{
    return findChild<QLabel*>(LabelName(field));
}

void FrmEMG::ShowByData()
{
    const EmbeddedInfo& info = ctx_.RadioInfo;
    for (InfoField field : InfoFieldOrder) {
        QWidget* control = FieldControl(field);
        const QString shown = Q(ShownInfoValue(info, field, ctx_.Doc.BandText));
        // The static_casts rely on IsList having made both list fields QComboBox in AddFieldRow.
        if (field == InfoField::RadioType) {
            auto* list = static_cast<QComboBox*>(control);
            list->clear();
            list->addItem(shown);
            list->setCurrentIndex(0);
        } else if (field == InfoField::Frequency) {
            // Keeps the single band item that the constructor added; only the selection is set
            // here.
            static_cast<QComboBox*>(control)->setCurrentIndex(0);
        } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
            box->setText(shown);
            // Puts the cursor at the start, so a value wider than the box shows its beginning.
            box->setCursorPosition(0);
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(control)) {
            text->setPlainText(shown);
        }
    }
}

}  // namespace mv::gui
