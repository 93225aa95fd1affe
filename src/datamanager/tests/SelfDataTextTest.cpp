// A set's values as text: the export's lines byte for byte, the range of dated records, and the
// import of every kind and mode with the separator, dates and labels a file may hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "BaseObject/Stk.h"
#include "datamanager/SelfDataImport.h"
#include "datamanager/tests/SelfDataFixture.h"
#include "foundation/WholeFile.h"
#include "platform/base/CodePage.h"

namespace {

// Export and import files are placed beside the set folder's own data, in the test's install
// folder, and the helpers compare what the value files hold rather than what a set has in memory.
class SelfDataText : public SelfDataFixture {
protected:
    std::string TextPath() const { return m_install.Path() + "/values.txt"; }
    // Returning the path lets a test write the file and hand it to the importer in one expression.
    std::string Write(const std::string& bytes)
    {
        EXPECT_TRUE(WriteWholeFile(TextPath(), bytes));
        return TextPath();
    }
    // The set's export lines with its values as its files hold them.
    std::string Stored(const CSelfDataDefine& like)
    {
        // A new set with the same name, kind and folder has no values loaded, so WriteText has to
        // fetch them from disk. An import that changed only the memory of its set would show up as
        // a difference here.
        CSelfDataDefine fresh;
        fresh.m_strName = like.m_strName;
        fresh.SetKind(like.GetKind());
        fresh.SetFolder(Folder());
        const std::string path = m_install.Path() + "/stored.txt";
        // Zero lines is a valid outcome, as for a set that stored nothing; only a negative result
        // means that the export failed.
        EXPECT_GE(fresh.WriteText(path, nullptr, 0, 0), 0);
        std::string bytes;
        ReadWholeFile(path, bytes);
        // The export is in code page 950, and the expected strings in this source are UTF-8.
        return Cp950ToUtf8(bytes);
    }
    static std::string Read(const std::string& path)
    {
        std::string bytes;
        ReadWholeFile(path, bytes);
        return bytes;
    }
    void PutSeries(CSelfDataDefine& set, const StkHandle& stk, const std::vector<std::pair<time32_t, float>>& points)
    {
        // Loading first makes the points join those already stored for this security. Without it
        // they would be added to whatever series the set had in memory, possibly another
        // security's. The result is ignored because the first call for a security finds no file.
        set.LoadData(stk);
        // With the day flag off, two points of one day at different times both stay.
        for (const auto& [t, v] : points) set.SetSeriesValue(t, v, true, false);
        ASSERT_TRUE(set.SaveData(stk));
    }
};

TEST_F(SelfDataText, TheExportWritesOneLineAValueInCp950WithCrLf)
{
    CSelfDataDefine& numbers = MakeSet("數值", CSelfDataDefine::kNumber);
    numbers.m_aNumbers = {{Stk("1101"), -2}, {Stk("2330"), 1.5f}};
    ASSERT_TRUE(numbers.SaveData(nullptr));
    CSelfDataDefine& texts = MakeSet("文字", CSelfDataDefine::kText);
    // The text holds a tab itself, and the export writes it unchanged, so such a line has more
    // tabs than columns.
    texts.m_aTexts = {{Stk("2330"), "甲\t乙"}};
    ASSERT_TRUE(texts.SaveData(nullptr));
    CSelfDataDefine& market = MakeSet("市場", CSelfDataDefine::kSeries);
    // The time of day is not exported: the record at 13:30 gives the plain date 2024-03-04.
    PutSeries(market, nullptr, {{Local(20240301, 0), 1.25f}, {Local(20240304, 13, 30), 7}});
    CSelfDataDefine& perStk = MakeSet("個股", CSelfDataDefine::kStkSeries);
    PutSeries(perStk, Stk("2330"), {{Local(20240301, 0), 0.1f}});
    const struct {
        CSelfDataDefine* set;
        StkHandle stk;
        int lines;
        std::string bytes;
    } cases[] = {
        {&numbers, nullptr, 2, "TW1101\t-2.000000\r\nTW2330\t1.500000\r\n"},
        {&texts, nullptr, 1, "TW2330\t" + Utf8ToCp950("甲\t乙") + "\r\n"},
        {&market, nullptr, 2, "2024-03-01\t1.250000\r\n2024-03-04\t7.000000\r\n"},
        {&perStk, Stk("2330"), 1, "TW2330\t2024-03-01\t0.100000\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set->m_strName);
        // Zero for both ends of the range means no bounds, and the result is the number of lines
        // written.
        EXPECT_EQ(c.set->WriteText(TextPath(), c.stk, 0, 0), c.lines);
        EXPECT_EQ(Read(TextPath()), c.bytes);
    }
    // The export must not leave a temporary file beside its result.
    EXPECT_FALSE(std::filesystem::exists(TextPath() + ".tmp"));
    EXPECT_EQ(numbers.WriteText(m_install.Path() + "/no such folder/out.txt", nullptr, 0, 0), -1);
}

TEST_F(SelfDataText, ARangeBoundsTheDatedRecordsOfEverySecuritysFile)
{
    CSelfDataDefine& set = MakeSet("個股", CSelfDataDefine::kStkSeries);
    PutSeries(set, Stk("2330"), {{Local(20240301, 0), 1}, {Local(20240305, 0), 2}, {Local(20240308, 0), 3}});
    PutSeries(set, Stk("1101"), {{Local(20240220, 0), 4}});  // before the range: no line
    // Eight zero bytes are the length of one record, a four-byte time and a four-byte value. The
    // file would give a line if its name were not checked against the known securities.
    ASSERT_TRUE(WriteWholeFile(Folder() + "個股/XX0000.ADT", std::string(8, '\0')));  // no such security
    // Of the three records of 2330 only 5 March lies between 4 and 6 March, so one line is
    // written. With no security given, the export goes through the files of the whole folder.
    EXPECT_EQ(set.WriteText(TextPath(), nullptr, Local(20240304, 0), Local(20240306, 0)), 1);
    EXPECT_EQ(Read(TextPath()), "TW2330\t2024-03-05\t2.000000\r\n");
    // Without bounds the total is three records of 2330 and one of 1101; the file with the unknown
    // label still adds none.
    EXPECT_EQ(set.WriteText(TextPath(), nullptr, 0, 0), 4);
    const auto calls = GetRecordingUiSink().Calls();
    EXPECT_NE(std::find_if(calls.begin(), calls.end(),
                           [](const auto& call) { return call.text == "正在匯出自定義數據[個股]..."; }),
              calls.end());
}

TEST_F(SelfDataText, TheImportTakesEachKindInEachMode)
{
    using Preset = std::function<void(CSelfDataDefine&)>;
    const Preset none = [](CSelfDataDefine&) {};
    // Stores the value 9 for one security on disk before the import, so a case can show whether
    // the old value survives.
    const auto number = [this](const char* code) {
        return Preset([this, code](CSelfDataDefine& set) {
            set.m_aNumbers = {{Stk(code), 9}};
            ASSERT_TRUE(set.SaveData(nullptr));
        });
    };
    const Preset text2317 = [this](CSelfDataDefine& set) {
        set.m_aTexts = {{Stk("2317"), "舊"}};
        ASSERT_TRUE(set.SaveData(nullptr));
    };
    const Preset marketJan = [this](CSelfDataDefine& set) { PutSeries(set, nullptr, {{Local(20240102, 0), 5}}); };
    const Preset series2317 = [this](CSelfDataDefine& set) { PutSeries(set, Stk("2317"), {{Local(20240102, 0), 5}}); };
    const Preset number2317 = number("2317"), number2330 = number("2330");
    using M = CSelfDataImport::EMode;
    // Each case names the set's state before the import, the bytes of the file, the count that Run
    // returns and the export of what is stored afterwards. The kinds 0 to 3 are numbers, texts,
    // per-security series and the market series.
    const struct {
        const char* what;
        int kind, mode;
        Preset preset;
        // The first line settles the separator for the whole file. After a first line with a tab,
        // the line "TW1101,4" has no second column and is passed over, so that case counts 1.
        std::string file;
        // Counts the lines taken, not the records left. Two lines for TW2330 give 2 when
        // overwriting, although one record remains, and 1 when supplementing, where the second
        // line meets a value and is dropped.
        int count;
        // A value is read as far as it is a number: "2x" is stored as 2 and "none" as 0. In the
        // market dates the year 113 becomes 2013, while the line dated 24-03-01 adds nothing, so
        // 2024-03-01 holds 3 from the eight-digit date.
        std::string stored;
    } cases[] = {
        {"a comma on the first line", 0, M::kSupplement, none, "TW2330,1.5\r\nTW1101,2\r\n", 2,
         "TW1101\t2.000000\r\nTW2330\t1.500000\r\n"},
        {"a tab on the first line keeps tabs", 0, M::kSupplement, none, "TW2330\t3\nTW1101,4\n", 1, "TW2330\t3.000000\r\n"},
        {"supplement: a second line of a security", 0, M::kSupplement, none, "TW2330\t1\nTW2330\t2\n", 1,
         "TW2330\t1.000000\r\n"},
        {"overwrite: a second line of a security", 0, M::kOverwrite, none, "TW2330\t1\nTW2330\t2\n", 2,
         "TW2330\t2.000000\r\n"},
        {"supplement keeps a stored value", 0, M::kSupplement, number2330, "TW2330\t1\nTW1101\t2x\n", 1,
         "TW1101\t2.000000\r\nTW2330\t9.000000\r\n"},
        {"too long, unknown and short lines", 0, M::kOverwrite, none,
         "TW2330000000000\t1\nTW9999\t1\nTW2330\nTW1101\tnone\n", 1, "TW1101\t0.000000\r\n"},
        {"clear first: numbers", 0, M::kClearFirst, number2317, "TW2330\t1\n", 1, "TW2330\t1.000000\r\n"},
        {"clear first: texts", 1, M::kClearFirst, text2317, "TW2330\t新\r\n", 1, "TW2330\t新\r\n"},
        {"clear first: the market series", 3, M::kClearFirst, marketJan, "2024-03-01\t1\n", 1, "2024-03-01\t1.000000\r\n"},
        {"clear first leaves per-security files", 2, M::kClearFirst, series2317, "TW2330\t2024-03-01\t1\n", 1,
         "TW2317\t2024-01-02\t5.000000\r\nTW2330\t2024-03-01\t1.000000\r\n"},
        {"market dates", 3, M::kSupplement, none, "113/03/01\t1\n24-03-01\t2\n20240301\t3\n", 2,
         "2013-03-01\t1.000000\r\n2024-03-01\t3.000000\r\n"},
        {"market commas", 3, M::kSupplement, none, "2024-03-01,1.5\r\n", 1, "2024-03-01\t1.500000\r\n"},
        {"a per-security file ending with an unknown label", 2, M::kSupplement, none,
         "TW2330\t2024-03-01\t1\r\nTW2330\t2024-03-04\t2\r\nXX9999\t2024-03-05\t3\r\n", 2,
         "TW2330\t2024-03-01\t1.000000\r\nTW2330\t2024-03-04\t2.000000\r\n"},
        {"per-security lines without a date or a known label", 2, M::kOverwrite, none,
         "TW2330\t2024-03-01\nTW23300000000\t2024-03-01\t1\nTW2330\t1960-01-01\t1\nTW9999\t2024-03-01\t1\n", 0, ""},
        {"an empty file after clear first", 0, M::kClearFirst, number2317, "", 0, "TW2317\t9.000000\r\n"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The running number gives each case a set and files of its own, so no case sees values
        // stored by an earlier one.
        CSelfDataDefine& set = MakeSet("匯入" + std::to_string(n++), c.kind);
        c.preset(set);
        CSelfDataImport import(Write(Utf8ToCp950(c.file)), set);
        EXPECT_EQ(import.Run(c.mode), c.count);
        // Clear first drops the old numbers, texts and market points but leaves the files of
        // securities that the import does not name. With an empty file nothing is cleared at all,
        // so the stored 9 stays.
        EXPECT_EQ(Stored(set), c.stored);
    }
}

TEST_F(SelfDataText, AnEmptyFileLeavesTheValuesInMemoryToo)
{
    CSelfDataDefine& set = MakeSet("空", CSelfDataDefine::kNumber);
    set.m_aNumbers = {{Stk("2317"), 9}};
    ASSERT_TRUE(set.SaveData(nullptr));
    // An empty file is a successful import of nothing and gives 0, even in the mode that clears,
    // whereas a file that cannot be opened gives -1 below.
    EXPECT_EQ(CSelfDataImport(Write(""), set).Run(CSelfDataImport::kClearFirst), 0);
    EXPECT_EQ(set.m_aNumbers.size(), 1u);
    EXPECT_EQ(CSelfDataImport(m_install.Path() + "/missing.txt", set).Run(CSelfDataImport::kOverwrite), -1);
}

TEST_F(SelfDataText, ACancelledPerSecurityImportSavesWhatItRead)
{
    std::string file;
    // Adding 100 and cutting the first digit pads the day to two places: 101 becomes "01". Every
    // such line is 20 bytes long, so the two securities fill 1120 bytes before the long line.
    for (int d = 1; d <= 28; ++d) file += "TW2330\t2024-02-" + std::to_string(100 + d).substr(1) + "\t1\n";
    for (int d = 1; d <= 28; ++d) file += "TW1101\t2024-02-" + std::to_string(100 + d).substr(1) + "\t1\n";
    file += std::string(1024, '#') + "\n";  // the next block: the cancel is seen there
    for (int d = 1; d <= 9; ++d) file += "TW2317\t2024-03-0" + std::to_string(d) + "\t1\n";
    CSelfDataDefine& set = MakeSet("取消", CSelfDataDefine::kStkSeries);
    // The cancel is already set when Run starts, yet the import still keeps what it read before it
    // looks at the flag.
    GetRecordingUiSink().SetCancelled(true);
    const int count = CSelfDataImport(Write(file), set).Run(CSelfDataImport::kOverwrite);
    // The sink is shared, so the flag is taken back before other code asks it.
    GetRecordingUiSink().SetCancelled(false);
    // More than 28 lines means that the first security was complete and the second had begun. The
    // exact number depends on where reading stops, so the test ties the stored points to the count
    // instead of fixing it.
    EXPECT_GT(count, 28);
    EXPECT_EQ(StoredPoints(set, Stk("2330")).size(), 28u);
    // The security being read at the cancel is saved too, with exactly the lines counted for it.
    EXPECT_EQ(StoredPoints(set, Stk("1101")).size(), static_cast<size_t>(count - 28));
    EXPECT_TRUE(StoredPoints(set, Stk("2317")).empty());
}

TEST_F(SelfDataText, ThePreviewShowsTheFirstTenLines)
{
    std::string file, want;
    for (int i = 1; i <= 12; ++i) {
        // Odd lines end in CrLf and even ones in a bare line feed; the preview gives both back
        // with CrLf.
        file += "L" + std::to_string(i) + (i % 2 != 0 ? "\r\n" : "\n");
        if (i <= 10)
            want += "L" + std::to_string(i) + "\r\n";
    }
    CSelfDataDefine& set = MakeSet("預覽", CSelfDataDefine::kNumber);
    EXPECT_EQ(CSelfDataImport(Write(file), set).Preview(), want);
    // A file that cannot be opened gives an empty preview, not an error text.
    EXPECT_EQ(CSelfDataImport(m_install.Path() + "/missing.txt", set).Preview(), "");
}

}  // namespace
