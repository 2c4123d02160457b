// The port search: trial order, attempts, skipped ports, fallback, success and exhaustion.

#include <gtest/gtest.h>

#include <algorithm>

#include "LinkFakes.h"
#include "core/radio/PortSearch.h"

using namespace mv;
using namespace mv::test;

namespace {

// True when the settings use the given handshaking mode and stop-bit count; the port name is
// ignored.
bool At(const PortSettings& s, int handshake, int stop) { return s.HandshakeMode == handshake && s.StopBits == stop; }

// Plays the event loop for a bare search.
SearchOutcome RunSearch(PortSearch& search, FakeLink& link, SearchOutcome outcome)
{
    // Mirrors FakeLink::Pump for a search without a job: a queued reply first, else a time-out,
    // until the search returns anything but Searching.
    while (outcome == SearchOutcome::Searching) {
        if (!link.pending.empty()) {
            Frame r = link.pending.front();
            link.pending.pop_front();
            outcome = search.OnReply(r);
        } else {
            // With nothing queued a searching search must be waiting on its timer; OnTimeout is
            // called either way, so a failed check does not hang the loop.
            EXPECT_TRUE(link.timeoutArmed);
            link.timeoutArmed = false;
            outcome = search.OnTimeout();
        }
    }
    return outcome;
}

}  // namespace

TEST(PortSearch, TrialOrderIsStopBitsOneThenTwoEachWithHandshakingZeroToThree)
{
    std::vector<std::pair<int, int>> expected;
    // Trial i has stop bits 1 for i 0..3 and 2 for 4..7, with handshaking i mod 4; trial index 6
    // is therefore two stop bits with handshaking 2.
    for (int i = 0; i < PortSearch::TrialsPerPort; ++i) {
        const PortSettings s = PortSearch::TrialSettings("/dev/x", i);
        expected.emplace_back(s.StopBits, s.HandshakeMode);
    }
    const std::vector<std::pair<int, int>> order{{1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 0}, {2, 1}, {2, 2}, {2, 3}};
    EXPECT_EQ(expected, order);
}

TEST(PortSearch, SearchOpensThePortWithEachTrialsStopBitsAndHandshaking)
{
    FakeLink link;
    FakeRadio radio;
    // A radio that never answers drives the search through every trial, so each trial's open shows
    // up in link.opened.
    radio.AnswersAt = [](const PortSettings&) { return false; };
    link.radio = &radio;
    PortSearch search(link);
    EXPECT_EQ(RunSearch(search, link, search.Start({"/dev/x"}, "8273")), SearchOutcome::Exhausted);
    std::vector<std::pair<int, int>> opened;
    for (const PortSettings& s : link.opened) {
        EXPECT_EQ(s.PortName, "/dev/x");
        opened.emplace_back(s.StopBits, s.HandshakeMode);
    }
    const std::vector<std::pair<int, int>> order{{1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 0}, {2, 1}, {2, 2}, {2, 3}};
    EXPECT_EQ(opened, order);
}

TEST(PortSearch, RadioAnsweringOnlyAtTwoStopBitsWithRtsCtsIsFoundAtTheSeventhTrial)
{
    FakeLink link;
    FakeRadio radio;
    // Handshaking 2 with two stop bits is index 6 in the trial order, which TrialNumber reports as
    // 7.
    radio.AnswersAt = [](const PortSettings& s) { return At(s, 2, 2); };
    link.radio = &radio;
    PortSearch search(link);
    EXPECT_EQ(RunSearch(search, link, search.Start({"/dev/ttyUSB0"}, "8273")), SearchOutcome::Found);
    EXPECT_EQ(search.TrialNumber(), 7);
    EXPECT_EQ(search.Trial(), (PortSettings{"/dev/ttyUSB0", 2, 2}));
    EXPECT_EQ(link.opened.size(), 7u);
    EXPECT_TRUE(link.IsPortOpen()) << "the job goes on on the found port";
    // Three programme requests for each of the six silent trials, one for the seventh.
    int programmes = 0;
    for (const auto& s : link.sent) programmes += s.Bytes == ProgrammeRequest();
    EXPECT_EQ(programmes, 6 * 3 + 1);
    // A matching model leaves no fallback.
    EXPECT_FALSE(search.Fallback());
}

TEST(PortSearch, PortThatDoesNotOpenIsSkippedWithAllItsTrials)
{
    FakeLink link;
    FakeRadio radio;
    link.radio = &radio;
    // ttyS0 fails to open without a refusal, so the search moves on to ttyUSB1, whose first trial
    // (handshaking 0, stop bits 1) is answered.
    link.missingPorts = {"/dev/ttyS0"};
    PortSearch search(link);
    EXPECT_EQ(RunSearch(search, link, search.Start({"/dev/ttyS0", "/dev/ttyUSB1"}, "8273")), SearchOutcome::Found);
    EXPECT_EQ(search.Trial(), (PortSettings{"/dev/ttyUSB1", 0, 1}));
    // FakeLink does not record a failed open, so the single entry is ttyUSB1's first trial.
    EXPECT_EQ(link.opened.size(), 1u);
}

