/*
 * Asks which groups of a data file to import. The From list holds an all-groups entry followed by
 * one entry per group letter, and the Into list holds the group letters and is enabled only while
 * a single group is chosen. FromGroup and IntoGroup read the choice once the dialog is accepted.
 */
#include "gui/dialogs/FrmImportGroups.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "core/base/FillText.h"
#include "core/text/ChannelTexts.h"
#include "core/text/ExchangeTexts.h"
#include "gui/app/ButtonCaptions.h"
#include "gui/app/QtText.h"
#include "gui/dialogs/ListDialogLayout.h"

namespace mv::gui {

FrmImportGroups::FrmImportGroups(int lang, int into, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmImportGroups"));
    setWindowTitle(Q(texts::CapImportGroups, lang));

    auto* fromLabel = new QLabel(Q(texts::LblImportFrom, lang), this);
    from_ = new QComboBox(this);
    from_->setObjectName(QStringLiteral("ComboFrom"));
    fromLabel->setBuddy(from_);
    auto* intoLabel = new QLabel(Q(texts::LblImportInto, lang), this);
    into_ = new QComboBox(this);
    into_->setObjectName(QStringLiteral("ComboInto"));
    intoLabel->setBuddy(into_);
    const auto [ok, cancel] = MakeOkCancel(this, "Command1", "Command2");
    SetOkCancelCaptions(this, lang);

    LayOutListDialog(this, fromLabel, from_, ok, cancel);
    // The target group's row below the source's, above the buttons.
    auto* intoRow = new QHBoxLayout;
    intoRow->addWidget(intoLabel);
    intoRow->addWidget(into_, 1);
    // Relies on LayOutListDialog having set a QVBoxLayout on the dialog; index 1 puts the Into row
    // right after the layout's first item.
    static_cast<QVBoxLayout*>(layout())->insertLayout(1, intoRow);

    from_->addItem(Q(texts::ImpAllGroups, lang));
    for (const auto letter : texts::ChGroupLetters) {
        from_->addItem(Q(FillText(texts::ImpFromGroup.In(lang), {std::string(letter)})));
        into_->addItem(Q(letter));
    }
    into_->setCurrentIndex(into);
    into_->setEnabled(false);
    connect(from_, &QComboBox::currentIndexChanged, this, [this](int i) { into_->setEnabled(i > 0); });

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

std::optional<int> FrmImportGroups::FromGroup() const
{
    if (from_->currentIndex() <= 0) return std::nullopt;
    // From entry 1 is group 0, entry 2 is group 1, and so on, because entry 0 stands for all
    // groups.
    return from_->currentIndex() - 1;
}

// Returns the Into index even while the list is disabled for an all-groups import.
int FrmImportGroups::IntoGroup() const { return into_->currentIndex(); }

}  // namespace mv::gui
