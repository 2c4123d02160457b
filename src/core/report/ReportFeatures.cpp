#include "core/exchange/FeatureText.h"
#include "core/report/ReportContent.h"
#include "core/text/ReportTexts.h"

namespace mv {

ReportSection FeatureSection(const Document& doc, int lang)
{
    ReportSection s{texts::ReportFeatures.In(lang), {}};
    for (const FeatureDef& f : FeatureDefs())
        s.Fields.push_back({FeatureName(f.Element, lang), FormatFeature(doc.Record.OptFeatures, f.Element, lang)});
    return s;
}

}  // namespace mv
