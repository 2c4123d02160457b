/*
 * Walks the data file record's scalar and fixed-text members in file order and hands each to the
 * visitor io together with a dotted path name, bracketed with its index for array elements.
 * Because Rec is deduced, the same template serves readers and writers: a const record yields
 * const references, a mutable one lets io assign through them. The local lambda builds the element
 * names. Counts such as DtmfMemoryCount are visited as ordinary members before their arrays, and
 * the array loops still cover every slot up to the array's size.
 */
#pragma once
// The members of the data file that are neither channels, nor optional
// features, nor message lines, each with a readable dotted name
// ("ModelInfo.ProgDate", "TestFreq[3].RxFreq"), in file order. The JSON form
// and the document diff both name these members this way.

#include <string>

#include "core/base/NumberText.h"
#include "core/document/DataFileRecord.h"

namespace mv {

// Calls io(name, member) for every such member; member is std::int16_t&,
// std::int32_t& or FixedText<N>& (const for a const record).
template <class Rec, class IO>
void VisitNamedMembers(Rec& r, IO&& io)
{
    // Builds "array[i]" and adds ".member" only when member is non-empty: at("KeyAssign", 2, "")
    // gives "KeyAssign[2]", while at("TestFreq", 3, "RxFreq") gives "TestFreq[3].RxFreq".
    const auto at = [](const char* array, std::size_t i, const char* member) {
        return std::string(array) + "[" + FormatInteger(static_cast<long long>(i)) + "]" + (member[0] ? "." : "") + member;
    };
    // The calls run in the order a visitor sees the members, so moving one changes what a
    // sequential reader or writer meets next.
    io(std::string("FileVersion"), r.FileVersion);
    io(std::string("SelectedGroup"), r.SelectedGroup);
    // m, d and f are references with the same constness as r, so a writing visitor still assigns
    // into the record through them.
    auto& m = r.ModelInfo;
    io(std::string("ModelInfo.RadioModel"), m.RadioModel);
    io(std::string("ModelInfo.ModelType"), m.ModelType);
    io(std::string("ModelInfo.BandIndex"), m.BandIndex);
    io(std::string("ModelInfo.ProgDate"), m.ProgDate);
    io(std::string("ModelInfo.FirmVersion"), m.FirmVersion);
    io(std::string("ModelInfo.RadioModel2"), m.RadioModel2);
    io(std::string("ModelInfo.BandIndex2"), m.BandIndex2);
    io(std::string("ModelInfo.AreaCode"), m.AreaCode);
    // Arrays of plain values get index-only names, with one io call for each element over the
    // whole array size.
    for (std::size_t i = 0; i < r.KeyAssign.size(); ++i) io(at("KeyAssign", i, ""), r.KeyAssign[i]);
    for (std::size_t i = 0; i < r.ScanInfo.size(); ++i) io(at("ScanInfo", i, ""), r.ScanInfo[i]);
    auto& d = r.DtmfSettings;
    io(std::string("DtmfSettings.DtmfSpeed"), d.DtmfSpeed);
    io(std::string("DtmfSettings.FirstDigitTime"), d.FirstDigitTime);
    io(std::string("DtmfSettings.FirstDigitDelay"), d.FirstDigitDelay);
    io(std::string("DtmfSettings.StarHashTone"), d.StarHashTone);
    io(std::string("DtmfSettings.DCodeAssignment"), d.DCodeAssignment);
    io(std::string("DtmfSettings.DtmfSideTone"), d.DtmfSideTone);
    io(std::string("DtmfSettings.IdCode"), d.IdCode);
    io(std::string("DtmfSettings.GroupCode"), d.GroupCode);
    io(std::string("DtmfSettings.AutoResetTimer"), d.AutoResetTimer);
    io(std::string("DtmfSettings.CallAlert"), d.CallAlert);
    io(std::string("DtmfSettings.Transpond"), d.Transpond);
    io(std::string("DtmfSettings.ClearToTranspond"), d.ClearToTranspond);
    io(std::string("DtmfSettings.StunCode"), d.StunCode);
    io(std::string("DtmfSettings.StunType"), d.StunType);
    auto& f = r.FleetSyncSettings;
    io(std::string("FleetSyncSettings.FleetOwn"), f.FleetOwn);
    io(std::string("FleetSyncSettings.IdOwn"), f.IdOwn);
    io(std::string("FleetSyncSettings.BaudRate"), f.BaudRate);
    io(std::string("FleetSyncSettings.DataTxModDelay"), f.DataTxModDelay);
    io(std::string("FleetSyncSettings.MessageModeTimer"), f.MessageModeTimer);
    io(std::string("FleetSyncSettings.PttIdSideTone"), f.PttIdSideTone);
    // The count is a separate member, and the loop below uses the array size rather than this
    // count, so unused slots are visited too.
    io(std::string("DtmfMemoryCount"), r.DtmfMemoryCount);
    for (std::size_t i = 0; i < r.DtmfMemory.size(); ++i) {
        io(at("DtmfMemory", i, "No"), r.DtmfMemory[i].No);
        io(at("DtmfMemory", i, "Code"), r.DtmfMemory[i].Code);
    }
    io(std::string("TestFreqCount"), r.TestFreqCount);
    for (std::size_t i = 0; i < r.TestFreq.size(); ++i) {
        auto& e = r.TestFreq[i];
        io(at("TestFreq", i, "No"), e.No);
        io(at("TestFreq", i, "RxFreq"), e.RxFreq);
        io(at("TestFreq", i, "TxFreq"), e.TxFreq);
        io(at("TestFreq", i, "RxMark"), e.RxMark);
        io(at("TestFreq", i, "TxMark"), e.TxMark);
    }
    io(std::string("FleetSyncListCount"), r.FleetSyncListCount);
    for (std::size_t i = 0; i < r.FleetSyncList.size(); ++i) {
        io(at("FleetSyncList", i, "Row"), r.FleetSyncList[i].Row);
        io(at("FleetSyncList", i, "Fleet"), r.FleetSyncList[i].Fleet);
        io(at("FleetSyncList", i, "Id"), r.FleetSyncList[i].Id);
    }
}

}  // namespace mv
