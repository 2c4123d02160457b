/*
 * Lays out the optional-features window: a left column of 23 labelled lists, and a right column
 * with the mode and channel-option check boxes and five more lists, all in a scroll area with
 * Close below. Each control is kept in an array at its list or box number. A control id is a list
 * number, or OptCheckIdBase plus a box number. A user's choice goes through SaveOptFeat, which
 * stores it with core's SaveOptFeat in one undoable step and reshows what the rules changed.
 * ShowOptFeat redraws every control from the document, and the single-change-data box also toggles
 * the channel grid's option columns.
 */
#include "gui/features/FrmOptFeatures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/app/AppContext.h"
#include "gui/app/ButtonCaptions.h"
#include "gui/app/DocumentEdits.h"
#include "gui/app/QtText.h"
#include "gui/app/Twips.h"
#include "gui/app/WindowFitting.h"
#include "gui/editors/ChannelGridColumns.h"
#include "gui/editors/EditorRegistry.h"
#include "gui/features/CloseEditor.h"
#include "core/features/OptFeatureLists.h"
#include "core/text/FeatureTexts.h"
#include "core/text/HistoryTexts.h"

namespace mv::gui {

namespace {

// Top to bottom in each column.
constexpr std::array<int, 23> LeftColumnLists{18, 19, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9,
                                              10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 27};
// Together with LeftColumnLists this covers lists 0 to 27 once each.
constexpr std::array<int, 5> RightColumnLists{22, 23, 24, 25, 26};
// The boxes enabled and disabled together by ShowEnabledStates, placed two per row under the
// single-change-data box.
constexpr std::array<int, 6> ChannelOptionBoxes{9, 11, 12, 13, 14, 15};

// A label stands this far to the left of its list.
constexpr int LabelGapTwips = 100;
// The channel option boxes sit indented under "Single Change Data".
constexpr int IndentTwips = 300;
// Rows close together, so that the 23 lists of the left column fit the main
// window's child area on a screen of 800 lines.
constexpr int RowSpacing = 1;
constexpr int WindowMargin = 6;

// Tells a list id from a check box id: only 0 up to OptListCount counts as a list.
bool IsListId(int id) { return id >= 0 && id < OptListCount; }

}  // namespace

FrmOptFeatures::FrmOptFeatures(AppContext& ctx, QMdiArea* area, QWidget* parent)
    : QWidget(parent), ctx_(ctx), area_(area)
{
    setObjectName(QStringLiteral("FrmOptFeatures"));
    // The lists scroll where the window cannot show them all; Close stays in sight below them.
    auto* body = new QWidget(this);
    auto* columns = new QHBoxLayout(body);
    columns->setContentsMargins(0, 0, 0, 0);
    // Top-aligned, so the left column keeps its rows packed when the right column is taller.
    columns->addWidget(BuildLeftColumn(), 0, Qt::AlignTop);
    columns->addSpacing(12);
    columns->addWidget(BuildRightColumn());

    auto* close = new QPushButton(this);
    close->setObjectName(QStringLiteral("CommandClose"));
    connect(close, &QPushButton::clicked, this, [this] { CloseEditor(this); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(WindowMargin, WindowMargin, WindowMargin, WindowMargin);
    // Stretch 1 gives the scroll area all spare height; the Close row keeps its natural size.
    layout->addWidget(new FittingScrollArea(body, this), 1);
    layout->addLayout(buttons);

    // The lists are filled before ShowOptFeat sets their current indexes, which need the items to
    // be there.
    FillOptionLists();
    ShowOptionCaptions();
    ShowOptFeat();
}

QWidget* FrmOptFeatures::BuildLeftColumn()
{
    auto* column = new QWidget(this);
    auto* grid = new QGridLayout(column);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(TwipsToPixels(LabelGapTwips));
    grid->setVerticalSpacing(RowSpacing);
    int row = 0;
    // A list's row is its position in LeftColumnLists, not its number: list 18 is row 0 and list 0
    // is row 2.
    for (int list : LeftColumnLists) AddListRow(grid, row++, list);
    return column;
}

QWidget* FrmOptFeatures::BuildRightColumn()
{
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* modes = new QGroupBox(column);
    modes->setObjectName(QStringLiteral("Frame1"));
    auto* modeGrid = new QGridLayout(modes);
    for (int box = optbox::FirstMode; box <= optbox::LastMode; ++box)
        modeGrid->addWidget(MakeCheck(box, modes), box / 2, box % 2);
    layout->addWidget(modes);

    auto* options = new QGroupBox(column);
    options->setObjectName(QStringLiteral("Frame2"));
    auto* optionGrid = new QGridLayout(options);
    // Row 0, spanning all three columns.
    optionGrid->addWidget(MakeCheck(optbox::SingleChangeData, options), 0, 0, 1, 3);
    // Column 0 stays empty below row 0; its minimum width makes the indent.
    optionGrid->setColumnMinimumWidth(0, TwipsToPixels(IndentTwips));
    for (std::size_t i = 0; i < ChannelOptionBoxes.size(); ++i)
        optionGrid->addWidget(MakeCheck(ChannelOptionBoxes[i], options), 1 + static_cast<int>(i / 2),
                              1 + static_cast<int>(i % 2));
    layout->addWidget(options);

    // Boxes 16 and 17 stand on their own under the two frames.
    layout->addWidget(MakeCheck(16, column));
    layout->addWidget(MakeCheck(17, column));

    auto* lists = new QGridLayout;
    lists->setHorizontalSpacing(TwipsToPixels(LabelGapTwips));
    lists->setVerticalSpacing(RowSpacing);
    int row = 0;
    for (int list : RightColumnLists) AddListRow(lists, row++, list);
    layout->addSpacing(6);
    layout->addLayout(lists);
    // The stretch keeps the right column's contents at the top.
    layout->addStretch(1);
    return column;
}

void FrmOptFeatures::AddListRow(QGridLayout* grid, int row, int list)
{
    auto* label = new QLabel(grid->parentWidget());
    label->setObjectName(QStringLiteral("Label1(%1)").arg(list));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* combo = new QComboBox(grid->parentWidget());
    combo->setObjectName(QStringLiteral("Combo1(%1)").arg(list));
    // The label's mnemonic moves the focus to its list.
    label->setBuddy(combo);
    // activated: a choice of the user only, never a value being shown.
    connect(combo, &QComboBox::activated, this, [this, list] { Combo1_Click(list); });
    grid->addWidget(label, row, 0);
    grid->addWidget(combo, row, 1);
    // Stored at the list number, so Combo1(list) finds it whatever row it occupies.
    label1_[static_cast<std::size_t>(list)] = label;
    combo1_[static_cast<std::size_t>(list)] = combo;
}

QCheckBox* FrmOptFeatures::MakeCheck(int box, QWidget* parent)
{
    auto* check = new QCheckBox(parent);
    check->setObjectName(QStringLiteral("Check1(%1)").arg(box));
    // clicked: the user's click only; showing a value does not store it.
    connect(check, &QCheckBox::clicked, this, [this, box] { Check1_Click(box); });
    check1_[static_cast<std::size_t>(box)] = check;
    return check;
}

QComboBox* FrmOptFeatures::Combo1(int index) const
{
    // Out-of-range ids give null. ShowControl and SaveOptFeat rely on this null to treat an id as
    // a check box id instead.
    return IsListId(index) ? combo1_[static_cast<std::size_t>(index)] : nullptr;
}

QLabel* FrmOptFeatures::Label1(int index) const
{
    return IsListId(index) ? label1_[static_cast<std::size_t>(index)] : nullptr;
}

QCheckBox* FrmOptFeatures::Check1(int index) const
{
    return index >= 0 && index < OptCheckSlots ? check1_[static_cast<std::size_t>(index)] : nullptr;
}

void FrmOptFeatures::FillOptionLists()
{
    const int lang = ctx_.Lang();
    for (int list = 0; list < OptListCount; ++list) {
        QComboBox* combo = Combo1(list);
        // Cleared first, so filling again does not duplicate the items.
        combo->clear();
        for (const std::string& item : OptListItems(list, lang)) combo->addItem(Q(item));
    }
}

void FrmOptFeatures::ShowOptionCaptions()
{
    const int lang = ctx_.Lang();
    setWindowTitle(Q(texts::OptWindowCaption, lang));
    for (int list = 0; list < OptListCount; ++list) Label1(list)->setText(Q(OptListLabel(list, lang)));
    for (const OptCheckDef& def : OptChecks())
        Check1(def.Box)->setText(Q(texts::OptCheckCaptions[static_cast<std::size_t>(def.Box)], lang));
    // Frame1 is the modes frame created in BuildRightColumn. Frame2 gets no title here.
    findChild<QGroupBox*>(QStringLiteral("Frame1"))->setTitle(Q(texts::OptModeFrame, lang));
    SetCloseHelpCaptions(this, lang);
}

void FrmOptFeatures::ShowOptFeat()
{
    // One view of the stored OptFeatures serves every control.
    const OptFeatView view = mv::ShowOptFeat(ctx_.Doc.Record.OptFeatures);
    for (int list = 0; list < OptListCount; ++list) ShowControl(list, view);
    // Only the boxes listed by OptChecks are shown, under their id OptCheckIdBase plus box number.
    for (const OptCheckDef& def : OptChecks()) ShowControl(OptCheckIdBase + def.Box, view);
    ShowEnabledStates(view.VoxTimeEnabled, view.ChannelOptionsEnabled);
}

void FrmOptFeatures::ShowControl(int id, const OptFeatView& view)
{
    // A list takes the value as its index. Otherwise the id is taken as a box id, checked only
    // when the value is 1. An id matching neither changes nothing.
    const int shown = view.Shown(id);
    if (QComboBox* combo = Combo1(id)) {
        combo->setCurrentIndex(shown);
    } else if (QCheckBox* check = Check1(id - OptCheckIdBase)) {
        check->setChecked(shown == 1);
    }
}

void FrmOptFeatures::ShowEnabledStates(bool voxTimeEnabled, bool channelOptionsEnabled)
{
    // Follows the stored values; SaveOptFeat calls it again with the states the rules returned.
    Combo1(optlist::VoxTime)->setEnabled(voxTimeEnabled);
    for (int box : ChannelOptionBoxes) Check1(box)->setEnabled(channelOptionsEnabled);
}

void FrmOptFeatures::SaveOptFeat(int id)
{
    // The value is read back from the control the user just changed. An id that matches no control
    // leaves the document untouched.
    int value = -1;
    if (QComboBox* combo = Combo1(id))
        value = combo->currentIndex();
    else if (QCheckBox* check = Check1(id - OptCheckIdBase))
        value = check->isChecked() ? 1 : 0;
    else
        return;

    OptSaveResult result;
    // result is filled inside the step, by reference, so it can be read once ChangeDocument
    // returns.
    ChangeDocument(ctx_, StepCaption(id), [&] { result = mv::SaveOptFeat(ctx_.Doc.Record, id, value); }, this);
    // Taken after the store, so the controls show what the rules made of the choice.
    const OptFeatView view = mv::ShowOptFeat(ctx_.Doc.Record.OptFeatures);
    // Reshows each control that the rules changed besides the one clicked.
    for (int changed : result.ChangedControls) ShowControl(changed, view);
    // A refused choice shows the stored value again.
    if (!result.Accepted) ShowControl(id, view);
    // Uses the enabled states reported by the save rather than those of the view.
    ShowEnabledStates(result.VoxTimeEnabled, result.ChannelOptionsEnabled);
}

void FrmOptFeatures::Combo1_Click(int index)
{
    SaveOptFeat(index);
}

void FrmOptFeatures::Check1_Click(int index)
{
    SaveOptFeat(OptCheckIdBase + index);
    // Only the single-change-data box affects the channel grid.
    if (index != optbox::SingleChangeData) return;
    // The grid shows its per-channel option columns only while channels carry
    // their own options.
    if (ChannelGridColumns* grid = Grid())
        grid->SetOptionColumnsVisible(ChannelOptionColumnsVisible(ctx_.Doc.Record.OptFeatures));
}

QString FrmOptFeatures::StepCaption(int id) const
{
    const int lang = ctx_.Lang();
    // A list's step is named after its label; a box's step uses its caption through PlainCaption;
    // any other id gets an empty name.
    if (Combo1(id)) return Q(OptListLabel(id, lang));
    const int box = id - OptCheckIdBase;
    if (box >= 0 && static_cast<std::size_t>(box) < texts::OptCheckCaptions.size())
        return Q(texts::PlainCaption(texts::OptCheckCaptions[static_cast<std::size_t>(box)][lang]));
    return QString();
}

void FrmOptFeatures::ShowDocument()
{
    ShowOptFeat();
}

ChannelGridColumns* FrmOptFeatures::Grid() const
{
    // area_ is a QPointer, so it reads null once the area is destroyed, as it does when none was
    // given.
    if (!area_) return nullptr;
    // The first child window with the channel window's name. The cast yields null if that widget
    // is not a ChannelGridColumns.
    for (QMdiSubWindow* sub : area_->subWindowList())
        if (sub->widget() && sub->widget()->objectName() == NameChannelWindow)
            return dynamic_cast<ChannelGridColumns*>(sub->widget());
    return nullptr;
}

}  // namespace mv::gui
