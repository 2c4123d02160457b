/*
 * Builds the About window from fixed texts and two buttons, and handles the system-information
 * button. The texts are taken without a language index. The SystemInfoTool is passed in by value,
 * so a caller can supply other candidates or search paths.
 */
#include "gui/dialogs/frmAbout.h"

#include <QPushButton>

#include "gui/app/AppContext.h"
#include "gui/app/QtText.h"
#include "gui/app/WindowFitting.h"
#include "gui/dialogs/AboutLayout.h"
#include "core/text/MainTexts.h"

namespace mv::gui {

frmAbout::frmAbout(AppContext& ctx, QWidget* parent, SystemInfoTool tool)
    : QDialog(parent), ctx_(ctx), tool_(std::move(tool))
{
    setObjectName(QStringLiteral("frmAbout"));
    FitOnShow(this);
    auto* ok = new QPushButton(Q(texts::AboutOkCaption), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* sysInfo = new QPushButton(Q(texts::AboutSysInfoCaption), this);
    sysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    // Auto-default is off so that Enter still reaches OK.
    sysInfo->setAutoDefault(false);
    connect(sysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);
    BuildAboutWindow(*this,
                     {Q(texts::AboutCaption), Q(texts::ApplicationTitle),
                      Q(texts::AboutVersionPrefix) + VersionNumberText(), Q(texts::AboutDescription),
                      Q(texts::AboutDisclaimer)},
                     {ok, sysInfo});
}

// Find is called first so the user is told when no program exists; Start then repeats the search,
// and its result is not used.
void frmAbout::StartSysInfo()
{
    // A program that is there but does not start ends the command silently.
    if (tool_.Find().isEmpty())
        ctx_.Prompt->Tell(std::string(texts::MsgSysInfoUnavailable));
    else
        tool_.Start();
}

}  // namespace mv::gui
