/*
 * Builds the window's two message-line boxes, each with the keyboard filter and right-click guard,
 * and shows the document's embedded message lines in them through the context's code page. The
 * window also filters each box's own events: a FocusOut stores that box's text into its line as
 * one undoable ChangeDocument step, and CommitEdit does the same for the box that has the focus.
 * ShowDocument refreshes only boxes without unstored typing, so edits in progress survive changes
 * made elsewhere.
 */
#include "gui/features/FrmEmbMsg.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/app/AppContext.h"
#include "gui/app/ButtonCaptions.h"
#include "gui/app/DocumentEdits.h"
#include "gui/app/QtText.h"
#include "gui/features/CloseEditor.h"
#include "core/features/MessageLine.h"
#include "gui/features/TextBoxGuards.h"
#include "core/text/FeatureTexts.h"
#include "core/text/HistoryTexts.h"

namespace mv::gui {

namespace {

// The code page for converting between the document's bytes and the boxes' text. A static Latin-1
// page stands in when the context has none, so callers never dereference a null Codes.
const CodePage& CodesOf(const AppContext& ctx)
{
    static const Latin1CodePage latin1;
    return ctx.Codes ? *ctx.Codes : latin1;
}

}  // namespace

FrmEmbMsg::FrmEmbMsg(AppContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("FrmEmbMsg"));
    const int lang = ctx_.Lang();
    setWindowTitle(Q(texts::LocalInfoCaption, lang));

    keys_ = new KeyFilter(this);
    guard_ = new RightClickGuard(this);
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < 2; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        // The limit counts characters of the box's text, not stored bytes.
        box->setMaxLength(static_cast<int>(MessageLineLength));
        // Room for a whole line of wide letters.
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(MessageLineLength, QLatin1Char('W'))) + 16);
        keys_->Install(box);
        guard_->Install(box);
        // The window filters its own boxes, so that a FocusOut reaches Text1_LostFocus in
        // eventFilter.
        box->installEventFilter(this);
        text1_[static_cast<std::size_t>(i)] = box;
        layout->addWidget(box);
    }
    auto* close = new QPushButton(this);
    close->setObjectName(QStringLiteral("CommandClose"));
    SetCloseHelpCaptions(this, lang);
    connect(close, &QPushButton::clicked, this, [this] { CloseEditor(this); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addSpacing(6);
    layout->addLayout(buttons);

    ShowLines();
}

QLineEdit* FrmEmbMsg::Text1(int index) const
{
    // Null for any index other than 0 or 1. eventFilter and CommitEdit pass only 0 and 1.
    return index == 0 || index == 1 ? text1_[static_cast<std::size_t>(index)] : nullptr;
}

void FrmEmbMsg::ShowLines()
{
    // Box i shows EmbeddedMessage[i]; both arrays have two entries.
    for (std::size_t i = 0; i < text1_.size(); ++i)
        text1_[i]->setText(Q(CodesOf(ctx_).ToUtf8(ShowMessageLine(ctx_.Doc.Record.EmbeddedMessage[i]))));
}

void FrmEmbMsg::Text1_LostFocus(int index)
{
    QLineEdit* box = Text1(index);
    if (!box) return;
    MessageLine& line = ctx_.Doc.Record.EmbeddedMessage[static_cast<std::size_t>(index)];
    const std::string typed = CodesOf(ctx_).FromUtf8(U(box->text()), true);
    // Leaving a box unchanged keeps its line byte for byte (whatever follows
    // the NUL in a line read from a file or a radio).
    // Stored (or unchanged): ShowDocument may show the line again.
    box->setModified(false);
    if (typed == ShowMessageLine(line)) return;
    const int lang = ctx_.Lang();
    // The undo step is named with the 1-based line number: box 0 gives the step text followed by
    // "1".
    const QString caption = Q(texts::StepMessageLine, lang) + QString::number(index + 1) +
                            Q(texts::StepMessageLineAfter, lang);
    // The lambda holds references to line and typed and runs inside ChangeDocument, so the store
    // is recorded under that caption.
    ChangeDocument(ctx_, caption, [&] { StoreMessageLine(line, typed); }, this);
}

void FrmEmbMsg::ShowDocument()
{
    // A box with typing not stored yet keeps it: another window changed the document.
    for (std::size_t i = 0; i < text1_.size(); ++i)
        if (!text1_[i]->isModified())
            text1_[i]->setText(Q(CodesOf(ctx_).ToUtf8(ShowMessageLine(ctx_.Doc.Record.EmbeddedMessage[i]))));
}

void FrmEmbMsg::CommitEdit()
{
    // Only the focused box needs storing. Any other box was stored when it lost the focus.
    for (int i = 0; i < 2; ++i)
        if (focusWidget() == Text1(i)) Text1_Validate(i);
}

bool FrmEmbMsg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut)
        for (int i = 0; i < 2; ++i)
            if (watched == Text1(i)) Text1_LostFocus(i);
    // The event is passed on, not consumed, so the box still handles its own focus change.
    return QWidget::eventFilter(watched, event);
}

}  // namespace mv::gui
