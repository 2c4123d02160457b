#include "dialogs/FrmPrintList.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/QtText.h"
#include "text/MainTexts.h"

namespace mv::gui {

namespace {

QPushButton* Button(QWidget* parent, const char* name, std::string_view caption)
{
    auto* b = new QPushButton(Q(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

QLineEdit* RangeBox(QWidget* parent, int index)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("Text1(%1)").arg(index));
    box->setFixedWidth(48);
    return box;
}

}  // namespace

FrmPrintList::FrmPrintList(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmPrintList"));
    setWindowTitle(Q(texts::PrintListCaption));

    auto* grid = new QGridLayout;
    for (int i = 0; i < static_cast<int>(texts::PrintListChecks.size()); ++i) {
        auto* check = new QCheckBox(Q(texts::PrintListChecks[static_cast<std::size_t>(i)]), this);
        check->setObjectName(QStringLiteral("Check1(%1)").arg(i));
        grid->addWidget(check, i, 0);
        if (i < 2) {
            // Start and end channel of the two channel ranges.
            auto* label = new QLabel(Q(texts::PrintListRange), this);
            label->setObjectName(i == 0 ? QStringLiteral("Label1") : QStringLiteral("Label2"));
            grid->addWidget(label, i, 1, Qt::AlignRight);
            grid->addWidget(RangeBox(this, 2 * i), i, 2);
            grid->addWidget(RangeBox(this, 2 * i + 1), i, 3);
        }
    }
    grid->setColumnStretch(4, 1);

    auto* side = new QVBoxLayout;
    side->addWidget(Button(this, "CommandSelAll", texts::PrintListSelectAll));
    side->addWidget(Button(this, "CommandClrAll", texts::PrintListClearAll));
    side->addWidget(Button(this, "CommandSet", texts::PrintListSetup));
    side->addStretch(1);

    auto* top = new QHBoxLayout;
    top->addLayout(grid, 1);
    top->addSpacing(12);
    top->addLayout(side);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(Button(this, "Command1", texts::PrintListOk));
    bottom->addWidget(Button(this, "Command2", texts::PrintListCancel));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addLayout(bottom);
}

}  // namespace mv::gui
