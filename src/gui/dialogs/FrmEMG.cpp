#include "dialogs/FrmEMG.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "app/ButtonCaptions.h"
#include "app/QtText.h"
#include "document/FixedText.h"

namespace mv::gui {

namespace {

struct Field {
    const char* Name;
    TextTable Caption;
    std::string EmbeddedInfo::*Member;  // null: the band, taken from the document
    bool Cut;                           // shown cut at the NUL and without trailing spaces
};

const Field Fields[] = {
    {"TextAreaCode", {"Area Code", "销售区号"}, &EmbeddedInfo::AreaCode, true},
    {"TextManufactureCode", {"Manufacture Code", "生产批号"}, &EmbeddedInfo::ManufactureCode, true},
    {"TextUserCode", {"User Code", "客户代码"}, &EmbeddedInfo::UserCode, true},
    {"TextRadioType", {"Radio Type", "机型"}, &EmbeddedInfo::RadioType, true},
    {"TextFrequency", {"Frequency", "频段"}, nullptr, false},
    {"TextSerialNumber", {"Serial Number", "序列号"}, &EmbeddedInfo::SerialNumber, true},
    {"TextProductionDate", {"Producted Date", "出厂日期"}, &EmbeddedInfo::ProductionDate, true},
    {"TextMaintainedDate", {"Maintained Date", "维修日期"}, &EmbeddedInfo::MaintainedDate, true},
    {"TextVersion", {"Version", "固件版本"}, &EmbeddedInfo::Version, false},
    {"TextMaintainedReason", {"Maintained", "维修原因"}, &EmbeddedInfo::MaintainedReason, true},
    {"TextDealerCode", {"Dealer Code", "经销商代码"}, &EmbeddedInfo::DealerCode, true},
    {"TextStockDate", {"Stock Date", "入库时间"}, &EmbeddedInfo::StockDate, true},
    {"TextSellDate", {"Sell Date", "销售时间"}, &EmbeddedInfo::SellDate, true},
    {"TextSeller", {"Seller", "经手人"}, &EmbeddedInfo::Seller, true},
};

constexpr TextTable Caption{"Embedded Message", "嵌入信息"};

// English for 1, Chinese for any other value.
int CaptionLanguage(int languageIndex)
{
    return languageIndex == 1 ? 1 : 2;
}

}  // namespace

FrmEMG::FrmEMG(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("FrmEMG"));
    const int lang = CaptionLanguage(ctx_.Lang());
    setWindowTitle(Q(Caption, lang));

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    for (const auto& f : Fields) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(f.Name));
        box->setReadOnly(true);
        box->setEnabled(false);
        box->setMinimumWidth(220);
        form->addRow(Q(f.Caption, lang), box);
    }
    auto* close = new QPushButton(this);
    close->setObjectName(QStringLiteral("CommandClose"));
    SetCloseHelpCaptions(this, lang);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    ShowByData();
}

void FrmEMG::ShowByData()
{
    for (const auto& f : Fields) {
        auto* box = findChild<QLineEdit*>(QString::fromLatin1(f.Name));
        if (!box) continue;
        const std::string value = f.Member ? ctx_.RadioInfo.*(f.Member) : ctx_.Doc.BandText;
        box->setText(Q(f.Cut ? CutText(value) : value));
    }
}

}  // namespace mv::gui
