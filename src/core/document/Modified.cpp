// The unsaved-changes test and the caption that names the document.

#include <string>

#include "document/DocumentOps.h"
#include "document/RecordLimits.h"
#include "text/SharedTexts.h"

namespace mv {

namespace {

bool SameCompared(const ChannelRecord& a, const ChannelRecord& b)
{
    // Fine offsets and tones are deliberately not part of the comparison.
    return a.ChNo == b.ChNo && a.Used == b.Used && a.RxFreq == b.RxFreq && a.TxFreq == b.TxFreq &&
           a.Scan == b.Scan && a.Busy == b.Busy && a.Echo == b.Echo && a.HiCut == b.HiCut &&
           a.Plus10kHz == b.Plus10kHz && a.NbAnl == b.NbAnl && a.RogerBeep == b.RogerBeep;
}

bool SameModelInfo(const ModelInfoRecord& a, const ModelInfoRecord& b)
{
    return a.RadioModel == b.RadioModel && a.ModelType == b.ModelType && a.BandIndex == b.BandIndex &&
           a.ProgDate == b.ProgDate && a.FirmVersion == b.FirmVersion && a.RadioModel2 == b.RadioModel2 &&
           a.BandIndex2 == b.BandIndex2 && a.AreaCode == b.AreaCode;
}

// Records are matched by ChNo, so the same channels in another order compare equal.
bool SameChannels(const DataFileRecord& live, const DataFileRecord& saved)
{
    for (int g = 0; g < GroupCount; ++g) {
        if (live.ChannelCount[static_cast<std::size_t>(g)] != saved.ChannelCount[static_cast<std::size_t>(g)])
            return false;
        const int count = UsedChannelCount(live, g);
        for (int p = 1; p <= count; ++p) {
            const ChannelRecord& s = saved.Record(g, p);
            const ChannelRecord* l = &live.Record(g, p);
            if (l->ChNo != s.ChNo) {
                l = nullptr;
                for (int q = 1; q <= count && l == nullptr; ++q)
                    if (live.Record(g, q).ChNo == s.ChNo) l = &live.Record(g, q);
                if (l == nullptr) return false;
            }
            if (!SameCompared(*l, s)) return false;
        }
    }
    return true;
}

}  // namespace

bool IsDocumentModified(const Document& doc)
{
    const DataFileRecord& live = doc.Record;
    const DataFileRecord& saved = doc.SavedSnapshot;
    if (!SameChannels(live, saved)) return true;
    if (!SameModelInfo(live.ModelInfo, saved.ModelInfo)) return true;
    if (live.EmbeddedMessage != saved.EmbeddedMessage) return true;
    constexpr std::size_t ComparedFeatures = 45;  // 45..50 are not compared
    for (std::size_t i = 0; i < ComparedFeatures; ++i)
        if (live.OptFeatures[i] != saved.OptFeatures[i]) return true;
    return false;
}

std::string DocumentCaption(const Document& doc, int languageIndex)
{
    const std::string& path = doc.DocumentPath;
    const std::size_t slash = path.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return doc.ModelName + "[" + doc.BandText + "][" + texts::CapFileName.In(languageIndex) + ":" + name + "]";
}

}  // namespace mv
