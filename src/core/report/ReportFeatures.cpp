#include "features/OptFeatureLists.h"
#include "report/ReportContent.h"
#include "text/FeatureTexts.h"
#include "text/ReportTexts.h"

namespace mv {

ReportSection FeatureSection(const Document& doc, int lang)
{
    ReportSection s{texts::ReportFeatures.In(lang), {}};
    const auto& values = doc.Record.OptFeatures;
    for (const auto& def : OptLists()) {
        const int list = static_cast<int>(&def - OptLists().data());
        const int stored = values[static_cast<std::size_t>(def.Element)];
        s.Fields.push_back({OptListLabel(list, lang), ComboTextAt(OptListItems(list, lang), OptShownListIndex(list, stored))});
    }
    for (const auto& def : OptChecks()) {
        const int shown = OptCheckShownValue(def.Box, values[static_cast<std::size_t>(def.Element)]);
        s.Fields.push_back({texts::OptCheckCaptions[static_cast<std::size_t>(def.Box)].In(lang),
                            texts::OffOnItems.In(static_cast<std::size_t>(shown + 1), lang)});
    }
    return s;
}

}  // namespace mv
