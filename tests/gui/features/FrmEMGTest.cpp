// The radio-information window on the values decoded from a radio image.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "gui/app/Twips.h"
#include "gui/dialogs/FrmEMG.h"
#include "gui/MainFixture.h"
#include "core/radio/Codec.h"
#include "core/radio/EmbeddedInfo.h"

namespace mv::gui::test {
namespace {

class FrmEMGTest : public MainWindowFixture {
protected:
    // The radio's information area: all 0xFF, then the given fields.
    void Decode(const std::vector<std::pair<std::size_t, std::string>>& fields)
    {
        RadioImage image;
        image.fill(0xFF);
        for (const auto& [address, bytes] : fields)
            for (std::size_t i = 0; i < bytes.size(); ++i) image[address + i] = static_cast<std::uint8_t>(bytes[i]);
        DecodeRadioInfo(image, ctx.RadioInfo, codes);
    }
    QString Shown(const FrmEMG& w, InfoField field) const
    {
        QWidget* c = w.FieldControl(field);
        if (auto* box = qobject_cast<QLineEdit*>(c)) return box->text();
        if (auto* list = qobject_cast<QComboBox*>(c)) return list->currentText();
        if (auto* text = qobject_cast<QPlainTextEdit*>(c)) return text->toPlainText();
        // Any other kind of control gives "(none)", which matches no expected value.
        return QStringLiteral("(none)");
    }

