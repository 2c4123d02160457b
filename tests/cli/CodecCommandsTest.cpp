/*
 * Tests the commands that turn an 18863-byte data file into an 8192-byte radio image and back
 * (encode, decode), read an image's information fields (decode-info), and compare or list the
 * results (diff, show, write). MakeDataFile builds a small record in process, two channels of
 * group A and a message, and writes it to the temporary directory. The image tests check bytes at
 * fixed offsets, and the round-trip tests encode, decode and diff to show nothing is lost.
 * InfoImage fills an all-0xFF image with text at fixed places for decode-info, including
 * characters that need escaping. Every command runs through CliFixture's Run.
 */
#include <gtest/gtest.h>

#include <QFile>

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "cli/Command.h"
#include "cli/EncodeCommand.h"
#include "core/document/Document.h"
#include "core/radio/ChannelSlot.h"
#include "support/CliFixture.h"

namespace mv::cli {
namespace {

std::string ReadFile(const std::string& path)
{
    // The whole file as bytes; a missing file gives an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    // A temporary stream: the bytes are flushed and the file closed at the end of the statement.
    std::ofstream(path, std::ios::binary) << bytes;
}

class CodecCommands : public test::CliFixture {
protected:
    // The command through the tool, as mv8273-cli runs it.
    test::CliResult Execute(const std::string& command, std::vector<std::string> args)
    {
        // args is taken by value, so putting the command word in front leaves the caller's vector
        // alone.
        args.insert(args.begin(), command);
        return Run(args);
    }

    std::string Path(const char* name) const { return dir.File(name); }

