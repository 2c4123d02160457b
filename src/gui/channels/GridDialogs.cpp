/*
 * Builds the two small dialogs of the row commands as form layouts of combo boxes above a shared
 * OK/Cancel box, with every caption taken from the language index. SetColumnDialog lists the
 * column fields Busy through EncTone plus one extra TX-offset entry. Choosing a column either
 * refills and enables the value list or enables the offset box, and OK stays usable only while an
 * offset, when one is wanted, parses. GroupsDialog lists the operations, worded with the shown
 * group's letter, and the other groups to act with. The accessors read the widgets' current state,
 * so they return the user's last choice.
 */
#include "gui/channels/GridDialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "gui/app/QtText.h"
#include "core/channels/ChannelOps.h"
#include "core/channels/ChannelView.h"
#include "core/base/NumberText.h"
#include "core/text/ChannelOpsTexts.h"
#include "core/text/ChannelTexts.h"
#include "core/base/FillText.h"
#include "core/text/SharedTexts.h"

namespace mv::gui {

namespace {

// The TX offset's entry in the column list, after fields 3..11.
constexpr int TxOffsetEntry = field::EncTone + 1;

// "-0.6", "+1", "0.01": a sign, then a number with "." whatever the locale.
std::optional<double> ParseOffset(const QString& text)
{
    // Only one leading sign is taken off before ParseNumericText sees the rest: "-0.6" gives sign
    // -1.0 and 0.6, so the result is -0.6, while "+1" gives 1.0.
    std::string s = U(text.trimmed());
    double sign = 1.0;
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
        if (s[0] == '-') sign = -1.0;
        s.erase(0, 1);
    }
    const auto v = ParseNumericText(s);
    if (!v) return std::nullopt;
    return sign * *v;
}

// The box is parented to the dialog, so the dialog owns it. Its accepted and rejected signals go
// to accept and reject, so OK and Cancel end the dialog with their result.
QDialogButtonBox* Buttons(QDialog* dialog, int lang)
{
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    box->button(QDialogButtonBox::Ok)->setText(Q(texts::CapOk, lang));
    box->button(QDialogButtonBox::Cancel)->setText(Q(texts::CapCancel, lang));
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return box;
}

}  // namespace

SetColumnDialog::SetColumnDialog(int lang, QWidget* parent) : QDialog(parent), lang_(lang)
{
    setObjectName(QStringLiteral("SetColumnDialog"));
    setWindowTitle(Q(texts::CapSetColumnTitle, lang));
    auto* form = new QFormLayout(this);
    columns_ = new QComboBox(this);
    columns_->setObjectName(QStringLiteral("ColumnList"));
    // Each item carries its field code as data, so FieldCode does not depend on the item's list
    // position, and the column title is looked up by that same code.
    for (int f = field::Busy; f <= field::EncTone; ++f)
        columns_->addItem(Q(texts::ChColumnTitles[static_cast<std::size_t>(f)], lang), f);
    // The offset entry's data is one past EncTone, so it can never be taken for one of the field
    // codes above it.
    columns_->addItem(Q(texts::CapTxOffset, lang), TxOffsetEntry);
    values_ = new QComboBox(this);
    values_->setObjectName(QStringLiteral("ValueList"));
    offset_ = new QLineEdit(this);
    offset_->setObjectName(QStringLiteral("OffsetBox"));
    valueLabel_ = new QLabel(Q(texts::CapValueLabel, lang), this);
    form->addRow(Q(texts::CapColumnLabel, lang), columns_);
    form->addRow(valueLabel_, values_);
    form->addRow(Q(texts::CapTxOffsetLabel, lang), offset_);
    QDialogButtonBox* box = Buttons(this, lang);
    ok_ = box->button(QDialogButtonBox::Ok);
    form->addRow(box);
    connect(columns_, &QComboBox::currentIndexChanged, this, &SetColumnDialog::ColumnChosen);
    connect(offset_, &QLineEdit::textChanged, this, &SetColumnDialog::CheckOffset);
    // This call is made once by hand, so the value list and OK already match the first column
    // before any signal fires.
    ColumnChosen();
}

// For the offset entry the value list is emptied and disabled. For a real field it is refilled
// with ChannelListItems for that code and language. CheckOffset runs last so OK follows the new
// column.
void SetColumnDialog::ColumnChosen()
{
    const bool offset = IsTxOffset();
    values_->clear();
    if (!offset)
        for (const std::string& item : ChannelListItems(FieldCode(), lang_)) values_->addItem(Q(item));
    values_->setEnabled(!offset);
    offset_->setEnabled(offset);
    CheckOffset();
}

// OK is always enabled for a field column. For the offset entry it is enabled only while the box
// holds a text such as "+1" that ParseOffset accepts.
void SetColumnDialog::CheckOffset() { ok_->setEnabled(!IsTxOffset() || ParseOffset(offset_->text()).has_value()); }

bool SetColumnDialog::IsTxOffset() const { return columns_->currentData().toInt() == TxOffsetEntry; }
int SetColumnDialog::FieldCode() const { return columns_->currentData().toInt(); }
// This is the value's position in the list, not its text; Qt reports -1 when the list is empty.
int SetColumnDialog::Position() const { return values_->currentIndex(); }
// An offset that does not parse gives 0.0, but CheckOffset keeps OK disabled in that case.
double SetColumnDialog::Offset() const { return ParseOffset(offset_->text()).value_or(0.0); }

GroupsDialog::GroupsDialog(int lang, int group, QWidget* parent) : QDialog(parent), group_(group)
{
    setObjectName(QStringLiteral("GroupsDialog"));
    setWindowTitle(Q(texts::CapGroupsTitle, lang));
    auto* form = new QFormLayout(this);
    operations_ = new QComboBox(this);
    operations_->setObjectName(QStringLiteral("OperationList"));
    // A group outside 0..5 gets an empty letter, so the operation texts are filled with nothing.
    const std::string letter =
        group >= 0 && group < 6 ? std::string(texts::ChGroupLetters[static_cast<std::size_t>(group)]) : "";
    // op[lang] picks each operation's text in the dialog's language, and FillText puts the group
    // letter into it.
    for (const TextTable& op : texts::CapGroupOperations) operations_->addItem(Q(FillText(op[lang], {letter})));
    groups_ = new QComboBox(this);
    groups_->setObjectName(QStringLiteral("OtherGroupList"));
    // The shown group is left out, and each item keeps its group index as data: with group 2
    // shown, the items are groups 0, 1, 3 and onward, and OtherGroup returns that index, not the
    // list position.
    for (int g = 0; g < static_cast<int>(texts::ChGroupLetters.size()); ++g)
        if (g != group) groups_->addItem(Q(texts::ChGroupLetters[static_cast<std::size_t>(g)]), g);
    form->addRow(Q(texts::CapGroupOperationLabel, lang), operations_);
    form->addRow(Q(texts::CapOtherGroupLabel, lang), groups_);
    form->addRow(Buttons(this, lang));
    // Operation 3 involves no other group, so the group list is disabled while it is chosen.
    connect(operations_, &QComboBox::currentIndexChanged, this,
            [this](int op) { groups_->setEnabled(op != 3); });
}

// This is the list position, so it depends on the order of CapGroupOperations.
int GroupsDialog::Operation() const { return operations_->currentIndex(); }
int GroupsDialog::OtherGroup() const { return groups_->currentData().toInt(); }

}  // namespace mv::gui
