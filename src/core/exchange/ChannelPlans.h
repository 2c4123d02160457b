#pragma once
// Channel plans: channel lists to start a new document from instead of an
// empty radio. A plan is a CSV file of the program's own layout (or any
// layout the import reads) named "<band>_<name>.csv": "0_10 m FM.csv" is the
// plan "10 m FM" of band 0; a file without the band prefix is of band 0. The
// program ships its plans beside the templates; the user adds more in a
// folder of their own, where a plan of the same name and band takes the
// shipped one's place.
//
// Usage:
//   const std::vector<ChannelPlan> plans = ListChannelPlans({shipped, own});
//   if (const ChannelPlan* p = FindChannelPlan(plans, "10 m FM", std::nullopt)) {
//       const ImportReport r = NewDocumentFromPlan(doc, *p, initFolder, today);
//       show(r.Skipped);
//   }

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/document/Document.h"
#include "core/exchange/Importer.h"

namespace mv {

struct ChannelPlan {
    std::string Name;  // "10 m FM"
    int Band = 0;      // the band index the plan is for (0 or 1)
    std::string Path;
};

// The plan a file name stands for; nothing for a name that is no plan (not
// ".csv", or nothing left for a name).
std::optional<ChannelPlan> PlanFromFileName(std::string_view fileName);

// The plans of the folders (a missing folder has none), by band, then name.
// A later folder's plan replaces an earlier one of the same name and band.
std::vector<ChannelPlan> ListChannelPlans(const std::vector<std::string>& folders);

// The plan of that name (without regard to case), of band when one is given.
// Null when there is none.
const ChannelPlan* FindChannelPlan(const std::vector<ChannelPlan>& plans, std::string_view name,
                                   std::optional<int> band);

// "10 m FM (band 0: 28.000000 - 29.700000 MHz)", as lists show a plan.
std::string PlanTitle(const ChannelPlan& plan);

// A new untitled document of the plan's band (the new-document defaults and
// template, as File > New gives them), then the plan imported into it: each
// group the plan names holds the plan's channels. On a refused import
// (Report().Outcome other than Imported) doc holds the new document alone.
ImportReport NewDocumentFromPlan(Document& doc, const ChannelPlan& plan, const std::string& initFolder,
                                 const std::string& today);

}  // namespace mv
