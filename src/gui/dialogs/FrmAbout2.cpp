/*
 * Shows the English About window: one default OK button that accepts the dialog, laid out by the
 * shared About builder with the title, the version prefix joined to the version number, a
 * description and a disclaimer.
 */
#include "gui/dialogs/FrmAbout2.h"

#include <QPushButton>

#include "gui/app/QtText.h"
#include "gui/app/WindowFitting.h"
#include "gui/dialogs/AboutLayout.h"
#include "core/text/MainTexts.h"

namespace mv::gui {

FrmAbout2::FrmAbout2(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmAbout2"));
    FitOnShow(this);
    auto* ok = new QPushButton(Q(texts::About2OkCaption), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    BuildAboutWindow(*this,
                     {Q(texts::About2Caption), Q(texts::ApplicationTitle),
                      Q(texts::About2VersionPrefix) + VersionNumberText(), Q(texts::About2Description),
                      Q(texts::About2Disclaimer)},
                     {ok});
}

}  // namespace mv::gui
