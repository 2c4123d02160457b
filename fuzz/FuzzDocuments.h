#pragma once
// The documents of the harnesses that open and save data files: one start
// document, the version list they open with, and a save that must succeed.

#include <string>

#include "FuzzSupport.h"
#include "core/app/VersionList.h"
#include "core/document/DocumentOps.h"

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
