// Thousands of random edits, of every kind the windows make, on documents of
// every origin. After each step the document must still be sound:
// - counts 0..60, ChNo 1..60, no ChNo twice in a group;
// - every group's emergency channel is one of its channels (-1 when it has none);
// - save -> open -> save gives identical bytes, and opening gives back the
//   record that was saved.
// The random sequences are fixed by their seeds, so a failure repeats.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>

#include "core/document/BandLimits.h"
#include "core/channels/ChannelOps.h"
#include "core/channels/ChannelView.h"
#include "core/channels/FreqText.h"
#include "core/base/NumberText.h"
#include "core/document/DocumentOps.h"
#include "core/features/MessageLine.h"
#include "core/features/OptFeatureRules.h"
#include "core/radio/Codec.h"
#include "core/radio/CodePage.h"
#include "support/DocumentInvariants.h"
#include "support/TempDir.h"

namespace mv {
namespace {

constexpr int StepsPerRun = 1500;

// Answers every message with its first button and only counts them: a long
// run must not keep thousands of texts.
class CountingPrompt : public UserPrompt {
public:
    int Count = 0;
    PromptAnswer Ask(const std::string&, PromptButtons buttons, PromptIcon, QuestionId /*id*/) override
    {
        ++Count;
        return buttons == PromptButtons::YesNo ? PromptAnswer::No
               : buttons == PromptButtons::Ok  ? PromptAnswer::Ok
                                               : PromptAnswer::Cancel;
    }
};

std::string InitFolder() { return std::string(MV_ROOT_DIR) + "/V700/Init/"; }

class RandomEditRun {
public:
    RandomEditRun(unsigned seed, Document start) : rng_(seed), doc_(std::move(start)) {}

    // Runs the edits; returns the first broken property with the steps that led there.
    int Largest() const { return largest_; }

    std::string Run(int steps, const std::string& scratch)
    {
        for (int step = 1; step <= steps; ++step) {
            std::string what = Edit();
            log_.push_back(what);
            if (log_.size() > 12) log_.erase(log_.begin());
            std::string broken = Check(scratch);
            if (!broken.empty()) {
                std::ostringstream out;
                out << "step " << step << ": " << broken << "\nlast edits (largest group held " << largest_
                    << " channels):";
                for (const std::string& e : log_) out << "\n  " << e;
                return out.str();
            }
        }
        return {};
    }

private:
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool Chance(int percent) { return Uniform(1, 100) <= percent; }

    // A typed frequency: mostly inside the band, sometimes outside, empty,
    // cut short, or not a number at all.
    std::string FrequencyText()
    {
        const int kind = Uniform(0, 9);
        if (kind == 0) return "";
        if (kind == 1) {
            static const char* const junk[] = {"abc", "1.2.3", ".", " ", "0", "0.0", "-28.1", "28,5",
                                               "1e3", "999999999999999999999", "00000028.000001", "136"};
            return junk[Uniform(0, 11)];
        }
        double lo = doc_.BandLowerLimit;
        double hi = doc_.BandUpperLimit;
        if (kind == 2) {  // just outside, either side
            lo -= 0.5;
            hi += 0.5;
        }
        const double mhz = std::uniform_real_distribution<double>(lo, hi)(rng_);
        return FormatFixed(mhz, Uniform(0, 8));
    }

    std::string Edit()
    {
        const int kind = Uniform(0, 99);
        if (kind < 55) return ChannelEdit();
        if (kind < 63) {
            const int g = Uniform(0, GroupCount - 1);
            doc_.Record.SelectedGroup = static_cast<std::int16_t>(g);  // the group list
            return "group " + FormatInteger(g);
        }
        if (kind < 66) return BandChange();
        if (kind < 88) return FeatureEdit();
        if (kind < 95) return EmergencyChoice();
        const int line = Uniform(0, 1);
        std::string text;
        for (int n = Uniform(0, 40); n > 0; --n) text.push_back(static_cast<char>(Uniform(0x20, 0x7E)));
        StoreMessageLine(doc_.Record.EmbeddedMessage[static_cast<std::size_t>(line)], text);
        return "message line " + FormatInteger(line) + " '" + text + "'";
    }

