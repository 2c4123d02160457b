#pragma once
// The document's life cycle: defaults, templates, open, save, the modified
// test and the caption that names the document.

#include <string>
#include <string_view>

#include "core/base/UserPrompt.h"
#include "core/app/VersionList.h"
#include "core/document/BandLimits.h"
#include "core/document/Document.h"

namespace mv {

std::string BandTextFromIndex(int index);
int BandIndexFromText(std::string_view bandText);
int ModelTypeFromCode(std::string_view modelCode);

// The record as SaveDataFile writes it: the live record stamped with the
// document's model code, band and the program's data version.
DataFileRecord RecordAsSaved(const Document& doc);
// Stamps the live record as a save does and takes it as the saved state.
void TakeSnapshot(Document& doc);
void RestoreSnapshot(Document& doc);

// "0_LN-7373.dat" / "0_LN-7373_New.dat" for the document's band.
std::string StartTemplateName(const Document& doc);
std::string NewTemplateName(const Document& doc);

// Reads record 1 of the template into the snapshot and restores it; on any
// failure (missing, shorter than a record, counts outside their tables) the
// live record is kept and taken as the saved state.
void LoadTemplate(Document& doc, const std::string& path);

// The new-document defaults of the band in doc.BandText (today as "YYYYMMDD"),
// then the new-document template from initFolder (skipped when empty).
void ResetDocument(Document& doc, const std::string& initFolder, const std::string& today);

// The model and band a started program assumes until a radio or a file says
// otherwise (this program's own model, band 0).
void SetStartModel(Document& doc);
// The document a started program holds before any command: SetStartModel, the
// new-document reset, then the start template from initFolder (skipped when
// empty). A read from the radio decodes into this document.
void StartDocument(Document& doc, const std::string& initFolder, const std::string& today);

struct OpenContext {
    const VersionManager& Versions;
    ProgramSwitcher* Switcher;  // null on the command line
    UserPrompt& Prompt;
    int LanguageIndex;
};

// Opens the data file at path into the document: the tag, compatibility and
// length checks in that order, then "file error." for a record whose counts or
// indexes leave their tables. On success DocumentPath is path and IsUntitled
// false; on failure the message was shown and the document and DocumentPath
// are unchanged. The caller then opens the windows and sets the caption.
bool OpenDataFile(Document& doc, const std::string& path, const OpenContext& ctx);

// Writes the document to doc.DocumentPath (atomically: beside, then replace).
// On failure "file error." was shown, the old file is intact and the document
// still counts as modified.
bool SaveDataFile(Document& doc, UserPrompt& prompt, int languageIndex);

// Whether RecordAsSaved differs from SavedSnapshot anywhere but the selected group.
bool IsDocumentModified(const Document& doc);
std::string DocumentCaption(const Document& doc, int languageIndex);

}  // namespace mv
