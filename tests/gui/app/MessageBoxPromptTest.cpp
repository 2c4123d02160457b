// The real message box behind the prompt: the button sets of the program's
// own captions answer as the prompt interface says.

#include <QMessageBox>
#include <QPushButton>

#include "gui/GuiFixture.h"
#include "gui/app/MessageBoxPrompt.h"

namespace mv::gui::test {
namespace {

// Asks with buttons, clicks the button captioned click (none: closes the box), answers what the prompt gave.
PromptAnswer AnswerOf(PromptButtons buttons, int lang, const QString& click, QStringList* captions = nullptr)
{
    App();
    MessageBoxPrompt prompt(lang);
    WhenModal([click, captions](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        QAbstractButton* clicked = nullptr;
        for (QAbstractButton* b : box->buttons()) {
            if (captions) captions->append(b->text());
            if (b->text() == click) clicked = b;
        }
        if (clicked) clicked->click();
        else box->reject();
    });
    return prompt.Ask("How?", buttons, PromptIcon::Question);
}

TEST(MessageBoxPromptTest, ReplaceAppendMergeAnswerYesNoRetryAndClosingCancels)
{
    QStringList captions;
    EXPECT_EQ(AnswerOf(PromptButtons::ReplaceAppendMerge, 1, QStringLiteral("&Replace"), &captions), PromptAnswer::Yes);
    EXPECT_TRUE(captions.contains(QStringLiteral("&Merge")) && captions.contains(QStringLiteral("Cancel")))
        << captions.join(',').toStdString();
    EXPECT_EQ(AnswerOf(PromptButtons::ReplaceAppendMerge, 1, QStringLiteral("&Append")), PromptAnswer::No);
    EXPECT_EQ(AnswerOf(PromptButtons::ReplaceAppendMerge, 2, QStringLiteral("合并(&M)")), PromptAnswer::Retry);
    EXPECT_EQ(AnswerOf(PromptButtons::ReplaceAppendMerge, 1, QString()), PromptAnswer::Cancel);
    // The older set of own buttons answers as before.
    EXPECT_EQ(AnswerOf(PromptButtons::RestoreDiscard, 1, QStringLiteral("&Discard")), PromptAnswer::No);
}

}  // namespace
}  // namespace mv::gui::test
