/*
 * Lets the user pick or type a serial port and run a connection check with PortDoctor, then shows
 * its report in a fixed-width read-only text box. StartCheck disables the inputs and starts the
 * check; the doctor's finished signal runs ShowResult, which keeps the text, shows it, enables the
 * inputs again and emits checkFinished. Closing is refused while a check runs, so the window
 * cannot go away under a running doctor.
 */
#include "gui/dialogs/FrmCheckConnection.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/PortDoctor.h"
#include "gui/app/AppContext.h"
#include "gui/app/QtText.h"
#include "gui/app/WindowFitting.h"
#include "core/text/DiagTexts.h"

namespace mv::gui {

FrmCheckConnection::FrmCheckConnection(AppContext& ctx, SerialTrace* trace, QWidget* parent)
    : QDialog(parent), ctx_(ctx), doctor_(new PortDoctor(this))
{
    setObjectName(QStringLiteral("FrmCheckConnection"));
    FitOnShow(this);
    const int lang = ctx.Lang();
    setWindowTitle(Q(texts::CapCheckConnection, lang));
    doctor_->SetTrace(trace);
    doctor_->SetReader({lang, true});

    label_ = new QLabel(Q(texts::CapCheckPort, lang), this);
    port_ = new QComboBox(this);
    port_->setObjectName(QStringLiteral("cboPort"));
    port_->setEditable(true);
    port_->setMinimumContentsLength(24);
    // ListPorts is optional; without it the list holds only the saved port.
    if (ctx.ListPorts) port_->addItems(ctx.ListPorts());
    const QString current = Q(ctx.Settings.PortName);
    // The saved port is put first when it is not among those listed, so it can always be chosen,
    // even if it is empty.
    if (port_->findText(current) < 0) port_->insertItem(0, current);
    port_->setCurrentText(current);
    label_->setBuddy(port_);
    check_ = new QPushButton(Q(texts::CapCheckRun, lang), this);
    check_->setObjectName(QStringLiteral("cmdCheck"));
    check_->setDefault(true);
    close_ = new QPushButton(Q(texts::CapCheckClose, lang), this);
    close_->setObjectName(QStringLiteral("cmdClose"));
    result_ = new QPlainTextEdit(this);
    result_->setObjectName(QStringLiteral("txtResult"));
    result_->setReadOnly(true);
    result_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    result_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    auto* top = new QHBoxLayout;
    top->addWidget(label_);
    top->addWidget(port_, 1);
    top->addWidget(check_);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(result_, 1);
    layout->addLayout(bottom);
    resize(720, 420);

    connect(check_, &QPushButton::clicked, this, &FrmCheckConnection::StartCheck);
    connect(close_, &QPushButton::clicked, this, &FrmCheckConnection::reject);
    connect(doctor_, &PortDoctor::finished, this, &FrmCheckConnection::ShowResult);
}

FrmCheckConnection::~FrmCheckConnection() = default;

void FrmCheckConnection::StartCheck()
{
    // A second click during a check is ignored; the button is disabled as well.
    if (doctor_->Running()) return;
    check_->setEnabled(false);
    port_->setEnabled(false);
    result_->setPlainText(Q(texts::CapCheckRunning, ctx_.Lang()));
    // Surrounding spaces are cut, so " COM3 " checks COM3.
    doctor_->Start(U(port_->currentText().trimmed()));
}

void FrmCheckConnection::ShowResult()
{
    // The report is kept in text_ as well as shown.
    text_ = doctor_->Text();
    result_->setPlainText(Q(text_));
    check_->setEnabled(true);
    port_->setEnabled(true);
    Q_EMIT checkFinished();
}

void FrmCheckConnection::reject()
{
    // The radio check ends on its own within its time-outs; the window waits for it.
    if (doctor_->Running()) return;
    QDialog::reject();
}

}  // namespace mv::gui
