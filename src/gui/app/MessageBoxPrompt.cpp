/*
 * Shows the program's questions as QMessageBox dialogs and turns the clicked button into a
 * PromptAnswer. Ask logs the text, builds a box with the application title, and maps PromptIcon
 * and PromptButtons to Qt's icons and standard buttons. It then recaptions those buttons from the
 * program's own text tables. Restore/Discard and Replace/Append/Merge get added buttons with their
 * own captions through ExecOwnButtons. Every other kind is answered from the standard button exec
 * returns, and a close by Escape or the title bar gives that kind's cancelling answer.
 */
#include "gui/app/MessageBoxPrompt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/LogCategories.h"
#include "gui/app/QtText.h"
#include "core/text/ExchangeTexts.h"
#include "core/text/HistoryTexts.h"
#include "core/text/MainTexts.h"

namespace mv::gui {

namespace {

// PromptIcon::None, and any value the switch does not list, gives NoIcon.
QMessageBox::Icon ToIcon(PromptIcon icon)
{
    switch (icon) {
    case PromptIcon::Warning: return QMessageBox::Warning;
    case PromptIcon::Question: return QMessageBox::Question;
    case PromptIcon::Error: return QMessageBox::Critical;
    case PromptIcon::Information: return QMessageBox::Information;
    case PromptIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToButtons(PromptButtons buttons)
{
    switch (buttons) {
    case PromptButtons::Ok: return QMessageBox::Ok;
    case PromptButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case PromptButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    // These two kinds get their answering buttons from ExecOwnButtons; the lone standard Cancel of
    // Replace/Append/Merge lets that choice be cancelled.
    case PromptButtons::RestoreDiscard: return QMessageBox::NoButton;
    case PromptButtons::ReplaceAppendMerge: return QMessageBox::Cancel;
    case PromptButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case PromptButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    // Only reached for a value outside the enumeration, which then shows a single OK.
    return QMessageBox::Ok;
}

// The buttons speak the program's language, not only the desktop's.
constexpr TextTable BtnOk{"OK", "确定"};
constexpr TextTable BtnCancel{"Cancel", "取消"};
constexpr TextTable BtnYes{"&Yes", "是(&Y)"};
constexpr TextTable BtnNo{"&No", "否(&N)"};
constexpr TextTable BtnRetry{"&Retry", "重试(&R)"};

void CaptionButtons(QMessageBox& box, int languageIndex)
{
    const struct {
        QMessageBox::StandardButton Button;
        TextTable Text;
    } captions[] = {{QMessageBox::Ok, BtnOk},
                    {QMessageBox::Cancel, BtnCancel},
                    {QMessageBox::Yes, BtnYes},
                    {QMessageBox::No, BtnNo},
                    {QMessageBox::Retry, BtnRetry}};
    // A button is recaptioned only when the box has it and the table's text in that language is
    // not empty; otherwise Qt's own caption stays.
    for (const auto& c : captions)
        if (QAbstractButton* b = box.button(c.Button); b && !c.Text[languageIndex].empty())
            b->setText(Q(c.Text, languageIndex));
}

// Buttons with the program's own captions, the first the default; each gives
// its answer, closing the box Cancel.
struct OwnButton {
    TextTable Text;
    QMessageBox::ButtonRole Role;
    PromptAnswer Answer;
};

PromptAnswer ExecOwnButtons(QMessageBox& box, int lang, std::initializer_list<OwnButton> buttons)
{
    std::vector<std::pair<QPushButton*, PromptAnswer>> added;
    for (const OwnButton& b : buttons) added.emplace_back(box.addButton(Q(b.Text, lang), b.Role), b.Answer);
    // Buttons must not be empty: front() takes the first added button as the default for Enter.
    box.setDefaultButton(added.front().first);
    box.exec();
    for (const auto& [button, answer] : added)
        if (box.clickedButton() == button) return answer;
    return PromptAnswer::Cancel;
}

}  // namespace

PromptAnswer MessageBoxPrompt::Ask(const std::string& text, PromptButtons buttons, PromptIcon icon, QuestionId /*id*/)
{
    // Because parent_ is a QPointer, a destroyed parent reads as null and the box falls back to
    // the active window.
    QWidget* parent = parent_ ? parent_.data() : QApplication::activeWindow();
    // Errors and warnings are logged at warning level, and every other message at info.
    if (icon == PromptIcon::Error || icon == PromptIcon::Warning) qCWarning(lcJob).noquote() << "message:" << Q(text);
    else qCInfo(lcJob).noquote() << "message:" << Q(text);
    QMessageBox box(ToIcon(icon), Q(texts::ApplicationTitle), Q(text), ToButtons(buttons), parent);
    CaptionButtons(box, languageIndex_);
    // The own-button captions use index 2 only for language 2; any other index, 0 included, takes
    // index 1.
    const int lang = languageIndex_ == 2 ? 2 : 1;
    // Restore and Discard: neither answers Escape, so closing the box decides nothing.
    if (buttons == PromptButtons::RestoreDiscard)
        return ExecOwnButtons(box, lang, {{texts::BtnRestore, QMessageBox::AcceptRole, PromptAnswer::Yes},
                                          {texts::BtnDiscard, QMessageBox::DestructiveRole, PromptAnswer::No}});
    if (buttons == PromptButtons::ReplaceAppendMerge)
        return ExecOwnButtons(box, lang, {{texts::BtnImportReplace, QMessageBox::AcceptRole, PromptAnswer::Yes},
                                          {texts::BtnImportAppend, QMessageBox::AcceptRole, PromptAnswer::No},
                                          {texts::BtnImportMerge, QMessageBox::AcceptRole, PromptAnswer::Retry}});
    // Exec returns the standard button clicked; Cancel and closing the box fall to the defaults
    // below.
    switch (box.exec()) {
    case QMessageBox::Ok: return PromptAnswer::Ok;
    case QMessageBox::Yes: return PromptAnswer::Yes;
    case QMessageBox::No: return PromptAnswer::No;
    case QMessageBox::Retry: return PromptAnswer::Retry;
    default: break;
    }
    // Closing the box with its close button or Escape counts as its cancelling answer.
    if (buttons == PromptButtons::Ok) return PromptAnswer::Ok;
    if (buttons == PromptButtons::YesNo) return PromptAnswer::No;
    return PromptAnswer::Cancel;
}

}  // namespace mv::gui
