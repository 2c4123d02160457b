/*
 * Exercises IniText, the in-memory INI document, together with ReadIniFile and WriteIniFile.
 * Lookups trim spaces, drop surrounding quotes and ignore case. SetValue rewrites only the touched
 * line and keeps the rest of the text byte for byte. Missing keys and sections are appended in a
 * fixed place. The first section and key of a name win, a value cannot add new lines, and files
 * with odd line endings, or with no final line break, come back out as the tests expect.
 */
#include <gtest/gtest.h>

#include "core/app/IniText.h"
#include "support/TempDir.h"

namespace mv {
namespace {

TEST(IniText, ReadsValuesTrimmedAndCaseInsensitive)
{
    // The comment line, the CRLF endings, the spaces around key and value and the quotes around 2
    // must all be gone from what Value reports.
    const IniText ini("; shipped settings\r\n[Language]\r\n  comPort = 3 \r\nStopBit=\"2\"\r\n"
                      "[other]\r\ncomPort=9\r\n");
    EXPECT_EQ(ini.Value("language", "COMPORT"), "3");
    EXPECT_EQ(ini.Value("language", "StopBit"), "2");
    EXPECT_EQ(ini.Value("other", "comPort"), "9");
    EXPECT_FALSE(ini.Value("language", "Handshaking"));
    EXPECT_FALSE(ini.Value("missing", "comPort"));
}

TEST(IniText, WritingAValueKeepsEverythingElse)
{
    // The text has a UTF-8 byte order mark, comments starting with ; and #, and a blank line.
    // After the change only the digit of IsFirstRun differs, and the key keeps its own spelling
    // and spaces.
    const std::string original =
        "\xEF\xBB\xBF; comment stays\r\n[language]\r\nIsFirstRun = 1\r\n# another\r\nCurrentLanguage=1\r\n\r\n"
        "[Zeta]\r\nb=2\r\na=1\r\n";
    IniText ini(original);
    ini.SetValue("language", "isfirstrun", "0");
    EXPECT_EQ(ini.Text(),
              "\xEF\xBB\xBF; comment stays\r\n[language]\r\nIsFirstRun = 0\r\n# another\r\nCurrentLanguage=1\r\n\r\n"
              "[Zeta]\r\nb=2\r\na=1\r\n");
}

TEST(IniText, MissingKeysAndSectionsAreAdded)
{
    IniText ini("[language]\nIsFirstRun=0\n\n[Zeta]\nb=2\n");
    ini.SetValue("language", "comPort", "/dev/ttyUSB0");
    ini.SetValue("New", "k", "v");
    // The new key goes after the section's last key and before its blank line. A new section is
    // appended after one blank line, while an empty document gets no leading blank line.
    EXPECT_EQ(ini.Text(), "[language]\nIsFirstRun=0\ncomPort=/dev/ttyUSB0\n\n[Zeta]\nb=2\n\n[New]\nk=v\n");

    IniText empty;
    empty.SetValue("language", "CurrentLanguage", "2");
    EXPECT_EQ(empty.Text(), "[language]\nCurrentLanguage=2\n");
}

TEST(IniText, OnlyTheFirstSectionAndKeyOfANameCountEvenAfterChanges)
{
    // Lines before any section cannot be reached with an empty section name. [A] matches [a] only
    // as a later duplicate, which lookups skip.
    IniText ini("top=0\n[a]\nk=1\nk=2\n[b]\nk=3\n[A]\nk=4\nj=5\n");
    EXPECT_FALSE(ini.Value("", "top"));
    EXPECT_EQ(ini.Value("a", "k"), "1");
    EXPECT_FALSE(ini.Value("a", "j"));  // only in the second [A]
    // A key added to [a] moves every later line; the lookups follow.
    ini.SetValue("a", "j", "6");
    EXPECT_EQ(ini.Value("a", "j"), "6");
    EXPECT_EQ(ini.Value("b", "k"), "3");
    ini.SetValue("b", "k", "7");
    EXPECT_EQ(ini.Text(), "top=0\n[a]\nk=1\nk=2\nj=6\n[b]\nk=7\n[A]\nk=4\nj=5\n");
    const IniText copy = ini;
    // The copy still finds j in the first [a], so J gives 6 and not the 5 of the later [A].
    EXPECT_EQ(copy.Value("A", "J"), "6");
}

TEST(IniText, LineBreaksInAValueCannotAddKeys)
{
    IniText ini("[language]\ncomPort=1\n");
    ini.SetValue("language", "comPort", "/dev/x\nIsFirstRun=1");
    // The line break becomes a space, so the text stays one value of one key.
    EXPECT_EQ(ini.Value("language", "comPort"), "/dev/x IsFirstRun=1");
    EXPECT_FALSE(ini.Value("language", "IsFirstRun"));
}

TEST(IniText, StrayCarriageReturnsBelongToTheLineEnding)
{
    IniText ini("[language]\nHandshaking=3\r\r\nStopBit=2\r\n");
    EXPECT_EQ(ini.Value("language", "Handshaking"), "3");
    ini.SetValue("language", "StopBit", "1");
    // The doubled CR counts as part of a single line ending. The expected text shows each ending
    // written as one LF, and parsing that text again gives it back unchanged.
    EXPECT_EQ(ini.Text(), "[language]\nHandshaking=3\nStopBit=1\n");
    EXPECT_EQ(IniText(ini.Text()).Text(), ini.Text());
}

TEST(IniText, FileWithoutFinalLineBreakAndBackslashes)
{
    IniText ini("[language]\npath=C:\\data\\x");
    EXPECT_EQ(ini.Value("language", "path"), "C:\\data\\x");
    ini.SetValue("language", "path", "D:\\y");
    // No line break is added at the end, and backslashes stay plain characters rather than
    // escapes.
    EXPECT_EQ(ini.Text(), "[language]\npath=D:\\y");
}

TEST(IniText, FilesRoundTrip)
{
    test::TempDir dir;
    const std::string path = dir.File("s.ini");
    IniText ini;
    // Reading a file that does not exist reports false, as does writing into a folder that does
    // not exist.
    EXPECT_FALSE(ReadIniFile(path, ini));
    ini.SetValue("language", "comPort", "4");
    ASSERT_TRUE(WriteIniFile(path, ini));
    IniText back;
    ASSERT_TRUE(ReadIniFile(path, back));
    EXPECT_EQ(back.Value("language", "comPort"), "4");
    EXPECT_FALSE(WriteIniFile(dir.File("missing/s.ini"), ini));
}

}  // namespace
}  // namespace mv
