#pragma once
// The documents of the harnesses and of the seeds: the start document, a new
// or an edited document of either band, the version list they open with, and a
// save that must succeed.

#include <string>

#include "FuzzSupport.h"
#include "RecordDigest.h"
#include "core/app/VersionList.h"
#include "core/channels/ChannelOps.h"
#include "core/document/BandLimits.h"
#include "core/document/DocumentOps.h"
#include "core/features/MessageLine.h"
#include "support/DocumentInvariants.h"

namespace mv::fuzz {

// A new document as the program starts with, made once.
inline const Document& StartDocument()
{
    static const Document doc = [] {
        Document d;
        ResetDocument(d, "", "20240101");
        return d;
    }();
    return doc;
}

// A new document of band 0 or 1.
inline Document NewDocument(int band)
{
    Document doc;
    doc.BandText = BandTextFromIndex(band);
    SetBandLimits(doc);
    ResetDocument(doc, "", "20240101");
    return doc;
}

// A document with several channels per group, tones, switches and message
// lines, made with the grid's own edit.
inline Document EditedDocument(int band)
{
    Document doc = NewDocument(band);
    QuietPrompt prompt;
    const ChannelContext ctx{doc, prompt, 1};
    const char* const freqs[] = {"28.0155", "29.7", "28.305090", "28.5", "29.1", "28.0"};
    for (int g = 0; g < GroupCount; ++g) {
        doc.Record.SelectedGroup = static_cast<std::int16_t>(g);
        for (int i = 0; i < 6; ++i) {
            const int ch = 1 + (i * 11 + g * 7) % ChannelsPerGroup;
            SaveChannelEdit(ctx, ch, field::RxFreq, freqs[i]);
            SaveChannelEdit(ctx, ch, field::TxFreq, freqs[(i + 1) % 6]);
            SaveChannelEdit(ctx, ch, field::DecTone, (i * 29 + g) % 144);
            SaveChannelEdit(ctx, ch, field::EncTone, (i * 31 + g) % 144);
            SaveChannelEdit(ctx, ch, field::Busy, i % 2);
            SaveChannelEdit(ctx, ch, field::Scan, (i + g) % 2);
        }
    }
    doc.Record.SelectedGroup = 2;
    StoreMessageLine(doc.Record.EmbeddedMessage[0], "HELLO");
    StoreMessageLine(doc.Record.EmbeddedMessage[1], "0123456789ABCDEFGHIJKLMNOPQRSTUV");
    return doc;
}

// The edited documents of both bands, made once.
inline const Document& EditedStart(int band)
{
    static const Document docs[2] = {EditedDocument(0), EditedDocument(1)};
    return docs[band & 1];
}

// An older version and this one, so that an older file is asked about, not opened.
inline const VersionManager& Versions()
{
    static const VersionManager versions = [] {
        VersionManager v;
        v.LoadVersionListText("[Version]\nFirmVersionCount=2\n[Firm]\nFirm0=V600V600\nFirm1=V700V700\n");
        return v;
    }();
    return versions;
}

// The record as a data file holds it.
inline std::string Bytes(const DataFileRecord& r)
{
    const RecordBytes raw = SerializeRecord(r);
    return std::string(raw.begin(), raw.end());
}

// Every member of the record, quickly: for comparing documents.
inline std::string Digest(const DataFileRecord& r) { return RecordBytesOf(r); }

// The record with the selected group left out: what the history compares
// (undo shows the group where a step was).
inline std::string Content(const DataFileRecord& r)
{
    DataFileRecord copy = r;
    copy.SelectedGroup = 0;
    return RecordBytesOf(copy);
}

// What every document must be: a sound channel table and emergency channels.
inline void CheckSound(const Document& doc, const char* after)
{
    const std::string table = test::ChannelTableViolation(doc.Record);
    MV_FUZZ_CHECK(table.empty(), std::string(after) + ": " + table);
    const std::string emergency = test::EmergencyChannelViolation(doc.Record);
    MV_FUZZ_CHECK(emergency.empty(), std::string(after) + ": " + emergency);
}

inline bool Open(Document& doc, const std::string& path, QuietPrompt& prompt)
{
    const OpenContext ctx{Versions(), nullptr, prompt, 1};
    return OpenDataFile(doc, path, ctx);
}

// Saves doc to path, which must succeed without a word; the bytes written.
inline std::string SaveTo(Document& doc, const std::string& path)
{
    QuietPrompt prompt;
    doc.DocumentPath = path;
    MV_FUZZ_CHECK(SaveDataFile(doc, prompt, 1), LastShown(prompt));
    MV_FUZZ_CHECK(Shown(prompt) == 0, LastShown(prompt));
    return ReadWholeFile(path);
}

}  // namespace mv::fuzz
