/*
 * Tests the settings layer: it maps a locale name to a language index and turns the stored comPort
 * value into a port name and back. It also covers ReadSettings, ApplySettings and the two write
 * helpers on mysetup.ini. ApplySettings fills AppSettings from parsed text and falls back to a
 * default for each missing or out-of-range key. ReadSettings also writes the first-run result back
 * and returns an error text that is empty on success. Later tests check that writes change only
 * values, that numbers ignore a comma locale, and that oversized files and named pipes are refused
 * and left as they were.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/app/IniText.h"
#include "core/app/Settings.h"
#include "core/app/VersionList.h"
#include "support/CommaLocale.h"
#include "support/TempDir.h"

namespace mv {
namespace {

// The shipped settings: first run, language 1, port 1, handshaking 0 and one stop bit.
constexpr const char* Shipped =
    "[language]\nIsFirstRun=1\nCurrentLanguage=1\ncomPort=1\nHandshaking=0\nStopBit=1\n";

TEST(Settings, LanguageFromLocaleName)
{
    struct Case {
        const char* name;
        int language;
    };
    // Only zh_CN gives language 2, written with an underscore or a hyphen and optionally followed
    // by a codeset or an @ modifier. Other Chinese regions, a longer territory such as zh_CNX, and
    // empty or C names give 1.
    const Case cases[] = {{"zh_CN", 2},   {"zh_CN.UTF-8", 2}, {"zh-CN", 2},  {"zh_CN.GB18030", 2},
                          {"zh_CN@x", 2}, {"zh_TW", 1},       {"zh_SG", 1},  {"zh", 1},
                          {"zh_CNX", 1},  {"en_US", 1},       {"de_DE", 1},  {"C", 1},
                          {"", 1}};
    for (const auto& c : cases) EXPECT_EQ(LanguageFromLocaleName(c.name), c.language) << c.name;
}

TEST(Settings, PortNames)
{
    struct Case {
        const char* stored;
        const char* name;
        const char* written;
    };
    // Each case runs stored text to port name, then back to stored text. Numbers become COMn, and
    // COMn is stored as n. Paths are kept as they are. 0 and 00 mean no port and are written as 0.
    // Empty, non-numeric, negative and too large values fall back to COM1, as do paths holding a
    // control character such as CR or DEL.
    const Case cases[] = {
        {"1", "COM1", "1"},
        {" 7 ", "COM7", "7"},
        {"/dev/ttyUSB0", "/dev/ttyUSB0", "/dev/ttyUSB0"},
        {"/tmp/ttyV0", "/tmp/ttyV0", "/tmp/ttyV0"},
        {"COM3", "COM3", "3"},
        {"", "COM1", "1"},
        {"0", "", "0"},  // no port, and it stays so
        {"00", "", "0"},
        {"abc", "COM1", "1"},
        {"99999", "COM1", "1"},
        {"-2", "COM1", "1"},
        // The file could not keep such a path: its CR would end the value.
        {"/dev/ttyUSB0\rHandshaking=3", "COM1", "1"},
        {"/dev/tty\x7F", "COM1", "1"},
    };
    for (const auto& c : cases) {
        const std::string name = PortNameFromSetting(c.stored);
        EXPECT_EQ(name, c.name) << c.stored;
        EXPECT_EQ(PortSettingFromName(name), c.written) << c.stored;
    }
}

TEST(Settings, FirstRunTakesTheLocaleLanguageAndWritesBack)
{
    for (const auto& [locale, language] : {std::pair{"zh_CN", "2"}, std::pair{"en_GB", "1"}}) {
        test::TempDir dir;
        const std::string path = dir.File("mysetup.ini");
        // On a first start the stored language is not even looked at.
        std::string text = Shipped;
        // 17 is the length of CurrentLanguage=1, so only its digit becomes 9, and the results
        // below show that this stored value is ignored.
        text.replace(text.find("CurrentLanguage=1"), 17, "CurrentLanguage=9");
        test::WriteBytes(path, text);
        AppSettings s;
        ReadSettings(s, path, locale);
        // The pair holds the expected language as text. Subtracting '0' from its first character
        // gives the number, so "2" becomes 2.
        const int expected = language[0] - '0';
        EXPECT_EQ(s.LanguageIndex, expected) << locale;
        // On a first run, the system language and the previous index both equal the language
        // chosen from the locale.
        EXPECT_EQ(s.SystemLanguage, expected);
        EXPECT_EQ(s.PreviousLanguageIndex, expected);
        EXPECT_FALSE(s.IsFirstRun);
        IniText written;
        ASSERT_TRUE(ReadIniFile(path, written));
        EXPECT_EQ(written.Value("language", "IsFirstRun"), "0");
        EXPECT_EQ(written.Value("language", "CurrentLanguage"), language);
        EXPECT_EQ(written.Value("language", "comPort"), "1");
    }
}

TEST(Settings, LaterStartUsesCurrentLanguageWhateverTheLocale)
{
    test::TempDir dir;
    const std::string path = dir.File("mysetup.ini");
    test::WriteBytes(path, "[language]\r\nIsFirstRun=0\r\nCurrentLanguage=2\r\ncomPort=/dev/ttyUSB1\r\n"
                           "Handshaking=2\r\nStopBit=2\r\n");
    AppSettings s;
    ReadSettings(s, path, "en_US.UTF-8");
    EXPECT_EQ(s.LanguageIndex, 2);
    // The en_US locale still sets SystemLanguage and PreviousLanguageIndex to 1, while the stored
    // 2 wins for LanguageIndex.
    EXPECT_EQ(s.SystemLanguage, 1);
    EXPECT_EQ(s.PreviousLanguageIndex, 1);
    EXPECT_EQ(s.PortName, "/dev/ttyUSB1");
    EXPECT_EQ(s.HandshakeMode, 2);
    EXPECT_EQ(s.StopBits, 2);
    // Only the values changed; the port goes back as it was read.
    EXPECT_EQ(test::ReadBytes(path), "[language]\r\nIsFirstRun=0\r\nCurrentLanguage=2\r\ncomPort=/dev/ttyUSB1\r\n"
                                     "Handshaking=2\r\nStopBit=2\r\n");
}

TEST(Settings, MissingOrDamagedKeysTakeDefaults)
{
    struct Case {
        const char* text;
        const char* locale;
        int language;
    };
    // The cases cover empty text, a missing first-run flag, words, zero, and out-of-range or
    // fractional numbers. A language that cannot be used falls back to the locale's, and port,
    // handshaking and stop bits fall back to COM1, 0 and 1.
    const Case cases[] = {
        {"", "zh_CN", 2},
        {"[language]\nIsFirstRun=0\n", "en_US", 1},
        {"[language]\nIsFirstRun=no\nCurrentLanguage=x\ncomPort=x\nHandshaking=x\nStopBit=x\n", "zh_CN", 2},
        {"[language]\nIsFirstRun=0\nCurrentLanguage=0\ncomPort=\nHandshaking=4\nStopBit=3\n", "en_US", 1},
        {"[language]\nIsFirstRun=False\nCurrentLanguage=3\nHandshaking=-1\nStopBit=0\n", "zh_CN", 2},
        {"[language]\nCurrentLanguage=1.5\nHandshaking=1.0\nStopBit=99999\n", "zh_CN", 2},
    };
    for (const auto& c : cases) {
        AppSettings s;
        // The fields are first set away from their defaults, so each expectation shows that
        // ApplySettings overwrote them.
        s.PortName = "/dev/elsewhere";
        s.HandshakeMode = 3;
        s.StopBits = 2;
        ApplySettings(s, IniText(c.text), c.locale);
        EXPECT_EQ(s.LanguageIndex, c.language) << c.text;
        EXPECT_EQ(s.PortName, "COM1") << c.text;
        EXPECT_EQ(s.HandshakeMode, 0) << c.text;
        EXPECT_EQ(s.StopBits, 1) << c.text;
    }
}

TEST(Settings, HandshakingAndStopBitsKeepTheirWholeRange)
{
    // The edges of the accepted ranges beside the values just outside them.
    struct Case {
        const char* handshaking;
        int mode;
        const char* stopBit;
        int stopBits;
    };
    // Handshaking accepts 0 to 3 and StopBit 1 to 2. The values -1 and 4, and 0 and 3, just
    // outside those ranges, fall back to 0 and 1.
    const Case cases[] = {{"0", 0, "1", 1}, {"3", 3, "2", 2}, {"1", 1, "2", 2}, {"2", 2, "1", 1},
                          {"-1", 0, "0", 1}, {"4", 0, "3", 1}};
    for (const auto& c : cases) {
        AppSettings s;
        s.HandshakeMode = 2;
        s.StopBits = 2;
        ApplySettings(s, IniText(std::string("[language]\nHandshaking=") + c.handshaking + "\nStopBit=" + c.stopBit + "\n"),
                      "en_US");
        EXPECT_EQ(s.HandshakeMode, c.mode) << c.handshaking;
        EXPECT_EQ(s.StopBits, c.stopBits) << c.stopBit;
    }
}

TEST(Settings, BooleanTextsOfIsFirstRun)
{
    // 1, -1 and True in any case and with spaces count as true. Anything else, including an
    // unknown word, counts as false.
    for (const auto& [text, first] : {std::pair{"1", true}, std::pair{"-1", true}, std::pair{"True", true},
                                      std::pair{" TRUE ", true}, std::pair{"0", false}, std::pair{"false", false},
                                      std::pair{"maybe", false}}) {
        AppSettings s;
        ApplySettings(s, IniText(std::string("[language]\nCurrentLanguage=2\nIsFirstRun=") + text + "\n"), "en_US");
        EXPECT_EQ(s.IsFirstRun, first) << text;
        // A true flag makes the en_US locale choose language 1; otherwise the stored 2 stays.
        EXPECT_EQ(s.LanguageIndex, first ? 1 : 2) << text;
    }
}

TEST(Settings, MissingFileIsCreatedAndUnwritableFileIgnored)
{
    test::TempDir dir;
    AppSettings s;
    // With no file present, the defaults plus the locale's language are written out as a new file.
    ReadSettings(s, dir.File("mysetup.ini"), "zh_CN");
    EXPECT_EQ(s.LanguageIndex, 2);
    IniText written;
    ASSERT_TRUE(ReadIniFile(dir.File("mysetup.ini"), written));
    EXPECT_EQ(written.Value("language", "CurrentLanguage"), "2");
    EXPECT_EQ(written.Value("language", "comPort"), "1");

    AppSettings t;
    ReadSettings(t, dir.File("no/folder/mysetup.ini"), "en_US");  // must not throw or crash
    // When the file cannot be written, the language still comes from the locale.
    EXPECT_EQ(t.LanguageIndex, 1);
}

TEST(Settings, DialogAndPortWrites)
{
    test::TempDir dir;
    const std::string path = dir.File("mysetup.ini");
    test::WriteBytes(path, Shipped);
    // Each write helper changes only its own keys, so IsFirstRun stays as shipped.
    ASSERT_TRUE(WriteCurrentLanguage(path, 2));
    AppSettings s;
    s.PortName = "/dev/ttyACM0";
    s.HandshakeMode = 1;
    s.StopBits = 2;
    ASSERT_TRUE(WritePortSettings(path, s));
    EXPECT_EQ(test::ReadBytes(path),
              "[language]\nIsFirstRun=1\nCurrentLanguage=2\ncomPort=/dev/ttyACM0\nHandshaking=1\nStopBit=2\n");
}

TEST(Settings, CommaLocaleReadsAndWritesPlainNumbers)
{
    // UseCommaLocale returns the reason it failed, or an empty text once a locale with comma
    // decimals is active; otherwise the test is skipped.
    const std::string why = test::UseCommaLocale();
    if (!why.empty()) GTEST_SKIP() << "comma locale unavailable: " << why;
    test::TempDir dir;
    const std::string path = dir.File("mysetup.ini");
    test::WriteBytes(path, "[language]\nIsFirstRun=0\nCurrentLanguage=2\ncomPort=12\nHandshaking=3\nStopBit=2\n");
    AppSettings s;
    ReadSettings(s, path, "de_DE");
    AppSettings p = s;
    p.PortName = "COM1234";
    // COM1234 must be written as 1234, with no thousands separator even under this locale.
    WritePortSettings(path, p);
    // The classic locale comes back before any check runs, so the rest of the test is not under
    // the comma locale.
    test::UseClassicLocale();
    EXPECT_EQ(s.LanguageIndex, 2);
    EXPECT_EQ(s.PortName, "COM12");
    EXPECT_EQ(s.HandshakeMode, 3);
    EXPECT_EQ(s.StopBits, 2);
    EXPECT_EQ(test::ReadBytes(path), "[language]\nIsFirstRun=0\nCurrentLanguage=2\ncomPort=1234\nHandshaking=3\nStopBit=2\n");
}

}  // namespace
}  // namespace mv

namespace mv {
namespace {

TEST(SettingsFile, NoPortStaysNoPort)
{
    test::TempDir dir;
    const std::string path = dir.File("mysetup.ini");
    const std::string text = "[language]\nIsFirstRun=0\nCurrentLanguage=1\ncomPort=0\nHandshaking=0\nStopBit=1\n";
    test::WriteBytes(path, text);
    AppSettings s;
    // An empty return means the read succeeded. Port 0 gives an empty name, and neither the read
    // nor the write turns it into COM1.
    EXPECT_EQ(ReadSettings(s, path, "en_US"), "");
    EXPECT_EQ(s.PortName, "");
    EXPECT_EQ(test::ReadBytes(path), text);
    ASSERT_TRUE(WritePortSettings(path, s));
    EXPECT_EQ(test::ReadBytes(path), text);
}

// A settings file far longer than any the program writes, its own key first and
// a section at the very end.
std::string LongSettings(std::size_t bytes)
{
    std::string text = "[language]\nIsFirstRun=0\nCurrentLanguage=1\ncomPort=3\nHandshaking=0\nStopBit=1\n[notes]\n";
    // Note lines of about 70 bytes each are added until the size is reached, so the text ends a
    // little past bytes before [tail] is appended.
    for (int i = 0; text.size() < bytes; ++i) text += "note" + std::to_string(i) + "=" + std::string(60, 'n') + "\n";
    return text + "[tail]\nlast=kept\n";
}

TEST(SettingsFile, LongFileIsReadAndWrittenWhole)
{
    test::TempDir dir;
    const std::string path = dir.File("mysetup.ini");
    // 3u << 20 is 3 MiB, below the 16 MiB limit named in the error text of the next test.
    const std::string text = LongSettings(3u << 20);
    test::WriteBytes(path, text);
    AppSettings s;
    EXPECT_EQ(ReadSettings(s, path, "en_US"), "");
    EXPECT_EQ(s.PortName, "COM3");
    s.PortName = "COM4";
    ASSERT_TRUE(WritePortSettings(path, s));
    std::string expected = text;
    // 9 is the length of comPort=3, so only that digit may differ in the written file.
    expected.replace(expected.find("comPort=3"), 9, "comPort=4");
    const std::string written = test::ReadBytes(path);
    EXPECT_EQ(written.size(), expected.size());
    EXPECT_TRUE(written == expected);  // not printed: megabytes
    IniText ini;
    ASSERT_TRUE(ReadIniFile(path, ini));
    EXPECT_EQ(ini.Value("tail", "last"), "kept");
}

TEST(SettingsFile, OversizedFileIsRefusedAndLeftUntouched)
{
    test::TempDir dir;
    const std::string path = dir.File("mysetup.ini");
    // The text is one byte over MaxIniBytes.
    const std::string text = LongSettings(MaxIniBytes + 1);
    test::WriteBytes(path, text);
    AppSettings s;
    // The zh_CN locale picks the Chinese prefix of the error text, which is followed by CRLF, the
    // path and the reason.
    EXPECT_EQ(ReadSettings(s, path, "zh_CN"), "文件错误。\r\n" + path + ": larger than 16 MiB");
    EXPECT_EQ(s.PortName, "COM1");  // the defaults apply
    EXPECT_EQ(s.LanguageIndex, 2);
    s.PortName = "COM4";
    // Both writes fail, and the check after them shows the file kept all its bytes.
    EXPECT_FALSE(WritePortSettings(path, s));
    EXPECT_FALSE(WriteCurrentLanguage(path, 1));
    EXPECT_TRUE(test::ReadBytes(path) == text);
}

TEST(SettingsFile, NamedPipeIsRefusedAtOnceAndKept)
{
    test::TempDir dir;
    const std::string path = dir.File("mysetup.ini");
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    // A writer that never finishes: a blocking reader would wait for ever.
    const int writer = ::open(path.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    AppSettings s;
    // The read fails at once with "Not a regular file" instead of waiting on the pipe.
    EXPECT_EQ(ReadSettings(s, path, "en_US"), "file error.\r\n" + path + ": Not a regular file");
    EXPECT_FALSE(WriteCurrentLanguage(path, 2));
    VersionManager versions;  // the version list takes the same way in
    versions.LoadVersionList(path);
    // Loading the pipe as a version list returns as well, and the program's own version is still
    // accepted.
    EXPECT_TRUE(versions.IsCompatibleVersion("V700", "V700"));
    ::close(writer);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The path is still a FIFO, so the refused write did not replace it with a regular file.
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

}  // namespace
}  // namespace mv
