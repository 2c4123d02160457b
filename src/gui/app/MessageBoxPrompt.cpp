#include "gui/app/MessageBoxPrompt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/LogCategories.h"
#include "gui/app/QtText.h"
#include "core/text/ExchangeTexts.h"
#include "core/text/HistoryTexts.h"
#include "core/text/MainTexts.h"

namespace mv::gui {

namespace {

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
    case PromptButtons::RestoreDiscard: return QMessageBox::NoButton;
    case PromptButtons::ReplaceAppendMerge: return QMessageBox::Cancel;
    case PromptButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case PromptButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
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
    for (const auto& c : captions)
        if (QAbstractButton* b = box.button(c.Button); b && !c.Text[languageIndex].empty())
            b->setText(Q(c.Text, languageIndex));
}

}  // namespace

PromptAnswer MessageBoxPrompt::Ask(const std::string& text, PromptButtons buttons, PromptIcon icon, QuestionId /*id*/)
{
    QWidget* parent = parent_ ? parent_.data() : QApplication::activeWindow();
    if (icon == PromptIcon::Error || icon == PromptIcon::Warning) qCWarning(lcJob).noquote() << "message:" << Q(text);
    else qCInfo(lcJob).noquote() << "message:" << Q(text);
    QMessageBox box(ToIcon(icon), Q(texts::ApplicationTitle), Q(text), ToButtons(buttons), parent);
    CaptionButtons(box, languageIndex_);
    if (buttons == PromptButtons::RestoreDiscard) {
        // Neither button answers Escape: closing the box decides nothing.
        const int lang = languageIndex_ == 2 ? 2 : 1;
        QPushButton* restore = box.addButton(Q(texts::BtnRestore, lang), QMessageBox::AcceptRole);
        QPushButton* discard = box.addButton(Q(texts::BtnDiscard, lang), QMessageBox::DestructiveRole);
        box.setDefaultButton(restore);
        box.exec();
        if (box.clickedButton() == restore) return PromptAnswer::Yes;
        if (box.clickedButton() == discard) return PromptAnswer::No;
        return PromptAnswer::Cancel;
    }
    if (buttons == PromptButtons::ReplaceAppendMerge) {
        const int lang = languageIndex_ == 2 ? 2 : 1;
        QPushButton* replace = box.addButton(Q(texts::BtnImportReplace, lang), QMessageBox::AcceptRole);
        QPushButton* append = box.addButton(Q(texts::BtnImportAppend, lang), QMessageBox::AcceptRole);
        QPushButton* merge = box.addButton(Q(texts::BtnImportMerge, lang), QMessageBox::AcceptRole);
        box.setDefaultButton(replace);
        box.exec();
        if (box.clickedButton() == replace) return PromptAnswer::Yes;
        if (box.clickedButton() == append) return PromptAnswer::No;
        if (box.clickedButton() == merge) return PromptAnswer::Retry;
        return PromptAnswer::Cancel;
    }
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
