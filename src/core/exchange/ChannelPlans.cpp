/*
 * Finds channel plan files in a list of folders, derives each plan's band and name from its file
 * name, and builds a new document from a chosen plan. ListChannelPlans walks the folders in order
 * and lets PlanFromFileName accept or reject each regular file. A plan of the same band and name
 * replaces the entry already listed, and the list is then sorted. FindChannelPlan and PlanTitle
 * read that list. NewDocumentFromPlan sets the plan's band, resets the document and runs an
 * Importer over the plan's path.
 */
#include "core/exchange/ChannelPlans.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <tuple>

#include "core/document/DocumentOps.h"
#include "core/exchange/TextMatch.h"

namespace mv {

namespace {

constexpr std::string_view PlanExtension = ".csv";

}  // namespace

std::optional<ChannelPlan> PlanFromFileName(std::string_view fileName)
{
    // The name must be longer than the extension and end in it, case ignored: "a.CSV" passes,
    // ".csv" alone does not.
    if (fileName.size() <= PlanExtension.size() ||
        !SameTextIgnoringCase(fileName.substr(fileName.size() - PlanExtension.size()), PlanExtension))
        return std::nullopt;
    fileName.remove_suffix(PlanExtension.size());
    ChannelPlan plan;
    // The templates' way of naming the band: "0_", "1_".
    if (fileName.size() > 2 && (fileName[0] == '0' || fileName[0] == '1') && fileName[1] == '_') {
        plan.Band = fileName[0] - '0';
        fileName.remove_prefix(2);
    }
    plan.Name = std::string(fileName);
    return plan;
}

std::vector<ChannelPlan> ListChannelPlans(const std::vector<std::string>& folders)
{
    namespace fs = std::filesystem;
    std::vector<ChannelPlan> plans;
    for (const std::string& folder : folders) {
        if (folder.empty()) continue;
        std::error_code ec;
        // An error opening or advancing the iterator ends this folder's walk quietly, so a missing
        // or unreadable folder adds no plans.
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code typeError;
            // An entry whose type cannot be read is passed over like any non-file.
            if (!it->is_regular_file(typeError)) continue;
            auto plan = PlanFromFileName(it->path().filename().string());
            if (!plan) continue;
            plan->Path = it->path().string();
            // A later folder's file takes the place of one already listed.
            auto same = std::find_if(plans.begin(), plans.end(), [&](const ChannelPlan& p) {
                return p.Band == plan->Band && SameTextIgnoringCase(p.Name, plan->Name);
            });
            if (same != plans.end())
                *same = std::move(*plan);
            else
                plans.push_back(std::move(*plan));
        }
    }
    // Sorted by band, then by name with ordinary case-sensitive string order.
    std::sort(plans.begin(), plans.end(), [](const ChannelPlan& a, const ChannelPlan& b) {
        return std::tie(a.Band, a.Name) < std::tie(b.Band, b.Name);
    });
    return plans;
}

const ChannelPlan* FindChannelPlan(const std::vector<ChannelPlan>& plans, std::string_view name,
                                   std::optional<int> band)
{
    // Returns the first match in list order, which after ListChannelPlans is band order.
    for (const ChannelPlan& p : plans)
        if (SameTextIgnoringCase(p.Name, name) && (!band || *band == p.Band)) return &p;
    return nullptr;
}

std::string PlanTitle(const ChannelPlan& plan)
{
    // The band digit is '0' plus the index, one character.
    return plan.Name + " (band " + std::string(1, static_cast<char>('0' + plan.Band)) + ": " +
           BandTextFromIndex(plan.Band) + ")";
}

ImportReport NewDocumentFromPlan(Document& doc, const ChannelPlan& plan, const std::string& initFolder,
                                 const std::string& today)
{
    // The band text and its limits are set before the reset; the plan is then imported into the
    // reset document.
    doc.BandText = BandTextFromIndex(plan.Band);
    SetBandLimits(doc);
    ResetDocument(doc, initFolder, today);
    Importer importer({});
    // Apply runs only when loading and reading both succeed; the report is returned either way.
    if (importer.LoadFile(plan.Path) && importer.Read(doc)) importer.Apply(doc);
    return importer.Report();
}

}  // namespace mv