    std::string ChannelEdit()
    {
        const int ch = Chance(97) ? Uniform(1, ChannelsPerGroup) : Uniform(-2, 63);
        // Receive frequencies add and delete channels: a good part of the edits,
        // so that groups fill up to 60 and empty down to one.
        int fieldCode = Chance(40) ? field::RxFreq : Uniform(field::First, field::Last);
        if (Chance(3)) fieldCode = Uniform(-1, 13);
        std::string value;
        if (fieldCode == field::RxFreq || fieldCode == field::TxFreq)
            value = FrequencyText();
        else
            value = FormatInteger(Chance(90) ? Uniform(0, 143) : Uniform(-3, 300));
        const ChannelContext ctx{doc_, prompt_, 1};
        SaveChannelEdit(ctx, ch, fieldCode, value);
        return "channel " + FormatInteger(ch) + " field " + FormatInteger(fieldCode) + " '" + value + "' in group " +
               FormatInteger(doc_.Record.SelectedGroup);
    }

    // The band list: the other band's new-document template replaces the
    // document (or, without templates, the record stays and the limits follow).
    std::string BandChange()
    {
        const int band = BandIndexFromText(doc_.BandText) == 1 ? 0 : 1;
        doc_.BandText = BandTextFromIndex(band);
        // Mostly the path of a template that cannot be read: a loaded template
        // starts the document again from one channel per group, and groups must
        // still fill up to 60 within a run.
        const std::string folder = Chance(10) ? InitFolder() : std::string("/nonexistent/Init/");
        LoadTemplate(doc_, folder + NewTemplateName(doc_));
        SetBandLimits(doc_);
        return "band " + FormatInteger(band);
    }

    std::string FeatureEdit()
    {
        const bool box = Chance(40);
        int id = box ? OptCheckIdBase + Uniform(0, OptCheckSlots - 1) : Uniform(0, OptListCount - 1);
        if (Chance(3)) id = Uniform(-5, 130);
        int value = box ? Uniform(0, 1) : Uniform(0, Chance(50) ? 3 : 270);
        if (Chance(5)) value = Uniform(-10, 400);
        SaveOptFeat(doc_.Record, id, value);
        return "feature " + FormatInteger(id) + " = " + FormatInteger(value);
    }

    // The grid's emergency list of a group: one of the group's channels.
    std::string EmergencyChoice()
    {
        const int g = Uniform(0, GroupCount - 1);
        const std::vector<int> items = EmergencyChannelItems(doc_.Record, g);
        if (items.empty()) return "emergency list of group " + FormatInteger(g) + " empty";
        const int ch = items[static_cast<std::size_t>(Uniform(0, static_cast<int>(items.size()) - 1))];
        doc_.Record.OptFeatures[static_cast<std::size_t>(EmergencyChannelElement + g)] =
            static_cast<std::int16_t>(ch - 1);
        return "emergency channel of group " + FormatInteger(g) + " = " + FormatInteger(ch);
    }

    std::string Check(const std::string& scratch)
    {
        for (const std::int16_t count : doc_.Record.ChannelCount) largest_ = std::max<int>(largest_, count);
        std::string broken = test::ChannelTableViolation(doc_.Record);
        if (broken.empty()) broken = test::EmergencyChannelViolation(doc_.Record);
        if (broken.empty()) broken = SaveOpenSave(scratch);
        return broken;
    }

    // A copy is saved, so the run goes on with the document as the user has it.
    std::string SaveOpenSave(const std::string& scratch)
    {
        CountingPrompt quiet;
        Document saved = doc_;
        saved.DocumentPath = scratch + "/first.dat";
        if (!SaveDataFile(saved, quiet, 1)) return "save failed";
        if (IsDocumentModified(saved)) return "modified right after saving";

        Document opened;
        ResetDocument(opened, "", "20240101");
        VersionManager versions;
        versions.LoadVersionListText("");
        if (!OpenDataFile(opened, saved.DocumentPath, {versions, nullptr, quiet, 1})) return "the saved file was refused";
        if (SerializeRecord(opened.Record) != SerializeRecord(saved.SavedSnapshot))
            return "opening did not give back the saved record";
        if (opened.BandText != saved.BandText || opened.ModelCode != saved.ModelCode) return "band or model lost";
        opened.DocumentPath = scratch + "/second.dat";
        if (!SaveDataFile(opened, quiet, 1)) return "second save failed";
        if (quiet.Count != 0) return "a message while saving or opening";
        if (test::ReadBytes(saved.DocumentPath) != test::ReadBytes(opened.DocumentPath))
            return "save -> open -> save changed the bytes";
        return {};
    }

