#pragma once
// The radio's identification reply and the model, version and band checks.

#include <string>
#include <string_view>

#include "core/base/UserPrompt.h"
#include "core/app/VersionList.h"
#include "core/document/Document.h"
#include "core/radio/RadioImage.h"

namespace mv {

struct RadioIdentity {
    std::string RadioModelCode;  // reply bytes 1..4
    int RadioBandIndex = 0;      // reply byte 7
};

// Takes the identity from the 14-byte reply, sets doc.DataVersion from bytes 8..11
// and copies the reply into the image at 7568..7581. Bytes past a shorter reply
// read as 0x00; bytes past the 14th are ignored.
void StoreIdentification(std::string_view reply, RadioIdentity& identity, Document& doc, RadioImage& image);

struct IdentificationContext {
    const Document& Doc;
    const RadioIdentity& Identity;
    int JobKind;  // 1 read, 2 write
    const VersionManager& Versions;
    ProgramSwitcher* Switcher;  // may be null (command line): the version question then does nothing more
    UserPrompt& Prompt;
    int LanguageIndex;
};

// True lets the transfer start; otherwise one message was shown.
bool IdentificationCheck(const IdentificationContext& ctx);

// The model test: both codes cut with CutText, then compared exactly. The port
// search uses it alone to tell this radio from another one.
bool IsSameModel(std::string_view radioModelCode, std::string_view modelCode);

// CutText(code), except that "8273" is shown as "MV-8273".
std::string DisplayModel(std::string_view code);

}  // namespace mv
