/*
 * Checks the INI file class from both ends: the exact bytes it writes, how it takes odd lines when
 * reading, and what its lookups return when something is missing. Files are made in a temporary
 * folder or written by the class itself and read again by a second object. The error code is
 * checked next to the return values, since an empty text or a 0 does not tell whether the section
 * or the value was missing.
 */
#include "app/IniFile.h"

#include <gtest/gtest.h>

#include "TempFolder.h"

namespace {

class IniFileTest : public ::testing::Test {
protected:
    // Always uses the same file name, so a second call replaces the contents under a path that an
    // object already holds.
    std::string Write(const std::string& bytes)
    {
        const std::string path = m_dir / "test.ini";
        PutFile(path, bytes);
        return path;
    }
    CTempFolder m_dir;
};

TEST_F(IniFileTest, WriteReadWriteIsByteIdentical)
{
    CIniFile ini(m_dir / "a.ini");
    ini.SetValue("System", "FloatingException", "on");
    ini.SetValue("System", "名稱", "台積電");
    ini.SetValue("Empty", "gone", "1");
    // This was the section's one value, so nothing of the section may reach the file.
    ini.DeleteValue("Empty", "gone");
    ini.SetValue("Last", "x", "1");
    ASSERT_TRUE(ini.WriteFile());
    // Lines end in CR LF, a blank line closes each section, and the text is converted to the code
    // page on writing. Reading converts it back, as the lookups below show.
    const std::string expected =
        "[System]\r\nFloatingException=on\r\n\xA6\x57\xBA\xD9=\xA5\x78\xBF\x6E\xB9\x71\r\n\r\n"  // code page 950
        "[Last]\r\nx=1\r\n\r\n";
    const std::string first = ReadBytes(m_dir / "a.ini");
    EXPECT_EQ(first, expected);

    CIniFile reread(m_dir / "a.ini");
    ASSERT_TRUE(reread.ReadFile());
    EXPECT_EQ(reread.GetNumKeys(), 2);  // the emptied section is gone
    EXPECT_EQ(reread.GetValue("System", "名稱"), "台積電");
    // Changing the path keeps the values in memory, so the next write makes a copy under the new
    // name.
    reread.SetPath(m_dir / "b.ini");
    ASSERT_TRUE(reread.WriteFile());
    EXPECT_EQ(ReadBytes(m_dir / "b.ini"), first);
    // The new contents go through a temporary file beside the target, which must not be left
    // behind after a successful write.
    EXPECT_FALSE(Exists(m_dir / "b.ini.tmp"));
}

TEST_F(IniFileTest, ReadsLinesAsTheFormatSays)
{
    CIniFile ini(Write("top=1\n"
                       "; comment=1\r\n"
                       "\r\n"
                       "[Sec]\r\n"
                       "name =  value with blanks \t\r\n"
                       "=skipped\r\n"
                       "no equals sign\r\n"
                       "twice==x\r\n"
                       "[Sec] \r\n"
                       "after=still Sec\r\n"
                       "[[Other]]\r\n"
                       "k=v"));  // no line end at the end of the file
    ASSERT_TRUE(ini.ReadFile());
    EXPECT_EQ(ini.GetKeyName(0), "");
    EXPECT_EQ(ini.GetValue("", "top"), "1");
    // Blanks before the equals sign belong to the name, while those around the value are removed.
    EXPECT_EQ(ini.GetValue("Sec", "name "), "value with blanks");
    // The line is split at its first equals sign, so the second one becomes part of the value.
    EXPECT_EQ(ini.GetValue("Sec", "twice"), "=x");
    EXPECT_EQ(ini.GetValue("Sec", "after"), "still Sec");
    // The three are "name ", "twice" and "after". The line without a name and the line without an
    // equals sign add nothing.
    EXPECT_EQ(ini.GetNumValues("Sec"), 3);
    EXPECT_EQ(ini.GetValue("Other", "k"), "v");
    EXPECT_EQ(ini.GetNumValues(" comment"), -1);
    // The nameless section that holds lines before the first header counts as well, beside Sec and
    // Other.
    EXPECT_EQ(ini.GetNumKeys(), 3);
}

TEST_F(IniFileTest, ReadingMergesAndAMissingFileKeepsTheError)
{
    CIniFile ini(m_dir / "missing.ini");
    EXPECT_EQ(ini.GetValue("a", "b"), "");
    EXPECT_EQ(ini.GetError(), CIniFile::kErrorKey);
    EXPECT_FALSE(ini.ReadFile());
    EXPECT_EQ(ini.GetError(), CIniFile::kErrorKey);

    ini.SetPath(Write("[a]\r\nx=1\r\ny=2\r\n"));
    ASSERT_TRUE(ini.ReadFile());
    Write("[a]\r\nx=3\r\n[b]\r\nz=4\r\n");
    // Reading does not clear what is already held: x is overwritten, y stays at its place, and
    // section b is added.
    ASSERT_TRUE(ini.ReadFile());
    EXPECT_EQ(ini.GetValue("a", "x"), "3");
    EXPECT_EQ(ini.GetValue("a", "y"), "2");
    EXPECT_EQ(ini.GetValue("b", "z"), "4");
    EXPECT_EQ(ini.GetValueName(0, 1), "y");
    // An index past the end, of a value or of a section, yields an empty name.
    EXPECT_EQ(ini.GetValueName(0, 2), "");
    EXPECT_EQ(ini.GetValueName(5, 0), "");
}

// Number parsing skips leading blanks and stops at the first character that does not fit, so "
// -42abc" gives -42. Text without a number gives 0, and a number too large for an int gives the
// largest int.
TEST_F(IniFileTest, NumbersAndMissingValues)
{
    CIniFile ini;
    ini.SetValue("n", "int", "  -42abc");
    ini.SetValue("n", "none", "abc");
    ini.SetValue("n", "huge", "99999999999");
    ini.SetValue("n", "float", " 2.5e1x");
    ini.SetValueI("n", "i", -7);
    ini.SetValueF("n", "f", 1.5);
    EXPECT_EQ(ini.GetValueI("n", "int"), -42);
    EXPECT_EQ(ini.GetValueI("n", "none"), 0);
    EXPECT_EQ(ini.GetValueI("n", "huge"), 2147483647);
    EXPECT_DOUBLE_EQ(ini.GetValueF("n", "float"), 25.0);
    EXPECT_EQ(ini.GetValue("n", "i"), "-7");
    EXPECT_EQ(ini.GetValue("n", "f"), "1.500000e+00");

    EXPECT_EQ(ini.GetValueI("n", "missing"), 0);
    EXPECT_EQ(ini.GetError(), CIniFile::kErrorValue);
    EXPECT_EQ(ini.GetValueI("missing", "int"), 0);
    EXPECT_EQ(ini.GetError(), CIniFile::kErrorKey);
}

// The last argument of SetValue decides whether missing parts may be created. With FALSE a missing
// section or value is refused and nothing is left behind, while an existing value can still be
// changed.
TEST_F(IniFileTest, ChangesWithoutCreateAndRenames)
{
    CIniFile ini;
    EXPECT_FALSE(ini.SetValue("a", "x", "1", FALSE));
    EXPECT_EQ(ini.GetNumKeys(), 0);
    EXPECT_TRUE(ini.SetValue("a", "x", "1"));
    EXPECT_FALSE(ini.SetValue("a", "y", "1", FALSE));
    EXPECT_TRUE(ini.SetValue("a", "x", "2", FALSE));
    EXPECT_TRUE(ini.SetValue("a", "y", "3"));
    EXPECT_FALSE(ini.RenameValue("a", "x", "y"));  // the name is taken
    EXPECT_TRUE(ini.RenameValue("a", "x", "z"));
    EXPECT_EQ(ini.GetValue("a", "z"), "2");
    EXPECT_EQ(ini.FindValue(ini.FindKey("a"), "x"), -1);
    EXPECT_FALSE(ini.DeleteValue("a", "x"));
    EXPECT_FALSE(ini.DeleteValue("b", "y"));
    // The -1 of a failed FindKey may be passed straight on, so the two lookups can be nested.
    EXPECT_EQ(ini.FindValue(-1, "y"), -1);
    ini.Reset();
    EXPECT_EQ(ini.GetNumKeys(), 0);
}

// "[a" = "b]" would be written as the line "[a=b]", which reads back as a section.
TEST_F(IniFileTest, PairsThatWouldReadBackAsASectionAreRefused)
{
    CIniFile ini(m_dir / "a.ini");
    EXPECT_FALSE(ini.SetValue("s", "[a", "b]"));
    EXPECT_EQ(ini.GetError(), CIniFile::kErrorName);
    EXPECT_EQ(ini.GetNumKeys(), 0);
    // Without a closing bracket at the end of "[a=b" the line is no section header, so this pair
    // is allowed. Changing its value to "b]" would make it one, so updates are checked too.
    ASSERT_TRUE(ini.SetValue("s", "[a", "b"));
    EXPECT_FALSE(ini.SetValue("s", "[a", "b]", FALSE));
    ASSERT_TRUE(ini.SetValue("s", "a]", "[b]"));
    // The new name would give the line "[c=[b]", which starts and ends like a header, so the old
    // name has to stay.
    EXPECT_FALSE(ini.RenameValue("s", "a]", "[c"));
    ASSERT_TRUE(ini.WriteFile());

    CIniFile reread(m_dir / "a.ini");
    ASSERT_TRUE(reread.ReadFile());
    EXPECT_EQ(reread.GetNumKeys(), 1);
    EXPECT_EQ(reread.GetValue("s", "[a"), "b");
    EXPECT_EQ(reread.GetValue("s", "a]"), "[b]");
}

TEST_F(IniFileTest, AFailedWriteReportsAndKeepsTheOldFile)
{
    const std::string path = Write("[a]\r\nx=1\r\n\r\n");
    // A folder already standing under the temporary name blocks the write before the target is
    // touched, which is why the old contents survive.
    std::filesystem::create_directory(path + ".tmp");  // the temporary file cannot be made
    CIniFile ini(path);
    ini.SetValue("a", "x", "2");
    EXPECT_FALSE(ini.WriteFile());
    EXPECT_EQ(ini.GetError(), CIniFile::kErrorWrite);
    EXPECT_EQ(ReadBytes(path), "[a]\r\nx=1\r\n\r\n");

    CIniFile nowhere(m_dir / "no/such/folder.ini");
    nowhere.SetValue("a", "x", "1");
    EXPECT_FALSE(nowhere.WriteFile());
}

}  // namespace