TEST(PortSearch, NoCandidatesOrNoPortThatOpensExhaustsAtOnce)
{
    FakeLink link;
    PortSearch search(link);
    // Start itself returns Exhausted when there is nothing to try, with no pump step needed.
    EXPECT_EQ(search.Start({}, "8273"), SearchOutcome::Exhausted);
    link.missingPorts = {"/dev/a", "/dev/b"};
    EXPECT_EQ(search.Start({"/dev/a", "/dev/b"}, "8273"), SearchOutcome::Exhausted);
    // No port opened, so nothing was sent and the search is no longer running.
    EXPECT_TRUE(link.sent.empty());
    EXPECT_FALSE(search.Running());
}

TEST(PortSearch, OtherModelIsRememberedOnceAndTheSearchGoesOn)
{
    FakeLink link;
    FakeRadio radio;
    radio.Model = "KT41";
    // The radio answers only on /dev/a at trials 1..4 and with the wrong model; the first answer
    // becomes the fallback and the remaining trials on both ports still run, 2 * 8 = 16 opens in
    // all.
    radio.AnswersAt = [](const PortSettings& s) { return s.PortName == "/dev/a" && s.StopBits == 1; };
    link.radio = &radio;
    PortSearch search(link);
    EXPECT_EQ(RunSearch(search, link, search.Start({"/dev/a", "/dev/b"}, "8273")), SearchOutcome::Exhausted);
    ASSERT_TRUE(search.Fallback());
    EXPECT_EQ(*search.Fallback(), (PortSettings{"/dev/a", 0, 1}));
    EXPECT_EQ(link.opened.size(), 16u);
    // An exhausted search leaves the port closed.
    EXPECT_FALSE(link.IsPortOpen());
}

TEST(PortSearch, ModelCodesAreComparedCut)
{
    FakeLink link;
    FakeRadio radio;
    radio.Model = "8273";
    link.radio = &radio;
    PortSearch search(link);
    // Trailing spaces in the expected model code do not prevent the match with the radio's four
    // characters.
    EXPECT_EQ(RunSearch(search, link, search.Start({"/dev/a"}, "8273  ")), SearchOutcome::Found);
}

TEST(PortSearchInJob, SilentRadioGivesTwoProgrammeRequestsTheSearchThenPromptA)
{
    JobBench b;
    // With a silent radio the job's own requests fail and the search then runs over both listed
    // ports without an answer.
    b.radio.Silent = true;
    b.link.ports = {"/dev/ttyUSB0", "/dev/ttyUSB1"};
    b.prompt.Answers = {PromptAnswer::Ok};
    const Document before = b.doc;
    ASSERT_TRUE(b.job.StartRead());
    b.link.Pump(b.job);

    // The job's own two requests, then three per trial on every port.
    EXPECT_EQ(b.Count(ProgrammeRequest()), 2 + 2 * 8 * 3);
    // The job's own first two frames go out on the configured port with handshaking 0 and one stop
    // bit.
    for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(b.link.sent[i].Settings, (PortSettings{"/dev/ttyUSB0", 0, 1}));
    // One open for the job's own attempt plus eight trials on each of the two ports.
    EXPECT_EQ(b.link.opened.size(), 1u + 16u);
    EXPECT_EQ(b.prompt.Messages.size(), 2u);
    EXPECT_EQ(b.prompt.Messages.back().Text, "Check Connection. Retry or Cancel?");
    EXPECT_EQ(b.prompt.Messages.back().Buttons, PromptButtons::OkCancel);
    EXPECT_EQ(b.listener.endedWith, std::optional<bool>(false));
    // The caption switches to the search text and then back to the read caption.
    EXPECT_EQ(b.listener.captions,
              (std::vector<std::string>{"Search for communication setting,please wait for a few minutes...",
                                        "Read data from radio"}));
    // Nothing was found, so no settings are saved or changed, and the document keeps its message
    // lines and path.
    EXPECT_TRUE(b.writer.written.empty());
    EXPECT_EQ(b.settings.PortName, "/dev/ttyUSB0");
    EXPECT_TRUE(b.doc.Record.EmbeddedMessage == before.Record.EmbeddedMessage);
    EXPECT_EQ(b.doc.DocumentPath, before.DocumentPath);
}

