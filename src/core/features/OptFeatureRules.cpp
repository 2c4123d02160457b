/*
 * Turns the stored optional-feature values into what each list and check box shows, and applies
 * one user choice to a copy of those values while enforcing the rules that link elements.
 * ApplyOptFeat checks the control and value, stores through the OptFeatureTable definitions and
 * applies the linked changes. It then compares ShowOptFeat before and after to list the controls
 * whose shown value moved. SaveOptFeat writes the record only when the choice was accepted.
 * Control ids are list numbers below OptListCount, or OptCheckIdBase plus a box number.
 */
#include "core/features/OptFeatureRules.h"

#include "core/features/OptFeatureLists.h"

namespace mv {

namespace {

bool IsChannelOptionBox(int box)
{
    return box >= optbox::FirstChannelOption && box <= optbox::LastChannelOption;
}

bool IsModeBox(int box) { return box >= optbox::FirstMode && box <= optbox::LastMode; }

// Both enabled states follow from the values alone.
bool VoxTimeEnabledFor(const OptFeatureArray& v) { return v[opt::VoxLevel] != 0; }

bool ChannelOptionsEnabledFor(const OptFeatureArray& v)
{
    // Uses the shown value, so a stored value other than 0 or 1 counts as the box's default.
    return OptCheckShownValue(optbox::SingleChangeData, v[opt::SingleChangeData]) != 1;
}

bool AnyModeShownSet(const OptFeatureArray& v)
{
    // Every box from FirstMode to LastMode must be in Checks, because FindOptCheck's result is
    // dereferenced without a null check.
    for (int box = optbox::FirstMode; box <= optbox::LastMode; ++box)
        if (OptCheckShownValue(box, v[static_cast<std::size_t>(FindOptCheck(box)->Element)]) == 1)
            return true;
    return false;
}

// Narrows to the 16-bit element type of the array.
void Store(OptFeatureArray& v, int element, int value) { v[static_cast<std::size_t>(element)] = static_cast<std::int16_t>(value); }

// Lists come first, then boxes in Checks order, offset by OptCheckIdBase; this fixes the order of
// ChangedControls.
std::vector<int> AllControlIds()
{
    std::vector<int> ids;
    for (int list = 0; list < OptListCount; ++list) ids.push_back(list);
    for (const auto& c : OptChecks()) ids.push_back(OptCheckIdBase + c.Box);
    return ids;
}

}  // namespace

int OptFeatView::Shown(int id) const
{
    // Lists are tried before boxes; ids that fit neither range give -1.
    if (id >= 0 && id < OptListCount) return ListIndex[static_cast<std::size_t>(id)];
    const int box = id - OptCheckIdBase;
    if (box >= 0 && box < OptCheckSlots) return Check[static_cast<std::size_t>(box)];
    return -1;
}

OptFeatView ShowOptFeat(const OptFeatureArray& values)
{
    // The rules are applied to a copy, so showing never alters the input.
    OptFeatureArray shown = values;
    // With Rx NC on, NrBypass is shown off whatever is stored.
    if (shown[opt::RxNc] == 1) shown[opt::NrBypass] = 0;

    OptFeatView view;
    for (int list = 0; list < OptListCount; ++list) {
        const int element = FindOptList(list)->Element;
        view.ListIndex[static_cast<std::size_t>(list)] =
            OptShownListIndex(list, shown[static_cast<std::size_t>(element)]);
    }
    // Slots without a box keep NoCheckBox; the loop fills only the boxes listed in Checks.
    view.Check.fill(NoCheckBox);
    for (const auto& c : OptChecks())
        view.Check[static_cast<std::size_t>(c.Box)] =
            OptCheckShownValue(c.Box, shown[static_cast<std::size_t>(c.Element)]);
    // Both flags come from the shown copy, the same source used for the shown indices.
    view.VoxTimeEnabled = VoxTimeEnabledFor(shown);
    view.ChannelOptionsEnabled = ChannelOptionsEnabledFor(shown);
    return view;
}

OptSaveResult ApplyOptFeat(const OptFeatureArray& values, int id, int value)
{
    OptSaveResult result;
    // A rejected choice returns these input values, with flags computed from them and Accepted
    // false.
    result.Values = values;
    result.VoxTimeEnabled = VoxTimeEnabledFor(values);
    result.ChannelOptionsEnabled = ChannelOptionsEnabledFor(values);

    OptFeatureArray& v = result.Values;
    if (const OptListDef* list = FindOptList(id)) {
        // value is a list index here, so it must lie within ItemCount.
        if (value < 0 || value >= list->ItemCount) return result;
        // Vox Time is rejected while Vox Level is stored as 0.
        if (id == optlist::VoxTime && !result.VoxTimeEnabled) return result;
        Store(v, list->Element, OptStoredFromListIndex(id, value));
        // Choosing "ON" in one of Rx NC / NrBypass selects "OFF" in the other.
        if (id == optlist::RxNc && value == 1) Store(v, opt::NrBypass, 0);
        // The NrBypass choice clears Rx NC, mirroring the line above.
        if (id == optlist::NrBypass && value == 1) Store(v, opt::RxNc, 0);
    } else if (const OptCheckDef* box = FindOptCheck(id - OptCheckIdBase)) {
        if (value != 0 && value != 1) return result;
        // Channel option boxes are rejected while Single Change Data shows 1.
        if (IsChannelOptionBox(box->Box) && !result.ChannelOptionsEnabled) return result;
        Store(v, box->Element, value);
        // Setting Single Change Data to 1 zeroes all ChannelOptionCount elements starting at
        // FirstChannelOption.
        if (box->Box == optbox::SingleChangeData && value == 1)
            for (int i = 0; i < opt::ChannelOptionCount; ++i) Store(v, opt::FirstChannelOption + i, 0);
        // The radio needs at least one operating mode.
        if (IsModeBox(box->Box) && !AnyModeShownSet(v)) Store(v, box->Element, 1);
    } else {
        return result;
    }
    result.Accepted = true;
    result.VoxTimeEnabled = VoxTimeEnabledFor(v);
    result.ChannelOptionsEnabled = ChannelOptionsEnabledFor(v);

    // The chosen control is compared with the value the user picked, not its old shown value. It
    // therefore appears in ChangedControls only when it ends up showing something else; for
    // example, clearing the last mode box: chosen 0, shown 1 again.
    const OptFeatView before = ShowOptFeat(values);
    const OptFeatView after = ShowOptFeat(v);
    for (int control : AllControlIds()) {
        const int was = control == id ? value : before.Shown(control);
        if (after.Shown(control) != was) result.ChangedControls.push_back(control);
    }
    return result;
}

OptSaveResult SaveOptFeat(DataFileRecord& record, int id, int value)
{
    OptSaveResult result = ApplyOptFeat(record.OptFeatures, id, value);
    // Nothing is written when the choice is rejected.
    if (result.Accepted) record.OptFeatures = result.Values;
    return result;
}

bool ChannelOptionColumnsVisible(const OptFeatureArray& values)
{
    // Tests the raw stored value: any non-zero value counts, whereas ChannelOptionsEnabledFor goes
    // by the shown value.
    return values[opt::SingleChangeData] != 0;
}

}  // namespace mv
