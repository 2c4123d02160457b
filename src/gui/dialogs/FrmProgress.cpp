/*
 * Builds the modal progress window for a radio read or write and lets the running job drive it:
 * the job sets the bar, the percentage text and the transfer line, then closes the window through
 * CloseByJob. The job itself starts from onLoad, queued on the first show so that it runs inside
 * the modal event loop. Cancel and Escape both go through RequestCancel, which disables the button
 * and emits cancelRequested only once. Close requests that do not come from the job are ignored,
 * so the window stays up until the job ends.
 */
#include "gui/dialogs/FrmProgress.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "gui/app/QtText.h"
#include "gui/app/Twips.h"
#include "gui/app/WindowFitting.h"
#include "gui/dialogs/ProgressTexts.h"
#include "core/text/SharedTexts.h"
#include "core/text/TransferTexts.h"
#include "core/base/FillText.h"
#include "core/transfer/Progress.h"

namespace mv::gui {

namespace {

// The gap between the caption and the percentage label, in twips, converted to pixels when the
// caption is placed.
constexpr int CaptionGapTwips = 10;
constexpr int WindowWidth = 420;
constexpr int WindowHeight = 150;
constexpr int Margin = 16;
constexpr int PercentWidth = 48;
constexpr int BarTop = 72;
constexpr int ButtonWidth = 96;
constexpr int ButtonHeight = 28;

// Example: 1234567 has seven digits, so spaces go in at 4 and then at 1, giving "1 234 567"; a
// value of three digits or fewer is left as it is.
QString Thousands(int value)
{
    // Digits grouped by three with a thin space, whatever the locale.
    QString digits = QString::number(value);
    for (int at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QChar(0x2009));
    return digits;
}

}  // namespace

FrmProgress::FrmProgress(int jobKind, int languageIndex, std::function<void()> onLoad, QWidget* parent)
    : QDialog(parent), languageIndex_(languageIndex), onLoad_(std::move(onLoad))
{
    setObjectName(QStringLiteral("FrmProgress"));
    FitOnShow(this);
    setModal(true);
    // CustomizeWindowHint with only the title hint leaves the title bar without a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(WindowWidth, WindowHeight);
    // Only jobKind 2 gets the write caption; any other value gets the read caption.
    setWindowTitle(jobKind == 2 ? Q(texts::ProgressCaptionWrite, languageIndex)
                                : Q(texts::ProgressCaptionRead, languageIndex));

    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("ProgressBar1"));
    bar_->setRange(0, 100);
    bar_->setTextVisible(false);
    // The window has a fixed size, so absolute geometry holds for every child.
    bar_->setGeometry(Margin, BarTop, WindowWidth - 2 * Margin, 24);

    transfer_ = new QLabel(this);
    transfer_->setObjectName(QStringLiteral("LabelTransfer"));
    transfer_->setGeometry(Margin, Margin + 28, WindowWidth - 2 * Margin, 24);

    cancel_ = new QPushButton(Q(texts::CapCancel, languageIndex), this);
    cancel_->setObjectName(QStringLiteral("CommandCancel"));
    // Without this, Enter in the dialog could press Cancel as an auto-default button.
    cancel_->setAutoDefault(false);
    cancel_->setGeometry(WindowWidth - Margin - ButtonWidth, WindowHeight - Margin - ButtonHeight + 6, ButtonWidth,
                         ButtonHeight);
    connect(cancel_, &QPushButton::clicked, this, &FrmProgress::RequestCancel);

    percent_ = new QLabel(this);
    percent_->setObjectName(QStringLiteral("LabelPercent"));
    percent_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    percent_->setGeometry(WindowWidth - Margin - PercentWidth, Margin, PercentWidth, 24);

    // The caption is created after the percentage label because PlaceCaptionLabel takes its
    // position from that label.
    caption_ = new QLabel(Q(texts::ProgressCaptionLabel, languageIndex), this);
    caption_->setObjectName(QStringLiteral("LabelCaption"));
    caption_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    SetProgressValue(0);
    percent_->setText(QStringLiteral("0%"));
    PlaceCaptionLabel();
}

void FrmProgress::PlaceCaptionLabel()
{
    // The width follows the caption text, which changes with the language and with SetCaption
    // callers.
    caption_->adjustSize();
    const int width = caption_->sizeHint().width();
    caption_->setGeometry(percent_->x() - width - TwipsToPixels(CaptionGapTwips), percent_->y(), width,
                          percent_->height());
}

void FrmProgress::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    PlaceCaptionLabel();
}

void FrmProgress::SetProgressValue(int percent)
{
    // Out-of-range input is pinned: 130 shows as 100 and -5 shows as 0.
    bar_->setValue(std::clamp(percent, 0, 100));
}

void FrmProgress::SetPercentText(const QString& text)
{
    percent_->setText(text);
}

void FrmProgress::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A later show, for example after the window is hidden and shown again, must not start the job
    // a second time.
    if (loaded_) return;
    loaded_ = true;
    // Started from the event loop of the modal window, so the job's replies and
    // time-outs are handled while the window is up.
    if (onLoad_) QTimer::singleShot(0, this, [this] { onLoad_(); });
}

void FrmProgress::CloseByJob()
{
    // The flag is set before accept so that closeEvent lets this close through.
    closingByJob_ = true;
    accept();
}

void FrmProgress::closeEvent(QCloseEvent* event)
{
    // Only the job closes this window.
    if (!closingByJob_) event->ignore();
}

void FrmProgress::keyPressEvent(QKeyEvent* event)
{
    // Escape would reject the dialog at once; the job closes it when it has ended.
    if (event->key() == Qt::Key_Escape) {
        RequestCancel();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FrmProgress::RequestCancel()
{
    // A disabled button marks a cancel already asked for, so repeated clicks or Escape presses
    // emit nothing more.
    if (!cancel_->isEnabled()) return;
    cancel_->setEnabled(false);
    cancel_->setText(Q(texts::CapCancelling, languageIndex_));
    Q_EMIT cancelRequested();
}

void FrmProgress::SetTransfer(int done, int total, double bytesPerSecond, std::optional<double> secondsLeft)
{
    const int lang = languageIndex_;
    // Example: done 1234 and total 56789 are filled in as "1 234" and "56 789".
    QString text = Q(FillText(texts::CapBytesDone.In(lang), {U(Thousands(done)), U(Thousands(total))}));
    // The rate appears only when it is positive and is rounded to the nearest byte: 1500.6 becomes
    // 1501.
    if (bytesPerSecond > 0)
        text += QStringLiteral("   ") +
                Q(FillText(texts::CapRate.In(lang), {U(Thousands(static_cast<int>(bytesPerSecond + 0.5)))}));
    // The time left is added only once the job can estimate it.
    if (secondsLeft) text += QStringLiteral("   ") + Q(FillText(texts::CapTimeLeft.In(lang), {DurationText(*secondsLeft)}));
    transfer_->setText(text);
}

}  // namespace mv::gui
