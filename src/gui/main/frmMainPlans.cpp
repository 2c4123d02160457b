// File > New from Channel Plan...: the plans shipped beside the templates and
// the user's own, one chosen, and a new untitled document made from it by
// core (ChannelPlans.h). The previous document comes back with Undo.

#include <QInputDialog>

#include <algorithm>

#include "core/document/DateStamp.h"
#include "core/document/DocumentOps.h"
#include "core/exchange/ChannelPlans.h"
#include "core/text/ExchangeTexts.h"
#include "core/text/PlanTexts.h"
#include "gui/app/AppContext.h"
#include "gui/app/QtText.h"
#include "gui/main/frmMain.h"
#include "platform/InstallLocator.h"

namespace mv::gui {

namespace {

// A message box lists this many problems, then "... N more".
constexpr std::size_t ListedProblems = 20;

// The plan the user picks; null on Cancel. The first plan of the document's band is preselected.
const ChannelPlan* ChoosePlan(QWidget* parent, const std::vector<ChannelPlan>& plans, int band, int lang)
{
    QStringList titles;
    for (const ChannelPlan& p : plans) titles << Q(PlanTitle(p));
    const auto ofBand = std::find_if(plans.begin(), plans.end(), [band](const ChannelPlan& p) { return p.Band == band; });
    const int current = ofBand == plans.end() ? 0 : static_cast<int>(ofBand - plans.begin());
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("dlgChannelPlan"));
    dialog.setWindowTitle(Q(texts::CapPlanTitle, lang));
    dialog.setLabelText(Q(texts::CapPlanLabel, lang));
    dialog.setComboBoxItems(titles);
    dialog.setComboBoxEditable(false);
    dialog.setTextValue(titles.at(current));
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    const int chosen = titles.indexOf(dialog.textValue());
    return chosen < 0 ? nullptr : &plans[static_cast<std::size_t>(chosen)];
}

}  // namespace

void frmMain::NewFromChannelPlan()
{
    StoreOpenEdits();
    const int lang = ctx_.Lang();
    const std::string own =
        ctx_.UserPlansFolder.isEmpty() ? platform::UserPlansFolder() : U(ctx_.UserPlansFolder);
    const std::vector<ChannelPlan> plans = ListChannelPlans({ctx_.Paths.PlansFolder, own});
    if (plans.empty()) {
        ctx_.Prompt->Tell(texts::MsgNoPlans.In(lang), PromptIcon::Warning);
        return;
    }
    const ChannelPlan* plan = ChoosePlan(this, plans, BandIndexFromText(ctx_.Doc.BandText), lang);
    if (plan == nullptr || !SaveChangesFirst()) return;

    ProblemListForm listed;
    listed.Limit = ListedProblems;
    Document fresh = ctx_.Doc;
    const ImportReport report = NewDocumentFromPlan(fresh, *plan, ctx_.Paths.InitFolder, TodayStamp());
    if (report.Outcome != ImportOutcome::Imported) {
        const std::string why = report.Reason.empty() ? ProblemLines(report.Errors, listed) : report.Reason;
        ctx_.Prompt->Tell(plan->Path + "\r\n" + texts::MsgImportRefused.In(lang) + "\r\n" + why, PromptIcon::Warning);
        return;
    }
    CloseEditorWindows();
    ctx_.Doc = std::move(fresh);
    ShowReplacedDocument(Q(texts::CapPlanTitle, lang));
    if (!report.Skipped.empty())
        ctx_.Prompt->Tell(texts::MsgImportSkipped.In(lang) + "\r\n" + ProblemLines(report.Skipped, listed),
                          PromptIcon::Warning);
}

}  // namespace mv::gui