TEST(PortSearchInJob, FoundSettingsAreKeptSavedAndTheReadGoesOnFromTheIdentificationCheck)
{
    JobBench b;
    // Only the second port at handshaking 2 with two stop bits answers, so the search must pass
    // every trial on the first port.
    b.radio.AnswersAt = [](const PortSettings& s) { return s.PortName == "/dev/ttyUSB1" && At(s, 2, 2); };
    b.link.ports = {"/dev/ttyUSB0", "/dev/ttyUSB1"};
    b.prompt.Answers = {PromptAnswer::Ok};
    ASSERT_TRUE(b.job.StartRead());
    b.link.Pump(b.job);

    const PortSettings found{"/dev/ttyUSB1", 2, 2};
    EXPECT_EQ(b.listener.endedWith, std::optional<bool>(true));
    // The found settings are written once through the writer, reported once to the listener and
    // copied into the application settings.
    EXPECT_EQ(b.writer.written, std::vector<PortSettings>{found});
    EXPECT_EQ(b.listener.portChanges, std::vector<PortSettings>{found});
    EXPECT_EQ(b.settings.PortName, "/dev/ttyUSB1");
    EXPECT_EQ(b.settings.HandshakeMode, 2);
    EXPECT_EQ(b.settings.StopBits, 2);
    ASSERT_FALSE(b.prompt.Messages.empty());
    // The next job goes to the other port too: the closing message says so.
    EXPECT_EQ(b.prompt.Messages.back().Text,
              "Read Data Completed.\r\nThe radio answered on /dev/ttyUSB1; that port is now chosen.");
    // The port is named because it differs from the configured one; the next test shows the empty
    // result when it does not.
    EXPECT_EQ(b.job.PortFoundElsewhere(), "/dev/ttyUSB1");
    // After the search's acknowledge the job goes straight to the first block.
    const auto block = std::find_if(b.link.sent.begin(), b.link.sent.end(),
                                    [](const auto& s) { return !s.Bytes.empty() && s.Bytes[0] == 'R'; });
    ASSERT_NE(block, b.link.sent.end()) << "no block was asked for";
    // At least two, since the identification request and acknowledgement must come before the
    // first block request.
    const auto firstBlock = static_cast<std::size_t>(block - b.link.sent.begin());
    ASSERT_GE(firstBlock, 2u);
    EXPECT_EQ(b.link.sent[firstBlock - 1].Bytes, AcknowledgeFrame());
    EXPECT_EQ(b.link.sent[firstBlock - 2].Bytes, IdentificationRequest());
    // The block request goes out with the found line settings, not the configured ones.
    EXPECT_EQ(b.link.sent[firstBlock].Settings, found);
}

TEST(PortSearchInJob, OtherLineSettingsOnTheChosenPortNeedNoWord)
{
    JobBench b;
    // Same port as configured, only the handshaking differs, so the closing message carries no
    // port note.
    b.radio.AnswersAt = [](const PortSettings& s) { return s.PortName == "/dev/ttyUSB0" && At(s, 2, 1); };
    b.link.ports = {"/dev/ttyUSB0", "/dev/ttyUSB1"};
    b.prompt.Answers = {PromptAnswer::Ok};
    ASSERT_TRUE(b.job.StartRead());
    b.link.Pump(b.job);
    EXPECT_EQ(b.listener.endedWith, std::optional<bool>(true));
    EXPECT_EQ(b.settings.HandshakeMode, 2);
    EXPECT_EQ(b.prompt.Messages.back().Text, "Read Data Completed.");
    EXPECT_EQ(b.job.PortFoundElsewhere(), "");
}

TEST(PortSearchInJob, OnlyARadioOfAnotherModelRestartsTheJobThereAndNamesTheModel)
{
    JobBench b;
    // The configured port is /dev/b, so a fallback on /dev/a is another port and gets named in the
    // closing message.
    b.settings.PortName = "/dev/b";
    b.link.ports = {"/dev/a", "/dev/b"};
    b.radio.Model = "KT41";
    // Every trial on /dev/a answers with the wrong model, so the search ends exhausted with that
    // port as fallback.
    b.radio.AnswersAt = [](const PortSettings& s) { return s.PortName == "/dev/a"; };
    b.prompt.Answers = {PromptAnswer::Ok};
    ASSERT_TRUE(b.job.StartWrite());
    b.link.Pump(b.job);

    const PortSettings fallback{"/dev/a", 0, 1};
    // The fallback settings are saved even though the job ends in failure.
    EXPECT_EQ(b.writer.written, std::vector<PortSettings>{fallback});
    EXPECT_TRUE(std::any_of(b.prompt.Messages.begin(), b.prompt.Messages.end(),
                            [](const test::FakePrompt::Shown& r) { return r.Text.rfind("Model type is wrong.", 0) == 0; }));
    EXPECT_EQ(b.prompt.Messages.back().Text,
              "The write did not complete: nothing was changed in the radio.\r\nThe radio answered on /dev/a; that "
              "port is now chosen.");
    EXPECT_EQ(b.listener.endedWith, std::optional<bool>(false));
    // The session ends with exactly one end request, and it is the last frame sent.
    EXPECT_EQ(b.link.sent.back().Bytes, EndRequestFrame());
    EXPECT_EQ(b.radio.EndRequests, 1);
    for (const auto& s : b.link.sent) EXPECT_NE(s.Bytes[0], 'W') << "no block is written to another model";
}
