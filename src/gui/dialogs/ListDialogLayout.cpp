/*
 * Builds the shared parts of the small choice dialogs. MakeOkCancel creates the two buttons
 * without captions, so the caller sets them afterwards. LayOutListDialog places the label and the
 * list in one row above the buttons. Call MakeOkCancel first, since the layout needs its buttons.
 */
#include "gui/dialogs/ListDialogLayout.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace mv::gui {

OkCancelButtons MakeOkCancel(QDialog* dialog, const char* okName, const char* cancelName)
{
    // Both buttons are parented to the dialog, which owns and deletes them.
    OkCancelButtons buttons{new QPushButton(dialog), new QPushButton(dialog)};
    buttons.Ok->setObjectName(QString::fromLatin1(okName));
    buttons.Ok->setDefault(true);
    buttons.Cancel->setObjectName(QString::fromLatin1(cancelName));
    QObject::connect(buttons.Cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return buttons;
}

void LayOutListDialog(QDialog* dialog, QLabel* label, QComboBox* list, QPushButton* ok, QPushButton* cancel)
{
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    // With a stretch of 1, the list takes all spare width in the row.
    row->addWidget(list, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    // Constructing the layout on the dialog installs it as the dialog's layout, so the dialog must
    // not already have one.
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(row);
    layout->addSpacing(8);
    layout->addLayout(buttons);
}

}  // namespace mv::gui
