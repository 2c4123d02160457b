// The main window's side of the edit history: Edit > Undo / Redo and their
// keys, windows showing the document after each step, and the recovery copy
// kept while the document is modified.

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/RecoveryFile.h"
#include "gui/app/AppContext.h"
#include "gui/app/DocumentEdits.h"
#include "gui/app/QtText.h"
#include "core/document/DocumentOps.h"
#include "core/document/RecoveryCopy.h"
#include "gui/editors/EditorWindow.h"
#include "gui/main/frmMain.h"
#include "core/text/HistoryTexts.h"
#include "core/text/MainTexts.h"

namespace mv::gui {

namespace {

// Well within 5 seconds of a change, one write for the changes made meanwhile.
constexpr int RecoveryDelayMs = 1000;

// A text box takes Ctrl+Z for its own typing; with nothing of its own to undo
// (or redo) the key goes on to the document's history.
class UndoKeyRouter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride) return false;
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (!box || box->isReadOnly()) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const bool undo = key->matches(QKeySequence::Undo);
        const bool redo = key->matches(QKeySequence::Redo) ||
                          key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
                          key->keyCombination() == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
        if ((undo && !box->isUndoAvailable()) || (redo && !box->isRedoAvailable())) {
            event->ignore();
            return true;  // not taken by the box: the shortcut runs
        }
        return false;
    }
};

QString EscapeAmpersands(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

void frmMain::BuildHistory()
{
    edits_ = new DocumentEdits(ctx_, this);
    ctx_.Edits = edits_;
    connect(edits_, &DocumentEdits::DocumentChanged, this, &frmMain::ShowChangedDocument);
    connect(edits_, &DocumentEdits::HistoryChanged, this, &frmMain::UpdateUndoActions);

    QAction* undo = actions_.value(QStringLiteral("mnuUndo"));
    QAction* redo = actions_.value(QStringLiteral("mnuRedo"));
    undo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(undo, &QAction::triggered, this, &frmMain::UndoEdit);
    connect(redo, &QAction::triggered, this, &frmMain::RedoEdit);
    qApp->installEventFilter(new UndoKeyRouter(this));

    recovery_ = std::make_unique<platform::RecoveryFile>(ctx_.RecoveryFolder);
    recoveryTimer_.setObjectName(QStringLiteral("TimerRecovery"));
    recoveryTimer_.setSingleShot(true);
    recoveryTimer_.setInterval(RecoveryDelayMs);
    connect(&recoveryTimer_, &QTimer::timeout, this, &frmMain::KeepRecoveryCopy);
    UpdateUndoActions();
}

void frmMain::UpdateUndoActions()
{
    const int lang = ctx_.Lang();
    const EditHistory& history = edits_->History();
    const auto caption = [lang](const TextTable& plain, const TextTable& before, const TextTable& after,
                                const std::string& step) {
        if (step.empty()) return Q(plain, lang);
        return Q(before, lang) + EscapeAmpersands(Q(step)) + Q(after, lang);
    };
    QAction* undo = actions_.value(QStringLiteral("mnuUndo"));
    QAction* redo = actions_.value(QStringLiteral("mnuRedo"));
    undo->setText(caption(texts::CapUndo, texts::CapUndoStepBefore, texts::CapUndoStepAfter, history.UndoCaption()));
    redo->setText(caption(texts::CapRedo, texts::CapRedoStepBefore, texts::CapRedoStepAfter, history.RedoCaption()));
    undo->setEnabled(history.CanUndo());
    redo->setEnabled(history.CanRedo());
}

void frmMain::StoreOpenEdits()
{
    for (QMdiSubWindow* sub : mdiArea_->subWindowList())
        if (auto* editor = dynamic_cast<EditorWindow*>(sub->widget())) editor->CommitEdit();
}

void frmMain::UndoEdit()
{
    // An edit still open is a step of its own, taken back first.
    StoreOpenEdits();
    edits_->Undo();
}

void frmMain::RedoEdit()
{
    StoreOpenEdits();
    edits_->Redo();
}

void frmMain::ShowChangedDocument(QWidget* source)
{
    for (QMdiSubWindow* sub : mdiArea_->subWindowList())
        if (sub->widget() != source)
            if (auto* editor = dynamic_cast<EditorWindow*>(sub->widget())) editor->ShowDocument();
    ShowDocumentCaption();
    panels_[1]->setText(Q(ctx_.Doc.ModelName) + QLatin1Char('[') + Q(ctx_.Doc.BandText) + QLatin1Char(']'));
    // Not restarted by each change: a run of quick edits is still copied within the delay.
    if (!recoveryTimer_.isActive()) recoveryTimer_.start();
}

void frmMain::RecordDocumentRead()
{
    edits_->RecordNewDocument(Q(texts::PlainCaption(texts::MenuCaptionOf("mnuReadFromRadio")[ctx_.Lang()])));
}

void frmMain::DocumentSaved()
{
    edits_->Saved();
    recoveryTimer_.stop();
    recovery_->Remove();
}

void frmMain::KeepRecoveryCopy()
{
    if (IsDocumentModified(ctx_.Doc))
        recovery_->Write(RecoveryCopyBytes(ctx_.Doc));
    else
        recovery_->Remove();
}

void frmMain::OfferRecovery()
{
    const QString leftover = recovery_->FindLeftover();
    if (leftover.isEmpty()) return;
    const auto bytes = platform::RecoveryFile::ReadLeftover(leftover);
    const std::optional<Document> copy = bytes ? ReadRecoveryCopy(*bytes) : std::nullopt;
    if (!copy) {
        // Nothing in it can be given back.
        platform::RecoveryFile::RemoveLeftover(leftover);
        return;
    }
    QString question = Q(texts::MsgRecoveryFound, ctx_.Lang());
    const std::size_t slash = copy->DocumentPath.find_last_of("/\\");
    question = question.arg(Q(slash == std::string::npos ? copy->DocumentPath : copy->DocumentPath.substr(slash + 1)));
    switch (ctx_.Prompt->Ask(U(question), PromptButtons::RestoreDiscard, PromptIcon::Question)) {
    case PromptAnswer::Yes:
        CloseEditorWindows();
        ctx_.Doc = *copy;
        edits_->Reset();
        ApplyMainCaptions();
        OpenEditorWindow(NameChannelWindow);
        CascadeEditorWindows();
        // This run keeps the copy from now on.
        KeepRecoveryCopy();
        platform::RecoveryFile::RemoveLeftover(leftover);
        break;
    case PromptAnswer::No:
        platform::RecoveryFile::RemoveLeftover(leftover);
        break;
    default:
        // Not decided: offered again at the next start.
        break;
    }
}

}  // namespace mv::gui
