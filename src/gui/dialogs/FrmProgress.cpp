#include "dialogs/FrmProgress.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include "app/QtText.h"
#include "app/Twips.h"
#include "dialogs/ProgressTexts.h"

namespace mv::gui {

namespace {

constexpr int CaptionGapTwips = 10;
constexpr int WindowWidth = 420;
constexpr int WindowHeight = 110;
constexpr int Margin = 16;
constexpr int PercentWidth = 48;

}  // namespace

FrmProgress::FrmProgress(int jobKind, int languageIndex, std::function<void()> onLoad, QWidget* parent)
    : QDialog(parent), onLoad_(std::move(onLoad))
{
    setObjectName(QStringLiteral("FrmProgress"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(WindowWidth, WindowHeight);
    setWindowTitle(jobKind == 2 ? Q(texts::ProgressCaptionWrite, languageIndex)
                                : Q(texts::ProgressCaptionRead, languageIndex));

    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("ProgressBar1"));
    bar_->setRange(0, 100);
    bar_->setTextVisible(false);
    bar_->setGeometry(Margin, WindowHeight - Margin - 24, WindowWidth - 2 * Margin, 24);

    percent_ = new QLabel(this);
    percent_->setObjectName(QStringLiteral("LabelPercent"));
    percent_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    percent_->setGeometry(WindowWidth - Margin - PercentWidth, Margin, PercentWidth, 24);

    caption_ = new QLabel(Q(texts::ProgressCaptionLabel, languageIndex), this);
    caption_->setObjectName(QStringLiteral("LabelCaption"));
    caption_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    SetProgressValue(0);
    percent_->setText(QStringLiteral("0%"));
    PlaceCaptionLabel();
}

void FrmProgress::PlaceCaptionLabel()
{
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
    bar_->setValue(std::clamp(percent, 0, 100));
}

void FrmProgress::SetPercentText(const QString& text)
{
    percent_->setText(text);
}

void FrmProgress::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (loaded_) return;
    loaded_ = true;
    // Started from the event loop of the modal window, so the job's replies and
    // time-outs are handled while the window is up.
    if (onLoad_) QTimer::singleShot(0, this, [this] { onLoad_(); });
}

void FrmProgress::CloseByJob()
{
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
    // Escape would reject the dialog: the window has no way to stop the job.
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

}  // namespace mv::gui
