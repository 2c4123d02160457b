#include "dialogs/FrmComSet.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "app/AppContext.h"
#include "app/ButtonCaptions.h"
#include "app/QtText.h"
#include "app/SettingsStore.h"
#include "dialogs/ListDialogLayout.h"
#include "text/SharedTexts.h"

namespace mv::gui {

namespace {

constexpr int ReShowInterval = 1000;

}  // namespace

QString ComboTextMatch(const QStringList& list, const QString& text)
{
    if (list.isEmpty()) return {};
    return list.contains(text) ? text : list.constFirst();
}

FrmComSet::FrmComSet(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("FrmComSet"));
    const int lang = ctx_.Lang();
    setWindowTitle(Q(texts::CapCommunicationPort, lang));

    label_ = new QLabel(Q(texts::CapComPrefix, lang), this);
    label_->setObjectName(QStringLiteral("Label1"));
    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("Combo1"));
    combo_->setMinimumWidth(180);
    auto* ok = new QPushButton(this);
    ok->setObjectName(QStringLiteral("CommandOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(this);
    cancel->setObjectName(QStringLiteral("CommandCancel"));
    SetCommandOkCancelCaptions(this, lang);

    LayOutListDialog(this, label_, combo_, ok, cancel);

    ShowPorts(Q(ctx_.Settings.PortName));

    connect(combo_, &QComboBox::activated, this, [this] { selectedPort_ = combo_->currentText(); });
    connect(ok, &QPushButton::clicked, this, &FrmComSet::CommandOK_Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    reShowComPortTimer_.setObjectName(QStringLiteral("ReShowComPortTimer"));
    reShowComPortTimer_.setInterval(ReShowInterval);
    connect(&reShowComPortTimer_, &QTimer::timeout, this, &FrmComSet::ReShowComPortTimer_Timer);
    reShowComPortTimer_.start();
}

void FrmComSet::ShowPorts(const QString& port)
{
    const QStringList ports = ctx_.ListPorts ? ctx_.ListPorts() : QStringList();
    combo_->clear();
    combo_->addItems(ports);
    const QString match = ComboTextMatch(ports, port);
    combo_->setCurrentIndex(match.isEmpty() ? -1 : combo_->findText(match));
    selectedPort_ = match;
}

void FrmComSet::ReShowComPortTimer_Timer()
{
    ShowPorts(selectedPort_);
}

void FrmComSet::CommandOK_Click()
{
    if (combo_->currentIndex() < 0) {
        // Nothing to choose from: no port, and the settings file keeps its value.
        ctx_.Settings.PortName.clear();
    } else {
        ctx_.Settings.PortName = U(combo_->currentText());
        ctx_.Store->WritePortSettings(ctx_.Settings);
    }
    accept();
}

void FrmComSet::done(int result)
{
    reShowComPortTimer_.stop();
    QDialog::done(result);
}

}  // namespace mv::gui
