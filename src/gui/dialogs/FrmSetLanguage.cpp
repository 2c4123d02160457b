/*
 * Lets the user pick the program language from a combo box and stores the choice. The box lists
 * English always, and Chinese only when OffersChinese allows it, with each name shown in the
 * current language. OK maps the shown name back to index 1 or 2, updates the settings in the
 * context and writes the language through the store. Enter in the box moves focus instead of
 * pressing the default OK button.
 */
#include "gui/dialogs/FrmSetLanguage.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "gui/app/AppContext.h"
#include "gui/app/ButtonCaptions.h"
#include "gui/app/QtText.h"
#include "gui/app/SettingsStore.h"
#include "gui/app/WindowFitting.h"
#include "gui/dialogs/ListDialogLayout.h"
#include "core/text/MainTexts.h"
#include "core/text/SharedTexts.h"

namespace mv::gui {

FrmSetLanguage::FrmSetLanguage(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("FrmSetLanguage"));
    FitOnShow(this);
    const int lang = ctx_.Lang();
    setWindowTitle(Q(texts::CapLanguageSetup, lang));

    label_ = new QLabel(Q(texts::CapLanguageMode, lang), this);
    label_->setObjectName(QStringLiteral("Label1"));
    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("Combo1"));
    combo_->setMinimumWidth(140);
    const auto [ok, cancel] = MakeOkCancel(this, "Command1", "Command2");
    // The captions are set once the buttons exist.
    SetOkCancelCaptions(this, lang);

    LayOutListDialog(this, label_, combo_, ok, cancel);

    // The names in the current language; a system that cannot show Chinese offers English only.
    combo_->addItem(Q(texts::LangNameEnglish, lang));
    if (OffersChinese(ctx_.Settings)) combo_->addItem(Q(texts::LangNameChinese, lang));
    // findText returns -1 when no entry matches, which leaves the box with no current item.
    combo_->setCurrentIndex(combo_->findText(Q(texts::LangOwnName, lang)));
    combo_->installEventFilter(this);

    connect(ok, &QPushButton::clicked, this, &FrmSetLanguage::CommandOK_Click);
}

bool FrmSetLanguage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == combo_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true consumes the key, so it never reaches the default button.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmSetLanguage::CommandOK_Click()
{
    const int lang = ctx_.Lang();
    const QString chosen = combo_->currentText();
    int result = 0;
    if (chosen == Q(texts::LangNameEnglish, lang))
        result = 1;
    else if (chosen == Q(texts::LangNameChinese, lang))
        result = 2;
    // A box showing neither name keeps the language: index 0 would empty every text.
    if (result != 0 && result != lang) {
        // Only a real change records the old index; choosing the language already in use leaves
        // both settings as they were.
        ctx_.Settings.PreviousLanguageIndex = lang;
        ctx_.Settings.LanguageIndex = result;
    }
    // This is written even when nothing changed.
    ctx_.Store->WriteCurrentLanguage(ctx_.Settings.LanguageIndex);
    accept();
}

}  // namespace mv::gui
