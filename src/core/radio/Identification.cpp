/*
 * Decides after identification whether a read or write may go on. The model and the data version
 * are always checked; the band is checked only for a write. When a check fails, exactly one
 * message is shown, picked in the order model, version, band, and the result is false. A version
 * mismatch asks whether to start the matching version, which needs a non-null Switcher.
 * IsSameModel and DisplayModel compare and show model codes after CutText.
 */
#include "core/radio/Identification.h"

#include "core/document/DocumentOps.h"
#include "core/document/FixedText.h"
#include "core/text/SharedTexts.h"

namespace mv {

namespace {

constexpr const char* LineBreak = "\r\n";
constexpr const char* OwnModelDisplayName = "MV-8273";
// Matches the JobKind values in IdentificationContext, where 2 means a write.
constexpr int WriteJob = 2;

// The document's band as an index: 1 for the wide band, 0 for any other text.
int DocumentBandIndex(const Document& doc) { return doc.BandText == Band1Text ? 1 : 0; }

}  // namespace

bool IdentificationCheck(const IdentificationContext& ctx)
{
    const Document& doc = ctx.Doc;
    // A read never fails on the band, so a radio of the other band can still be read.
    const bool bandOk = ctx.JobKind != WriteJob || DocumentBandIndex(doc) == ctx.Identity.RadioBandIndex;
    const bool modelOk = IsSameModel(ctx.Identity.RadioModelCode, doc.ModelCode);
    const bool versionOk = ctx.Versions.IsCompatibleVersion(ProgramDataVersion, doc.DataVersion);
    if (bandOk && modelOk && versionOk) return true;

    // One message only: the model first, then the version, then the band.
    if (!modelOk) {
        // Lines are joined with CRLF: the message, then "PC:" with the document's model, then
        // "Radio:" with the radio's, both passed through DisplayModel.
        const std::string text = texts::MsgWrongModel.In(ctx.LanguageIndex) + LineBreak + "PC:" +
                                 DisplayModel(doc.ModelCode) + LineBreak + "Radio:" +
                                 DisplayModel(ctx.Identity.RadioModelCode);
        ctx.Prompt.Ask(text, PromptButtons::Ok, PromptIcon::None);
    } else if (!versionOk) {
        const std::string question =
            VersionManager::IncompatibleVersionText(ProgramDataVersion, doc.DataVersion, 0, ctx.LanguageIndex);
        const PromptAnswer answer = ctx.Prompt.Ask(question, PromptButtons::YesNo, PromptIcon::None);
        // Only Yes with a non-null Switcher starts the other version; either way the transfer does
        // not start.
        if (answer == PromptAnswer::Yes && ctx.Switcher != nullptr)
            ctx.Versions.StartMatchingVersion(doc.DataVersion, *ctx.Switcher, ctx.Prompt, ctx.LanguageIndex);
    } else {
        // Both bands named, as the model message names both models.
        const std::string text = texts::MsgWrongBand.In(ctx.LanguageIndex) + LineBreak + "PC:" +
                                 BandTextFromIndex(DocumentBandIndex(doc)) + LineBreak + "Radio:" +
                                 BandTextFromIndex(ctx.Identity.RadioBandIndex);
        ctx.Prompt.Ask(text, PromptButtons::Ok, PromptIcon::None);
    }
    // Any failed check ends here, including after the version switch was started.
    return false;
}

bool IsSameModel(std::string_view radioModelCode, std::string_view modelCode)
{
    // Both sides are cut first, so padding differences do not matter; what remains must match
    // exactly.
    return CutText(radioModelCode) == CutText(modelCode);
}

std::string DisplayModel(std::string_view code)
{
    std::string shown = CutText(code);
    // Only a code that equals OwnModelCode after cutting gets the display name; any other code is
    // shown as cut.
    if (shown == OwnModelCode) return OwnModelDisplayName;
    return shown;
}

}  // namespace mv