    // A data file of the wide band with channels 3 and 7 of group A and a message.
    std::string MakeDataFile()
    {
        // Only the fields set here differ from a default record.
        DataFileRecord r;
        r.FileVersion.Assign("V700");
        r.ModelInfo.RadioModel.AssignWithNul("8273");
        r.ModelInfo.BandIndex = 1;
        r.ChannelCount = {2, 0, 0, 0, 0, 0};
        // Position 1 holds channel 7 and position 2 holds channel 3, so position order and number
        // order disagree; decode later returns them sorted by number.
        r.Record(0, 1).ChNo = 7;
        r.Record(0, 1).RxFreq.Assign("28305090");
        // A transmit frequency of all F's, which must come back as the same string after a round
        // trip.
        r.Record(0, 1).TxFreq.Assign("FFFFFFFF");
        r.Record(0, 1).Scan = 1;
        r.Record(0, 2).ChNo = 3;
        r.Record(0, 2).RxFreq.Assign("24715000");
        r.Record(0, 2).TxFreq.Assign("24716000");
        r.EmbeddedMessage[0].AssignWithNul("HELLO");
        r.EmbeddedMessage[1].AssignWithNul("");
        // Shows up in the image as the two bytes 0x00 0x64, high byte first, since 0x64 is 100.
        r.OptFeatures[40] = 100;
        const RecordBytes bytes = SerializeRecord(r);
        const std::string path = Path("in.dat");
        WriteFile(path, std::string(bytes.begin(), bytes.end()));
        return path;
    }
};

TEST_F(CodecCommands, EncodeWritesTheImageWithTheDefaultIdentification)
{
    const std::string image = Path("out.bin");
    const test::CliResult run = Execute("encode", {MakeDataFile(), "-o", image, "--codepage", "windows-1252"});
    ASSERT_EQ(run.Code, 0) << run.Err;
    const std::string bytes = ReadFile(image);
    // Every image is exactly 8192 bytes.
    ASSERT_EQ(bytes.size(), 8192u);
    EXPECT_EQ(bytes.substr(7568, 14), std::string("P8273\0\xF8\x01V700\0\0", 14));
    EXPECT_EQ(bytes.substr(0, 16), std::string(16, '\xFF'));
    // 28.305090: the 10 Hz digit in the fine offset word.
    EXPECT_EQ(bytes.substr(ChannelSlotAddress(0, 7), 10), std::string("\x28\x30\x50\x09\0\xFF\xFF\xFF\0\0", 10));
    // The first three bytes carry the six leading digits of 24715000 as hexadecimal digits.
    EXPECT_EQ(bytes.substr(ChannelSlotAddress(0, 3), 3), "\x24\x71\x50");
    EXPECT_EQ(bytes[7424], '\x44');
    EXPECT_EQ(bytes[7472], '\x40');
    // The message's NUL end is written as 0xFF in the image.
    EXPECT_EQ(bytes.substr(7584, 6), "HELLO\xFF");
    EXPECT_EQ(bytes.substr(7549, 2), std::string("\0\x64", 2));
}

TEST_F(CodecCommands, EncodeCopiesTheGivenIdentification)
{
    const std::string image = Path("out.bin");
    // Fourteen space-separated hexadecimal bytes are copied unchanged, including the bytes that
    // are not printable.
    const test::CliResult run = Execute("encode", {MakeDataFile(), "--ident", "50 4B 54 34 31 00 F8 00 56 36 30 30 AA BB",
                                        "-o", image});
    ASSERT_EQ(run.Code, 0) << run.Err;
    EXPECT_EQ(ReadFile(image).substr(7568, 14), std::string("PKT41\0\xF8\0V600\xAA\xBB", 14));
    // The band-1 file encoded above gave 0x01 in the eighth byte where the band-0 default has
    // 0x00; every other byte is the same.
    EXPECT_EQ(DefaultIdentReply(0), std::string("P8273\0\xF8\0V700\0\0", 14));
}

TEST_F(CodecCommands, EncodeRefusesWhatIsNotAV700DataFile)
{
    const std::string dat = MakeDataFile();
    std::string bytes = ReadFile(dat);
    WriteFile(Path("short.dat"), bytes.substr(0, 18862));
    WriteFile(Path("long.dat"), bytes + "x");
    // Changes the tag from V700 to V701.
    bytes[3] = '1';
    WriteFile(Path("v701.dat"), bytes);
    for (const char* name : {"short.dat", "long.dat", "v701.dat", "missing.dat"}) {
        const test::CliResult run = Execute("encode", {Path(name), "-o", Path("out.bin")});
        EXPECT_EQ(run.Code, 1) << name;
        EXPECT_FALSE(run.Err.empty());
    }
    // None of the refused inputs left an image behind.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("out.bin"))));
}

TEST_F(CodecCommands, UsageMistakesAndHelp)
{
    const std::string dat = MakeDataFile();
    EXPECT_EQ(Execute("encode", {dat}).Code, 2);
    EXPECT_EQ(Execute("encode", {dat, "-o"}).Code, 2);
    // One byte is too few for --ident: a usage mistake, exit 2.
    EXPECT_EQ(Execute("encode", {dat, "-o", Path("x"), "--ident", "50"}).Code, 2);
    EXPECT_EQ(Execute("encode", {dat, "-o", Path("x"), "--json"}).Code, 2);
    // An unknown code page passes the parser and is refused while running, so it is exit 1, not 2.
    EXPECT_EQ(Execute("encode", {dat, "-o", Path("x"), "--codepage", "no-such"}).Code, 1);
    // decode takes a single image.
    EXPECT_EQ(Execute("decode", {dat, Path("y"), "-o", Path("x")}).Code, 2);
    EXPECT_EQ(Execute("decode-info", {}).Code, 2);
    const test::CliResult help = Execute("decode-info", {"--help"});
    EXPECT_EQ(help.Code, 0);
    EXPECT_EQ(help.Out.rfind("Usage: mv8273-cli decode-info IMAGE.bin", 0), 0u) << help.Out;
}

TEST_F(CodecCommands, DecodeOfAnEncodedImageGivesBackTheDocument)
{
    const std::string image = Path("out.bin");
    ASSERT_EQ(Execute("encode", {MakeDataFile(), "-o", image}).Code, 0);
    const std::string dat = Path("back.dat");
    const test::CliResult run = Execute("decode", {image, "-o", dat});
    ASSERT_EQ(run.Code, 0) << run.Err;
    const std::string bytes = ReadFile(dat);
    ASSERT_EQ(bytes.size(), RecordFileSize);
    EXPECT_EQ(bytes.substr(0, 4), "V700");
    // raw starts zeroed; the size was asserted just before, so the copy fills it exactly.
    RecordBytes raw{};
    std::copy(bytes.begin(), bytes.end(), raw.begin());
    const DataFileRecord r = DeserializeRecord(raw);
    EXPECT_EQ(r.ChannelCount[0], 2);
    // Decoding orders group A by channel number: channel 3 is now at position 1.
    EXPECT_EQ(r.Record(0, 1).ChNo, 3);
    EXPECT_EQ(r.Record(0, 1).TxFreq.Str(), "24716000");
    EXPECT_EQ(r.Record(0, 2).ChNo, 7);
    EXPECT_EQ(r.Record(0, 2).RxFreq.Str(), "28305090");
    EXPECT_EQ(r.Record(0, 2).TxFreq.Str(), "FFFFFFFF");
    EXPECT_EQ(r.ModelInfo.BandIndex, 1);
    EXPECT_EQ(r.ModelInfo.ModelType, 248);
    EXPECT_EQ(r.EmbeddedMessage[0].Str().substr(0, 6), std::string("HELLO\0", 6));
    EXPECT_EQ(r.OptFeatures[40], 100);
    // Saved as File > Save saves a document read from the radio: the model code
    // as the save step writes it, and what the image does not hold from the new
    // document rather than zeros.
    EXPECT_EQ(r.ModelInfo.RadioModel.Str(), std::string("8273\0 ", 6));
    EXPECT_EQ(r.ModelInfo.RadioModel2.Str(), std::string("8273\0 ", 6));
    EXPECT_EQ(r.ModelInfo.FirmVersion.Str(), "V6.00");
    EXPECT_EQ(r.ModelInfo.AreaCode, 67);
    EXPECT_EQ(r.ModelInfo.ProgDate.Str().size(), 8u);
    // The programming field is filled in, not left as zeros.
    EXPECT_NE(r.ModelInfo.ProgDate.Str(), std::string(8, '\0'));
    EXPECT_EQ(r.KeyAssign[0], 255);
    EXPECT_EQ(r.FleetSyncSettings.DataTxModDelay, 400);
    EXPECT_EQ(r.TestFreqCount, 6);
    EXPECT_EQ(r.TestFreq[0].RxFreq.Str().substr(0, 4), "1505");
}

TEST_F(CodecCommands, AFileDecodedFromAnImageHoldsWhatTheImageHolds)
{
    const std::string image = Path("radio.bin");
    ASSERT_EQ(Execute("encode", {MakeDataFile(), "-o", image}).Code, 0);
    // Fine offsets as a radio may hold them: subtracted, and past 100 Hz.
    std::string bytes = ReadFile(image);
    const std::size_t ch7 = ChannelSlotAddress(0, 7), ch3 = ChannelSlotAddress(0, 3);
    // Fine offsets written straight into the image, values that encoding MakeDataFile's record
    // would not produce.
    bytes.replace(ch7 + slot::RxFine, 2, "\x05\x80");
    bytes.replace(ch3 + slot::RxFine, 2, std::string("\x00\x01", 2));
    bytes.replace(ch3 + slot::TxFine, 2, std::string("\x07\x00", 2));
    WriteFile(image, bytes);

    const std::string dat = Path("radio.dat");
    const test::CliResult decoded = Execute("decode", {image, "-o", dat});
    ASSERT_EQ(decoded.Code, 0) << decoded.Err;
    // diff accepts a data file and an image, and reports no difference with exit 0 and no output.
    const test::CliResult same = Execute("diff", {dat, image});
    EXPECT_EQ(same.Code, 0) << same.Out;
    EXPECT_EQ(same.Out, "");

    // Written back unchanged, the radio reads the same frequencies again.
    const std::string again = Path("again.bin");
    ASSERT_EQ(Execute("encode", {dat, "-o", again}).Code, 0);
    // Re-encoding the decoded file gives an image equal to the patched one, so the offsets survive
    // the round trip.
    const test::CliResult back = Execute("diff", {image, again});
    EXPECT_EQ(back.Code, 0) << back.Out;
    const test::CliResult shown = Execute("show", {dat});
    // show prints the frequencies with the patched offsets applied, values neither channel held in
    // MakeDataFile.
    for (const char* freq : {"28.304950", "24.717560", "24.716070"})
        EXPECT_NE(shown.Out.find(freq), std::string::npos) << freq << "\n" << shown.Out;
}

TEST_F(CodecCommands, InputsThatAreNoRegularFileAreRefusedAtOnce)
{
    // Nobody writes to the pipe: a command that opened it to read would wait for ever.
    const std::string fifo = Path("pipe");
    // A named pipe with owner read and write only; the test cannot go on without it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string dat = MakeDataFile();
    // /dev/null is a character device, which is also not a regular file.
    for (const std::string& input : {fifo, std::string("/dev/null")}) {
        const std::vector<std::vector<std::string>> calls = {
            {"encode", input, "-o", Path("x.bin")},
            {"decode", input, "-o", Path("x.dat")},
            {"decode-info", input},
            {"diff", input, dat},
            {"diff", dat, input},
            {"write", "--port", Path("no-port"), input},
        };
        for (const auto& args : calls) {
            SCOPED_TRACE(args.front() + " " + input);
            const test::CliResult run = Run(args);
            EXPECT_NE(run.Code, 0);
            EXPECT_NE(run.Err.find(input + ": Not a regular file"), std::string::npos) << run.Err;
            EXPECT_EQ(run.Out, "");
        }
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("x.bin"))));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("x.dat"))));
}