    std::mt19937 rng_;
    Document doc_;
    CountingPrompt prompt_;
    int largest_ = 0;
    std::vector<std::string> log_;
};

Document NewDocument(int band)
{
    Document doc;
    doc.BandText = BandTextFromIndex(band);
    ResetDocument(doc, InitFolder(), "20240101");
    return doc;
}

// A document as a read from a radio leaves it: a random image decoded, the
// emergency channels then repaired as the first channel edit would. An odd
// seed leaves groups C and F without channels.
Document DecodedDocument(unsigned seed)
{
    std::mt19937 rng(seed);
    RadioImage image{};
    FillImage(image);
    for (std::size_t a = 0; a < image.size(); ++a)
        if (rng() % 3 == 0) image[a] = static_cast<std::uint8_t>(rng());
    // Make most slots hold BCD digits, so that channels survive the decode.
    for (std::size_t a = 16; a < 6496; ++a)
        if (rng() % 4 != 0) image[a] = static_cast<std::uint8_t>(((rng() % 10) << 4) | (rng() % 10));
    if (seed % 2 == 1)
        for (const int g : {2, 5}) std::fill_n(image.begin() + 7424 + g * 8, 8, std::uint8_t{0});
    Document doc = NewDocument(0);
    DecodeDocument(image, static_cast<int>(seed % 2), doc, Latin1CodePage());
    CheckEmergencyChannels(doc.Record);
    return doc;
}

// Every group holding all 60 channels: the edits start at the top of the table.
Document FullDocument(unsigned)
{
    Document doc = NewDocument(0);
    CountingPrompt quiet;
    const ChannelContext ctx{doc, quiet, 1};
    for (int g = 0; g < GroupCount; ++g) {
        doc.Record.SelectedGroup = static_cast<std::int16_t>(g);
        for (int ch = 1; ch <= ChannelsPerGroup; ++ch) SaveChannelEdit(ctx, ch, field::RxFreq, "28.5");
    }
    return doc;
}

struct Start {
    const char* Name;
    unsigned Seed;
    Document (*Make)(unsigned);
};

// Test names show the start by name, not as raw bytes.
void PrintTo(const Start& start, std::ostream* os) { *os << start.Name; }

class RandomEdits : public ::testing::TestWithParam<Start> {};

TEST_P(RandomEdits, KeepTheDocumentSound)
{
    const Start& start = GetParam();
    // In memory where the system offers it: a save per step must not wait for a disk.
    test::TempDir dir(std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "");
    ASSERT_FALSE(dir.Path().empty());
    Document doc = start.Make(start.Seed);
    ASSERT_EQ(test::ChannelTableViolation(doc.Record), "");
    ASSERT_EQ(test::EmergencyChannelViolation(doc.Record), "");
    if (std::string(start.Name) == "DecodedWithEmptyGroups") {
        ASSERT_EQ(doc.Record.ChannelCount[2], 0);
    }
    if (std::string(start.Name) == "FullGroups") {
        ASSERT_EQ(doc.Record.ChannelCount[5], ChannelsPerGroup);
    }
    RandomEditRun run(start.Seed, std::move(doc));
    EXPECT_EQ(run.Run(StepsPerRun, dir.Path().string()), "") << "seed " << start.Seed;
    // A loaded template starts the groups again from one channel, so a run's
    // largest group stays below 60; 20 still shows the edits reached far past the start.
    EXPECT_GE(run.Largest(), 20) << "the edits hardly reached larger groups";
}

INSTANTIATE_TEST_SUITE_P(
    Documents, RandomEdits,
    ::testing::Values(Start{"NewBand0", 1, [](unsigned) { return NewDocument(0); }},
                      Start{"NewBand1", 2, [](unsigned) { return NewDocument(1); }},
                      Start{"DecodedWithEmptyGroups", 3, DecodedDocument},
                      Start{"Decoded", 4, DecodedDocument}, Start{"FullGroups", 5, FullDocument}),
    [](const ::testing::TestParamInfo<Start>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace mv
