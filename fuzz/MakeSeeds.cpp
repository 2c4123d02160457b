// Makes the seed corpora of the fuzz harnesses (tests/fuzz/<harness>/) from
// this project's own code: new documents, edited documents, their radio
// images, and the settings and version lists the installation ships.
//
//   mv_fuzz_seeds <folder>     (scripts/fuzz.sh --make-seeds)

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzDocuments.h"
#include "core/document/RecoveryCopy.h"
#include "core/exchange/ChannelClipboard.h"
#include "core/exchange/ChirpCsv.h"
#include "core/exchange/DocumentJson.h"
#include "core/exchange/OwnCsv.h"
#include "core/radio/Codec.h"
#include "core/radio/CodePage.h"
#include "core/radio/Identification.h"

namespace {

using namespace mv;
namespace fs = std::filesystem;
using fuzz::EditedDocument;
using fuzz::NewDocument;

void Write(const fs::path& folder, const std::string& name, const std::string& bytes)
{
    fs::create_directories(folder);
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string FileBytes(Document& doc)
{
    TakeSnapshot(doc);
    const RecordBytes raw = SerializeRecord(doc.SavedSnapshot);
    return std::string(raw.begin(), raw.end());
}

std::string IdentReply(int band)
{
    std::string reply = "P8273";
    reply += '\x00';
    reply += '\xF8';
    reply += static_cast<char>(band);
    reply += "V700";
    reply += '\x00';
    reply += '\x00';
    return reply;
}

std::string ImageSeed(const Document& doc, int band)
{
    const Latin1CodePage codePage;
    RadioImage image{};
    FillImage(image);
    EncodeDocument(doc, image, codePage);
    Document scratch = doc;
    RadioIdentity identity;
    StoreIdentification(IdentReply(band), identity, scratch, image);
    // A radio-information area with a few texts.
    const std::string info[][2] = {{"7944", "0595"}, {"7952", "SN-000123"}, {"7968", "2024-01-01"},
                                   {"8080", "Replaced the final amplifier"}};
    for (const auto& field : info) {
        const std::size_t at = static_cast<std::size_t>(std::stoul(field[0]));
        for (std::size_t i = 0; i < field[1].size(); ++i) image[at + i] = static_cast<std::uint8_t>(field[1][i]);
        image[at + field[1].size()] = 0x00;
    }
    return IdentReply(band) + std::string(image.begin(), image.end());
}

void DataFileSeeds(const fs::path& dir)
{
    Document a = NewDocument(0);
    Write(dir, "new-band0.dat", FileBytes(a));
    Document b = EditedDocument(1);
    Write(dir, "edited-band1.dat", FileBytes(b));
    std::string older = FileBytes(a);
    older.replace(0, 4, "V600");
    Write(dir, "older-version.dat", older);
    Write(dir, "tag-only.dat", "V700");
    Write(dir, "bad-tag.dat", "V70A");
}

void ImageSeeds(const fs::path& dir)
{
    Write(dir, "new-band0.bin", ImageSeed(NewDocument(0), 0));
    Write(dir, "edited-band1.bin", ImageSeed(EditedDocument(1), 1));
    // A radio whose memory is still blank.
    Write(dir, "blank-radio.bin", IdentReply(0) + std::string(RadioImageSize, '\xFF'));
}

void FreqSeeds(const fs::path& dir)
{
    const char* const texts[] = {"28.015",   "28.015555", "29.7",   "29.700001", "30.1", "27.5",
                                 "24.715",   "0",         ".5",     "8.5",       "136",  "28015000",
                                 "FFFFFFFF", "1.2.3",     " 28.1 ", ""};
    int n = 0;
    for (const char* t : texts)
        for (int flags = 0; flags < 4; flags += 3) {
            std::string seed(1, static_cast<char>(flags));
            seed += t;
            Write(dir, "freq-" + std::to_string(n++), seed);
        }
}

void IniSeeds(const fs::path& settings, const fs::path& versions)
{
    const std::string shipped = "[language]\nIsFirstRun=1\nCurrentLanguage=1\ncomPort=1\nHandshaking=0\nStopBit=1\n";
    // Byte 0 picks the locale (bit 0: Chinese), the rest is the file.
    const std::string english(1, '\0');
    const std::string chinese(1, '\1');
    Write(settings, "shipped.ini", english + shipped);
    Write(settings, "later-start-zh.ini",
          chinese + "\xEF\xBB\xBF; written by the program\r\n[language]\r\nIsFirstRun=0\r\nCurrentLanguage = 2\r\n"
                    "comPort=/dev/ttyUSB0\r\nHandshaking=3\r\nStopBit=2\r\n[other]\r\nkey=\"quoted\"\r\n");
    Write(settings, "damaged.ini",
          english + "[language\ncomPort=COM0\nHandshaking=x\n[LANGUAGE]\nStopBit=9\nIsFirstRun=true");

    Write(versions, "shipped.ini", "[Version]\nFirmVersionCount=1\n\n[Firm]\nFirm0=V700V700\n");
    Write(versions, "two-versions.ini",
          "[Version]\r\nCurrentVersion=V700\r\nFirmVersionCount=2\r\nSoftVersionCount=1\r\n[Firm]\r\n"
          "Firm0=V600V600\r\nFirm1=V700 long text V700\r\n[Soft]\r\nVersion0=7.0.1\r\n");
    Write(versions, "escaping.ini", "[Version]\nFirmVersionCount=3\n[Firm]\nFirm0=../xV600\nFirm1=a/bcV500\nFirm2=V4\n");
}

// The link harness reads one byte per choice from the front, a zero byte
// being the plain choice (see LinkFuzz.cpp): ports, radio, document, job kind,
// then one event per byte.
void LinkSeeds(const fs::path& dir)
{
    const auto seed = [](std::vector<int> head, std::size_t events, int event) {
        std::string bytes;
        for (const int b : head) bytes.push_back(static_cast<char>(b));
        bytes.append(events, static_cast<char>(event));
        return bytes;
    };
    // No ports; radio 8273, band 0, V700; no memory bytes; band-0 document; kind; port opens; no nested event, OK.
    Write(dir, "read-all-proper", seed({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 700, 0));
    Write(dir, "write-all-proper", seed({0, 0, 0, 0, 0, 0, 1, 0, 0, 0}, 1100, 0));
    Write(dir, "radio-info-proper", seed({0, 0, 0, 0, 0, 0, 2, 0}, 120, 0));
    // Two ports (the second never opens), a silent radio: time-outs only.
    Write(dir, "silent-radio-search", seed({2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 120, 7));
    // Replies in pieces.
    std::string pieces = seed({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0);
    for (int i = 0; i < 300; ++i) pieces += std::string("\x04\x01\x01\x01\x01", 5);
    Write(dir, "read-in-pieces", pieces);
    // A radio of another model and a write to the other band.
    Write(dir, "other-model", seed({0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, 40, 0));
    Write(dir, "write-other-band", seed({0, 0, 1, 0, 0, 0, 1, 0, 0, 0}, 40, 0));
}

// Exports of the project's documents, one with members that only the raw
// form holds, and two that the import refuses (a member past its range).
void JsonSeeds(const fs::path& dir)
{
    const Latin1CodePage codePage;
    Write(dir, "new-band0.json", WriteDocumentJson(NewDocument(0), codePage));
    Write(dir, "edited-band1.json", WriteDocumentJson(EditedDocument(1), codePage));
    Document raw = EditedDocument(0);
    raw.Record.Record(0, 1).DecCtcss = 5;
    raw.Record.Record(1, 1).Busy = 7;
    raw.Record.OptFeatures[3] = 99;
    raw.Record.EmbeddedMessage[0].Assign("no terminator\x01\xE9");
    raw.Record.ChannelTable[2][59].ChNo = 12;
    raw.Record.DtmfMemoryCount = 8;
    Write(dir, "raw-members.json", WriteDocumentJson(raw, codePage));
    const std::string head = "{\"Format\": \"mv8273 document\", \"Version\": 1, ";
    Write(dir, "selected-group-9.json", head + "\"Members\": {\"SelectedGroup\": 9}}\n");
    Write(dir, "dtmf-count-100.json", head + "\"Members\": {\"DtmfMemoryCount\": 100}}\n");
}

// The channel-list imports read an options byte first (see ChannelListImport.h):
// band 0, Replace, the rows' own groups; then band 1 with Append into group 3.
void ChannelListSeeds(const fs::path& ownCsv, const fs::path& chirp)
{
    const std::string replace(1, static_cast<char>(6 << 2));
    const std::string appendTo3(1, static_cast<char>(1 | 2 | (3 << 2)));
    Write(ownCsv, "edited-band0.csv", replace + WriteOwnCsv(EditedDocument(0)));
    Write(ownCsv, "group3-band1.csv", appendTo3 + WriteOwnCsv(EditedDocument(1), 3));
    Write(chirp, "edited-band0.csv", replace + WriteChirpCsv(EditedDocument(0), 2));
    Write(chirp, "group3-band1.csv", appendTo3 + WriteChirpCsv(EditedDocument(1), 3));
}

// The paste reads a byte of options and the target row first (see ClipboardPasteFuzz.cpp).
void ClipboardSeeds(const fs::path& dir)
{
    const Document doc = EditedDocument(0);
    std::vector<int> rows;
    for (int ch = 1; ch <= 30; ++ch) rows.push_back(ch);
    Write(dir, "rows-en", std::string{'\x00', '\x05'} + ChannelRowsText(doc, 2, rows, 1));
    Write(dir, "rows-zh-insert", std::string{'\x0E', '\x20'} + ChannelRowsText(doc, 1, {1, 8, 15}, 2));
    Write(dir, "spreadsheet", std::string{'\x08', '\x01'} + "RX Frequency\tDecode\n28.5\t88.5\n\n29.62\tD023N\n");
}

void RecoverySeeds(const fs::path& dir)
{
    Document edited = EditedDocument(1);
    edited.DocumentPath = "/home/user/radio.dat";
    edited.IsUntitled = false;
    Write(dir, "edited.rec", RecoveryCopyBytes(edited));
    Document untitled = NewDocument(0);
    untitled.DocumentPath = "Untitled";
    Write(dir, "untitled.rec", RecoveryCopyBytes(untitled));
}

// Row operations read a band byte, then a kind byte and its arguments (see RowOpsFuzz.cpp).
void RowOpsSeeds(const fs::path& dir)
{
    // Insert at 3 of group 2, delete rows 1..8 of group 2, move up, sort, undo twice, redo.
    Write(dir, "edit-undo-redo", std::string{0, 0, 2, 2, 1, 2, 0, '\xFF', 0, 2, 2, 6, 3, 0, 4, 2, 0, 8, 8, 9});
    // Copy group 0 to 4, paste rows of group 1 into 5, swap 2 and 3, clear 1, undo everything.
    Write(dir, "groups", std::string{1, 6, 0, 4, 0, 5, 1, 0, '\x0F', 5, 10, 1, 6, 2, 3, 2, 7, 1, 8, 8, 8, 8, 8});
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <tests/fuzz folder>\n", argv[0]);
        return 2;
    }
    const fs::path root = argv[1];
    DataFileSeeds(root / "open_datafile");
    ImageSeeds(root / "decode_image");
    FreqSeeds(root / "freq_text");
    IniSeeds(root / "settings", root / "version_list");
    LinkSeeds(root / "link");
    JsonSeeds(root / "json_import");
    ChannelListSeeds(root / "own_csv_import", root / "chirp_import");
    ClipboardSeeds(root / "clipboard_paste");
    RecoverySeeds(root / "recovery_copy");
    RowOpsSeeds(root / "row_ops");
    return 0;
}
