// File > New from Channel Plan...: the plan chosen with the keys, a new
// untitled document of the plan's band, Undo back to the previous one.

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QInputDialog>
#include <QMenu>

#include "core/channels/ChannelOps.h"
#include "core/exchange/ChannelFind.h"
#include "gui/MainFixture.h"

namespace mv::gui::test {
namespace {

class ChannelPlanTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // The folder must exist before the context points at it, and a failed ASSERT here stops
        // the test before it runs.
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("plans")));
        ctx.UserPlansFolder = TempFile(QStringLiteral("plans"));
    }
    // Writes the text unchanged into plans/name; the QFile closes when it leaves scope, so the
    // file is complete before ChoosePlan lists the plans.
    void WritePlan(const char* name, const char* text)
    {
        QFile f(TempFile(QStringLiteral("plans/") + QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // Opens the item; with the plan list up, presses Down `down` times, then key.
    void ChoosePlan(int down, Qt::Key key, QString* preselected = nullptr)
    {
        // Records that the handler met the plan dialog; other modal widgets are ignored by the
        // early return, so without this flag a missing dialog would pass silently.
        bool seen = false;
        // The handler is set before the trigger that opens the dialog, so it is ready when the
        // dialog appears.
        WhenModal([&](QWidget* w) {
            auto* dialog = qobject_cast<QInputDialog*>(w);
            if (dialog == nullptr || dialog->objectName() != QStringLiteral("dlgChannelPlan")) return;
            seen = true;
            auto* box = dialog->findChild<QComboBox*>();
            // Read before any key press, so it holds the entry the dialog selects on its own.
            if (preselected) *preselected = box->currentText();
            // Return accepts the highlighted plan and Escape cancels the dialog, as the tests
            // below rely on.
            for (int i = 0; i < down; ++i) QTest::keyClick(box, Qt::Key_Down);
            QTest::keyClick(box, key);
        });
        main->Action(QStringLiteral("mnuFileNewFromPlan"))->trigger();
        EXPECT_TRUE(seen);
    }
    // Collects the RX frequencies of group 0 in the order FindChannels returns them; the tests use
    // this to compare the channel list before and after a choice or an Undo.
    std::vector<std::string> GroupA() const
    {
        std::vector<std::string> rx;
        // Every frequency in these documents contains a dot, so this pattern matches all channels.
        for (const ChannelMatch& m : FindChannels(ctx.Doc, "."))
            if (m.Group == 0) rx.push_back(m.RxFreq);
        return rx;
    }
};

TEST_F(ChannelPlanTest, ItsLetterIsUniqueInTheFileMenuInBothLanguages)
{
    // Index 1 gives the English texts and 2 the Chinese ones; Change_Language must follow the
    // index change for the menu to be re-labelled.
    for (const int lang : {1, 2}) {
        ctx.Settings.LanguageIndex = lang;
        main->Change_Language();
        EXPECT_EQ(main->Action(QStringLiteral("mnuFileNewFromPlan"))->text(),
                  lang == 1 ? QStringLiteral("New from Channel P&lan...") : QStringLiteral("从信道方案新建(&L)..."));
        // The letters are collected after each language switch because each language sets its own.
        const QStringList letters = AccessLetters("mnuFile");
        EXPECT_TRUE(LettersOfTheirOwn(letters)) << letters.join(u',').toStdString();
        EXPECT_FALSE(letters.contains(QStringLiteral("p")));  // kept for Print
    }
}

TEST_F(ChannelPlanTest, ThePlanChosenWithTheKeysStartsAnUntitledDocumentOfItsBand)
{
    // Taken before the choice, so the Undo at the end has something to compare against.
    const std::vector<std::string> before = GroupA();
    QString preselected;
    // Starting from the preselected first entry, two Downs land on the third entry, 12 m calling.
    ChoosePlan(2, Qt::Key_Return, &preselected);  // 10 m FM, 10 m calling, 12 m calling
    EXPECT_EQ(preselected, QStringLiteral("10 m FM (band 0: 28.000000 - 29.700000 MHz)"));
    // A built-in plan that fits its band imports without any skipped-rows message.
    EXPECT_TRUE(prompt.Messages.empty());
    EXPECT_TRUE(ctx.Doc.IsUntitled);
    EXPECT_EQ(ctx.Doc.DocumentPath, UntitledName);
    // The band index moves from 0 to 1, and the title below shows the wider range that holds both
    // the 24.9 and the 28–29.6 MHz channels.
    EXPECT_EQ(ctx.Doc.BandText, BandTextFromIndex(1));
    EXPECT_EQ(GroupA(), (std::vector<std::string>{"24.906000", "24.915000", "24.950000", "28.060000", "28.074000",
                                                  "28.400000", "29.000000", "29.300000", "29.600000"}));
    EXPECT_EQ(SubWindowNames(), QStringList{QStringLiteral("frmCommChInfo")});
    EXPECT_TRUE(main->windowTitle().contains(QStringLiteral("24.715000 - 30.105000 MHz")))
        << main->windowTitle().toStdString();

    // A single Undo restores both the band and the channels, so the plan load counts as one step.
    main->UndoEdit();  // one step back to the document before
    EXPECT_EQ(ctx.Doc.BandText, BandTextFromIndex(0));
    EXPECT_EQ(GroupA(), before);
}

TEST_F(ChannelPlanTest, EscapeOrCancelOfTheUnsavedQuestionKeepsTheDocument)
{
    ModifyDocument();
    const RecordBytes modified = SerializeRecord(ctx.Doc.Record);
    ChoosePlan(0, Qt::Key_Escape);
    EXPECT_TRUE(prompt.Messages.empty());  // nothing asked
    EXPECT_EQ(SerializeRecord(ctx.Doc.Record), modified);

    // Queues the answer for the next question, the unsaved-document prompt that Return now leads
    // to.
    prompt.Then(PromptAnswer::Cancel);
    ChoosePlan(0, Qt::Key_Return);
    ASSERT_EQ(prompt.Messages.size(), 1u);
    EXPECT_EQ(prompt.Messages[0].Text, "File has been modify,save it now?");
    EXPECT_EQ(SerializeRecord(ctx.Doc.Record), modified);
}

TEST_F(ChannelPlanTest, TheUsersPlansJoinTheListWithTheImportRules)
{
    WritePlan("0_Club.csv", "Group,Channel,RX Frequency\nA,1,29.61\nA,2,24.906\n");
    // It has no RX Frequency column, so the whole file is refused later.
    WritePlan("0_Broken.csv", "Group,Channel\nA,1\n");
    // 10 m FM, 10 m calling, Broken, Club
    ChoosePlan(3, Qt::Key_Return);
    EXPECT_EQ(GroupA(), std::vector<std::string>{"29.610000"});
    ASSERT_EQ(prompt.Messages.size(), 1u);
    EXPECT_EQ(prompt.Messages[0].Text,
              "Rows skipped:\r\nline 3, column 3 (RX Frequency): Frequency is out of range. (28.000000 - 29.700000 "
              "MHz) \"24.906\"\r\n");

    // Cleared so the count below covers only the next choice.
    prompt.Messages.clear();
    const RecordBytes club = SerializeRecord(ctx.Doc.Record);
    // The Club import left the document modified, which is why the unsaved question comes first.
    prompt.Then(PromptAnswer::No);  // not saved
    ChoosePlan(2, Qt::Key_Return);
    ASSERT_EQ(prompt.Messages.size(), 2u);  // the unsaved question (No), then the refusal
    EXPECT_NE(prompt.Messages[1].Text.find("The file was not imported:"), std::string::npos) << prompt.Messages[1].Text;
    // The refused file leaves the Club document byte for byte as it was.
    EXPECT_EQ(SerializeRecord(ctx.Doc.Record), club);
}

}  // namespace
}  // namespace mv::gui::test