TEST_F(CodecCommands, DecodeRefusesAnImageOfTheWrongSize)
{
    // 7680 bytes, short of 8192; the message must quote the size expected.
    WriteFile(Path("short.bin"), std::string(7680, '\xFF'));
    const test::CliResult run = Execute("decode", {Path("short.bin"), "-o", Path("x.dat")});
    EXPECT_EQ(run.Code, 1);
    EXPECT_NE(run.Err.find("8192"), std::string::npos);
}

std::string InfoImage()
{
    // 0xFF everywhere else, which decode-info lists as an empty field.
    std::string image(8192, '\xFF');
    image.replace(7944, 4, "0595");
    image.replace(7952, 16, "SN-1234567890ABC");
    image.replace(7984, 6, std::string("LOT-7\0", 6));
    image.replace(8064, 4, "Jos\xE9");
    // A quote, CR, LF and an escape byte, to test how each output form escapes them.
    image.replace(8080, 15, "Fan \"2\"\r\nfixed\x1B");
    return image;
}

TEST_F(CodecCommands, DecodeInfoListsTheFieldsInWindowOrder)
{
    WriteFile(Path("info.bin"), InfoImage());
    const test::CliResult run = Execute("decode-info", {Path("info.bin"), "--codepage", "windows-1252"});
    ASSERT_EQ(run.Code, 0) << run.Err;
    // Fields in window order: 0xFF fields are empty, control characters get C-style escapes, and
    // 0xE9 is turned through windows-1252 into the UTF-8 bytes C3 A9.
    EXPECT_EQ(run.Out,
              "Area Code: 0595\n"
              "Manufacture Code: LOT-7\n"
              "User Code: \n"
              "Radio Type: 8273\n"
              "Frequency: 28.000000 - 29.700000 MHz\n"
              "Serial Number: SN-1234567890ABC\n"
              "Producted Date: \n"
              "Maintained Date: \n"
              "Version: V6.00\n"
              "Maintained: Fan \"2\"\\r\\nfixed\\x1b\n"
              "Dealer Code: \n"
              "Stock Date: \n"
              "Sell Date: \n"
              "Seller: Jos\xC3\xA9\n");
}

TEST_F(CodecCommands, DecodeInfoAsJson)
{
    WriteFile(Path("info.bin"), InfoImage());
    const test::CliResult run = Execute("decode-info", {"--json", Path("info.bin"), "--codepage", "windows-1252"});
    ASSERT_EQ(run.Code, 0) << run.Err;
    // The JSON keys follow the same window order as the text form.
    EXPECT_EQ(run.Out.rfind("{\"AreaCode\": \"0595\", \"ManufactureCode\": \"LOT-7\", \"UserCode\": \"\", "
                            "\"RadioType\": \"8273\", \"Frequency\": \"28.000000 - 29.700000 MHz\", ",
                            0),
              0u)
        << run.Out;
    EXPECT_NE(run.Out.find("\"MaintainedReason\": \"Fan \\\"2\\\"\\r\\nfixed\\u001b\""), std::string::npos) << run.Out;
    // The object is one line, closed by a brace and a newline.
    EXPECT_NE(run.Out.find("\"Seller\": \"Jos\xC3\xA9\"}\n"), std::string::npos) << run.Out;
}

}  // namespace
}  // namespace mv::cli
