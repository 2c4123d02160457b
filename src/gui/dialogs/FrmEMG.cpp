#include "dialogs/FrmEMG.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "app/ButtonCaptions.h"
#include "app/QtText.h"
#include "text/InfoTexts.h"

namespace mv::gui {

namespace {

// The box of a field: "Text" followed by the field's member name.
QString BoxName(InfoField field)
{
    return QStringLiteral("Text") + QString::fromLatin1(InfoFieldName(field));
}

}  // namespace

FrmEMG::FrmEMG(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("FrmEMG"));
    const int lang = ctx_.Lang();
    setWindowTitle(Q(texts::InfoCaption(texts::CapEmbeddedInfoWindow, lang)));

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    for (InfoField field : InfoFieldOrder) {
        auto* box = new QLineEdit(this);
        box->setObjectName(BoxName(field));
        box->setReadOnly(true);
        box->setEnabled(false);
        box->setMinimumWidth(220);
        form->addRow(Q(texts::InfoCaption(texts::InfoFieldCaption(field), lang)), box);
    }
    auto* close = new QPushButton(this);
    close->setObjectName(QStringLiteral("CommandClose"));
    // English for 1, Chinese for any other language.
    SetCloseHelpCaptions(this, lang == 1 ? 1 : 2);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    ShowByData();
}

void FrmEMG::ShowByData()
{
    for (InfoField field : InfoFieldOrder)
        if (auto* box = findChild<QLineEdit*>(BoxName(field)))
            box->setText(Q(ShownInfoValue(ctx_.RadioInfo, field, ctx_.Doc.BandText)));
}

}  // namespace mv::gui