    Latin1CodePage codes;
};

TEST_F(FrmEMGTest, ShowsTheDecodedFieldsEveryOneDisabled)
{
    // The date is given with its own NUL, and the manufacture code starts with 0xFF, so it must
    // show empty.
    Decode({{7944, "0086"},
            {7952, "SN12345678ABCDEF"},  // 16 characters, no terminator
            {7968, std::string("20250102\0", 9)},
            {7984, std::string("\xFF" "BAD", 4)},  // first byte 0xFF: empty
            {7992, "U1"},
            {8016, "DEALER-7"},
            {8064, "Lee"},
            {8080, "Replaced the final stage"}});
    FrmEMG w(ctx, main.get());
    EXPECT_EQ(Shown(w, InfoField::AreaCode), QStringLiteral("0086"));
    EXPECT_EQ(Shown(w, InfoField::SerialNumber), QStringLiteral("SN12345678ABCDEF"));
    EXPECT_EQ(Shown(w, InfoField::ProductionDate), QStringLiteral("20250102"));
    EXPECT_EQ(Shown(w, InfoField::ManufactureCode), QString());
    EXPECT_EQ(Shown(w, InfoField::UserCode), QStringLiteral("U1"));
    // No bytes are written here, so the field stays 0xFF and shows empty.
    EXPECT_EQ(Shown(w, InfoField::MaintainedDate), QString());
    EXPECT_EQ(Shown(w, InfoField::DealerCode), QStringLiteral("DEALER-7"));
    EXPECT_EQ(Shown(w, InfoField::Seller), QStringLiteral("Lee"));
    EXPECT_EQ(Shown(w, InfoField::MaintainedReason), QStringLiteral("Replaced the final stage"));
    // No bytes are written for the version either; the shown value is whatever ctx.RadioInfo holds
    // there after decoding.
    EXPECT_EQ(Shown(w, InfoField::Version), QStringLiteral("V6.00"));
    for (InfoField field : InfoFieldOrder) {
        // Every field in InfoFieldOrder needs a control, and each must be disabled; the field's
        // name is streamed into failures.
        ASSERT_NE(w.FieldControl(field), nullptr) << InfoFieldName(field);
        EXPECT_FALSE(w.FieldControl(field)->isEnabled()) << InfoFieldName(field);
    }
}

TEST_F(FrmEMGTest, RadioTypeAndFrequencyComeFromTheProgramAndTheDocument)
{
    // The content written here does not matter: type and band come from ctx, not from the image.
    Decode({{7952, "ANYTHING"}});
    ctx.RadioInfo.RadioType = "8273";
    ctx.Doc.BandText = "24.715000 - 30.105000 MHz";
    FrmEMG w(ctx, main.get());
    auto* type = qobject_cast<QComboBox*>(w.FieldControl(InfoField::RadioType));
    auto* band = qobject_cast<QComboBox*>(w.FieldControl(InfoField::Frequency));
    ASSERT_TRUE(type && band);
    EXPECT_EQ(type->count(), 1);
    EXPECT_EQ(type->currentText(), QStringLiteral("8273"));
    EXPECT_EQ(band->count(), 1);
    EXPECT_EQ(band->currentText(), QStringLiteral("24.715000 - 30.105000 MHz"));
    // Showing again keeps one item in each list.
    w.ShowByData();
    EXPECT_EQ(type->count(), 1);
    EXPECT_EQ(band->count(), 1);
}

TEST_F(FrmEMGTest, LabelsStandRightAligned50TwipsLeftOfTheirBoxesUnclipped)
{
    FrmEMG w(ctx, main.get());
    // The window must be shown and exposed so that geometry is final before positions are
    // compared.
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    auto* frame = w.findChild<QGroupBox*>(QStringLiteral("FrameDealer"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), QStringLiteral("Dealer Information"));
    // -1 means no field of that group has been seen yet. The first field fixes the group's column,
    // and every later field in the same group must start there.
    int mainLeft = -1;
    int frameLeft = -1;
    for (InfoField field : InfoFieldOrder) {
        QLabel* label = w.FieldLabel(field);
        QWidget* box = w.FieldControl(field);
        ASSERT_TRUE(label && box) << InfoFieldName(field);
        const bool inFrame = frame->isAncestorOf(box);
        EXPECT_EQ(frame->isAncestorOf(label), inFrame) << InfoFieldName(field);
        const int left = box->mapTo(&w, QPoint(0, 0)).x();
        // The gap from the label's right edge to the box's left edge must be exactly 50 twips,
        // converted to pixels by TwipsToPixels.
        EXPECT_EQ(left - label->mapTo(&w, QPoint(label->width(), 0)).x(), TwipsToPixels(50)) << InfoFieldName(field);
        EXPECT_TRUE(label->alignment() & Qt::AlignRight) << InfoFieldName(field);
        EXPECT_GE(label->width(), label->sizeHint().width()) << InfoFieldName(field);
        int& column = inFrame ? frameLeft : mainLeft;
        if (column < 0) column = left;
        EXPECT_EQ(left, column) << InfoFieldName(field);
    }
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("LabelMaintainedDescription"))->text(),
              QStringLiteral("Description"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Embedded Message"));
    EXPECT_EQ(w.findChild<QPushButton*>(QStringLiteral("CommandClose"))->text(), QStringLiteral("&Close"));
}

TEST_F(FrmEMGTest, ChineseForEveryLanguageButEnglish)
{
    // Both 2 and 0 must give the Chinese texts; only 1 gives English.
    for (int lang : {2, 0}) {
        ctx.Settings.LanguageIndex = lang;
        FrmEMG w(ctx, main.get());
        EXPECT_EQ(w.windowTitle(), QStringLiteral("嵌入信息")) << lang;
        EXPECT_EQ(w.FieldLabel(InfoField::SerialNumber)->text(), QStringLiteral("序列号")) << lang;
        EXPECT_EQ(w.FieldLabel(InfoField::ProductionDate)->text(), QStringLiteral("出厂日期")) << lang;
        // In Chinese the description label is empty.
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("LabelMaintainedDescription"))->text(), QString()) << lang;
        EXPECT_EQ(w.findChild<QGroupBox*>(QStringLiteral("FrameDealer"))->title(), QStringLiteral("销售商信息"))
            << lang;
        EXPECT_EQ(w.findChild<QPushButton*>(QStringLiteral("CommandClose"))->text(), QStringLiteral("关闭(&C)"))
            << lang;
    }
}

TEST_F(FrmEMGTest, CloseEndsTheModalWindow)
{
    FrmEMG w(ctx, main.get());
    WhenModal([](QWidget* modal) {
        // The null check keeps the callback from failing if no modal widget is found.
        if (auto* close = modal ? modal->findChild<QPushButton*>(QStringLiteral("CommandClose")) : nullptr)
            QTest::mouseClick(close, Qt::LeftButton);
    });
    // With w as the context, the timer is dropped when w is destroyed. If Close never works,
    // exec() ends as Rejected and the check fails instead of hanging.
    QTimer::singleShot(10000, &w, &QDialog::reject);  // never hangs the run
    EXPECT_EQ(w.exec(), QDialog::Accepted);
}

}  // namespace
}  // namespace mv::gui::test
