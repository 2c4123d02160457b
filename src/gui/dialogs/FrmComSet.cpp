#include "gui/dialogs/FrmComSet.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "gui/app/AppContext.h"
#include "gui/app/ButtonCaptions.h"
#include "gui/app/QtText.h"
#include "gui/app/SettingsStore.h"
#include "gui/app/WindowFitting.h"
#include "gui/dialogs/ListDialogLayout.h"
#include "core/text/SharedTexts.h"

namespace mv::gui {

namespace {

constexpr int ReShowInterval = 1000;
// Room beside the caption for the title bar's icon and buttons.
constexpr int TitleBarButtonsWidth = 140;

}  // namespace

QString ComboTextMatch(const QStringList& list, const QString& text)
{
    if (list.isEmpty()) return {};
    return list.contains(text) ? text : list.constFirst();
}

FrmComSet::FrmComSet(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("FrmComSet"));
    FitOnShow(this);
    const int lang = ctx_.Lang();
    setWindowTitle(Q(texts::CapCommunicationPort, lang));

    label_ = new QLabel(Q(texts::CapComPrefix, lang), this);
    label_->setObjectName(QStringLiteral("Label1"));
    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("Combo1"));
    combo_->setMinimumWidth(180);
    const auto [ok, cancel] = MakeOkCancel(this, "CommandOK", "CommandCancel");
    SetCommandOkCancelCaptions(this, lang);

    LayOutListDialog(this, label_, combo_, ok, cancel);
    // Entries with their descriptions are long; the caption stays readable too.
    combo_->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    ShowPorts(Q(ctx_.Settings.PortName));
    setMinimumWidth(std::max(sizeHint().width(),
                             QFontMetrics(font()).horizontalAdvance(windowTitle()) + TitleBarButtonsWidth));

    // The highlighted entry is the choice, whether clicked or reached by the keys.
    connect(combo_, &QComboBox::currentIndexChanged, this, [this](int i) { selectedPort_ = PortAt(i); });
    connect(ok, &QPushButton::clicked, this, &FrmComSet::CommandOK_Click);

    reShowComPortTimer_.setObjectName(QStringLiteral("ReShowComPortTimer"));
    reShowComPortTimer_.setInterval(ReShowInterval);
    connect(&reShowComPortTimer_, &QTimer::timeout, this, &FrmComSet::ReShowComPortTimer_Timer);
    reShowComPortTimer_.start();
}

void FrmComSet::ShowPorts(const QString& port)
{
    const QStringList ports = ctx_.ListPorts ? ctx_.ListPorts() : QStringList();
    // The same ports as shown: the list stays as it is, with the user's
    // highlighted entry and an open drop-down.
    if (ports == shownPorts_ && combo_->count() == ports.size()) return;
    shownPorts_ = ports;
    const QMap<QString, QString> descriptions =
        ctx_.PortDescriptions ? ctx_.PortDescriptions() : QMap<QString, QString>();
    const QString match = ComboTextMatch(ports, port);
    const QSignalBlocker quiet(combo_);
    combo_->clear();
    for (const QString& p : ports) {
        const QString description = descriptions.value(p);
        combo_->addItem(description.isEmpty() ? p : p + QStringLiteral("  (") + description + QLatin1Char(')'), p);
    }
    combo_->setCurrentIndex(match.isEmpty() ? -1 : static_cast<int>(ports.indexOf(match)));
    selectedPort_ = match;
}

QString FrmComSet::PortAt(int i) const
{
    return i < 0 || i >= combo_->count() ? QString() : combo_->itemData(i).toString();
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
        ctx_.Settings.PortName = U(PortAt(combo_->currentIndex()));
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
