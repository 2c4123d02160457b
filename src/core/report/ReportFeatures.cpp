#include "core/exchange/FeatureText.h"
#include "core/report/ReportContent.h"
#include "core/text/ReportTexts.h"

namespace mv {

ReportSection FeatureSection(const Document& doc, int lang)
{
    ReportSection s{texts::ReportFeatures.In(lang), {}};
    // As the windows show them: a list or check box of Option Features, or an
    // emergency channel of the channel window; the elements no window shows
    // are left out.
    for (const FeatureDef& f : FeatureDefs())
        if (f.List >= 0 || f.Box >= 0 || f.Group >= 0)
            s.Fields.push_back({FeatureName(f.Element, lang), FormatFeature(doc.Record.OptFeatures, f.Element, lang)});
    return s;
}

}  // namespace mv
