// The export page: the exchange files' heads for each kind, what a period or an empty security
// leaves out, appending to texts, the count of extended values, the overwrite question, and a
// text export that imports back unchanged.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "DataManagerFixture.h"
#include "history/HisTextFormat.h"
#include "history/tests/HisStoreFixture.h"
#include "res/DataManagerPageRes.h"
#include "res/SettingsDialogRes.h"
#include "settings/OptionHandOver.h"
#include "settings/InputDlg.h"
#include "settings/SystemOptions.h"

namespace {

// The store's kind for daily bars. The page's row for the same data is 0, so the two numbers must
// not be mixed up.
constexpr int kDay = 8;

// Binary mode keeps zero bytes and "\r\n" as they are in the file. A missing file reads as an
// empty string, the same as an empty one.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Copies the bytes because a field may start at an unaligned offset such as 42. An offset too near
// the end gives 0, which could pass for a real zero, so the tests assert the size first.
int IntAt(const std::string& bytes, size_t at)
{
    int value = 0;
    if (at + sizeof value <= bytes.size()) std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

class ExportPageTest : public DataManagerFixture {
protected:
    // The options, text formats and remembered markets are global and would carry over into the
    // next test, so each is put back to empty.
    ~ExportPageTest() override
    {
        g_Options.DataManage = {};
        g_Options.TxtExport = {};
        g_Options.TxtImport = {};
        SetTxtDataFormats({}, {});
        CPageDataExport::RememberedMarkets().clear();
        CPageDataImport::RememberedMarkets().clear();
    }
    std::string Path(const std::string& name) const { return m_install.Path() + "/" + name; }
    // One export run of the security's data of the kind row, all data unless a period is given.
    void Export(const char* label, int kindRow, int format, const std::string& target, int fromDay = 0, int toDay = 0,
                const std::string& values = "1")
    {
        OnPage<CPageDataExport>(
            3,
            [&](CPageDataExport& page) {
                // Kind and format come before the path, because choosing them proposes a target
                // that would replace one already entered.
                page.SelectKind(kindRow);
                page.SelectFormat(format);
                // Setting one button from code does not clear the other, so both are set. A
                // fromDay of 0 means all data, and toDay is then ignored.
                page.CheckDlgButton(IDC_EXPORT_ALL, fromDay == 0 ? BST_CHECKED : BST_UNCHECKED);
                page.CheckDlgButton(IDC_EXPORT_SPAN, fromDay == 0 ? BST_UNCHECKED : BST_CHECKED);
                if (fromDay != 0) {
                    dlgtest::SetPickerDate(page, IDC_DATA_FROM, fromDay);
                    dlgtest::SetPickerDate(page, IDC_DATA_TO, toDay);
                }
                page.SetDlgItemText(IDC_EXPORT_PATH, target.c_str());
                page.AddStks({Stk(label)});
                dlgtest::Click(page, IDC_DATA_RUN);
                // Read inside the callback, while the page still exists, and kept for the test to
                // check afterwards.
                m_status = dlgtest::Text(page, IDC_DATA_STATUS);
            },
            [&](CDialog& shown) {
                // Answers the question for the number of extended values, which only that kind
                // asks. Message boxes do not come through here; they take the answer set on the
                // recording sink.
                if (auto* input = dynamic_cast<CInputDlg*>(&shown)) {
                    input->SetDlgItemText(IDC_INPUT_TEXT, values.c_str());
                    dlgtest::Click(*input, IDOK);
                }
            });
    }

    std::string m_status;
};

TEST_F(ExportPageTest, TheExchangeFilesHeadsForEachKind)
{
    const time32_t day = WallDay(2024, 3, 4);
    struct Case {
        int row;
        int kind;
        time32_t time;
        int code;
        const char* file;
    };
    // Row and kind are separate numberings: rows 0, 1 and 2 stand for the stored kinds 8, 4 and 3.
    // Each case also has its own file code and extension.
    for (const Case& c : {Case{0, kDay, day, -30, "q.QDA"}, Case{1, 4, day + 9 * 3600, -31, "q.QM5"},
                          Case{2, 3, day + 9 * 3600, -33, "q.QM1"}}) {
        SCOPED_TRACE(c.file);
        Store(*Stk("TW2330"), c.kind, std::vector<tagHISDATA>{MakeBar(c.time, 10)});
        Export("TW2330", c.row, CPageDataExport::kSystemFormat, Path(c.file));
        const std::string bytes = ReadAll(Path(c.file));
        // A file head of 12 bytes, a security head of 34 and one bar of 32, 78 in all.
        ASSERT_EQ(bytes.size(), 12u + 34u + 32u);
        EXPECT_EQ(IntAt(bytes, 0), c.code);
        EXPECT_EQ(IntAt(bytes, 4), 0x200);
        EXPECT_EQ(IntAt(bytes, 8), 1);
        // The label fills a field of 18 bytes, padded with zeros. The bar count ends the security
        // head at 12 + 30 = 42, and the first bar starts with its time at 12 + 34 = 46.
        EXPECT_EQ(bytes.substr(12, 18), std::string("TW2330") + std::string(12, '\0'));
        EXPECT_EQ(IntAt(bytes, 42), 1);
        EXPECT_EQ(IntAt(bytes, 46), static_cast<int>(c.time));
        EXPECT_EQ(m_status, "共匯出 1 項數據");
    }
    Store(*Stk("TW2330"), CDataWorkPage::kExtDataKind, std::vector<ExtRecord>{{day, {7.5f}}});
    Export("TW2330", 3, CPageDataExport::kSystemFormat, Path("q.QED"));
    const std::string bytes = ReadAll(Path("q.QED"));
    // The file head has a fourth number, the count of values, which makes it 16 bytes. The
    // security head is the 18-byte label and a 4-byte count, so the count is at 34 and the record
    // at 38. A record is 4 bytes of time and 4 for each value.
    ASSERT_EQ(bytes.size(), 16u + 22u + 8u);  // k = 1: records of time and one value
    EXPECT_EQ(IntAt(bytes, 0), -34);
    EXPECT_EQ(IntAt(bytes, 4), 0x200);
    EXPECT_EQ(IntAt(bytes, 8), 1);
    EXPECT_EQ(IntAt(bytes, 12), 1);
    EXPECT_EQ(bytes.substr(16, 18), std::string("TW2330") + std::string(12, '\0'));
    EXPECT_EQ(IntAt(bytes, 34), 1);
    EXPECT_EQ(IntAt(bytes, 38), static_cast<int>(day));
}

TEST_F(ExportPageTest, ASecurityWithoutBarsInRangeWritesNoBlock)
{
    Store(*Stk("TW2330"), kDay, std::vector<tagHISDATA>{MakeBar(WallDay(2024, 3, 4), 10), MakeBar(WallDay(2024, 3, 8), 11)});
    struct Case {
        const char* label;
        int from;
        int to;
    };
    // Two ways to have nothing to write: TW1101 has no stored bars, and the bars of TW2330 on 4
    // and 8 March lie on either side of the period from the 5th to the 7th.
    for (const Case& c : {Case{"TW1101", 0, 0}, Case{"TW2330", 20240305, 20240307}}) {
        SCOPED_TRACE(c.label);
        // Without this the second case would find the first one's file and raise the overwrite
        // question.
        std::filesystem::remove(Path("e.QDA"));
        Export(c.label, 0, CPageDataExport::kSystemFormat, Path("e.QDA"), c.from, c.to);
        const std::string bytes = ReadAll(Path("e.QDA"));
        // The file is still created, but holds only its head, with a count of 0 securities at
        // offset 8.
        ASSERT_EQ(bytes.size(), 12u);
        EXPECT_EQ(IntAt(bytes, 0), -30);
        EXPECT_EQ(IntAt(bytes, 8), 0);
        EXPECT_EQ(m_status, "共匯出 0 項數據");
    }
}

TEST_F(ExportPageTest, AppendingAddsTheLinesAfterTheExistingOnes)
{
    Store(*Stk("TW2330"), kDay, std::vector<tagHISDATA>{MakeBar(WallDay(2024, 3, 4), 10), MakeBar(WallDay(2024, 3, 5), 11)});
    g_Options.TxtExport.bMultiStk = 1;
    // The format is built from the export options, so it has to be made after bMultiStk is
    // changed.
    SetTxtDataFormats({}, MakeTxtDataFormat(g_Options.TxtExport));
    g_Options.DataManage.bExpAppendTail = 1;
    std::ofstream(Path("all.TXT"), std::ios::binary) << "kept line\r\n";
    GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
    Export("TW2330", 0, CPageDataExport::kTextFormat, Path("all.TXT"));
    const std::string text = ReadAll(Path("all.TXT"));
    EXPECT_EQ(text.rfind("kept line\r\n", 0), 0u);
    // The kept line is 9 characters and its line end 2, so the new text starts at 11. It begins
    // with the code without the market prefix, and the status counts just the two new bars.
    EXPECT_EQ(text.substr(11, 5), "2330 ");
    EXPECT_EQ(m_status, "共匯出 2 項數據");
}

TEST_F(ExportPageTest, ABadCountOfExtendedValuesOrARefusedOverwriteWritesNothing)
{
    Store(*Stk("TW2330"), CDataWorkPage::kExtDataKind, std::vector<ExtRecord>{{WallDay(2024, 3, 4), {7.5f}}});
    for (const char* values : {"0", "14"}) {
        // Cleared in each round, so the comparison proves that this value alone raised exactly one
        // message.
        GetRecordingUiSink().Clear();
        Export("TW2330", 3, CPageDataExport::kSystemFormat, Path("x.QED"), 0, 0, values);
        EXPECT_EQ(Messages(), std::vector<std::string>{"數目有誤"});
        EXPECT_FALSE(std::filesystem::exists(Path("x.QED")));
    }
    std::ofstream(Path("x.QED"), std::ios::binary) << "old";
    GetRecordingUiSink().Clear();
    GetRecordingUiSink().SetMessageBoxAnswer(IDNO);
    Export("TW2330", 3, CPageDataExport::kSystemFormat, Path("x.QED"));
    // The count is valid this time, so the only message is the overwrite question, and No leaves
    // the old bytes untouched.
    EXPECT_EQ(Messages(), std::vector<std::string>{Path("x.QED") + " 檔案已存在，是否覆蓋?"});
    EXPECT_EQ(ReadAll(Path("x.QED")), "old");
    Export("TW2330", 3, CPageDataExport::kTextFormat, Path("x.QED"));
    // The earlier question is still recorded, so only the last message is compared. Extended
    // values have no text form, and the page says so.
    EXPECT_EQ(Messages().back(), "只能匯出系統格式的擴展數據檔案");
}

TEST_F(ExportPageTest, TextsExportedPerSecurityImportBackUnchanged)
{
    const std::vector<tagHISDATA> bars = {MakeBar(WallDay(2024, 3, 4), 10.5f), MakeBar(WallDay(2024, 3, 5), 11.25f)};
    Store(*Stk("TW2330"), kDay, bars);
    // Here the target is a folder, and each security gets its own file named after its label.
    const std::string folder = Path("TXTDAY");
    Export("TW2330", 0, CPageDataExport::kTextFormat, folder);
    EXPECT_EQ(m_status, "共匯出 2 項數據");
    ASSERT_TRUE(std::filesystem::exists(folder + "/TW2330.TXT"));
    // Overwrites both stored days with other prices, so the final comparison can only succeed if
    // the import really brings the exported values back.
    Store(*Stk("TW2330"), kDay, std::vector<tagHISDATA>{MakeBar(WallDay(2024, 3, 4), 1), MakeBar(WallDay(2024, 3, 5), 1)});
    OnPage<CPageDataImport>(2, [&](CPageDataImport& page) {
        page.SelectKind(0);
        page.SetDlgItemText(IDC_IMPORT_SOURCE, folder.c_str());
        page.AddStks({Stk("TW2330")});
        dlgtest::Click(page, IDC_DATA_RUN);
        EXPECT_EQ(dlgtest::Text(page, IDC_DATA_STATUS), "共匯入 2 項數據");
    });
    const std::vector<tagHISDATA> back = StoredBars(*Stk("TW2330"), kDay);
    ASSERT_EQ(back.size(), bars.size());
    for (size_t i = 0; i < bars.size(); ++i) {
        // Only time, close and volume are compared; the other fields of a bar are not checked by
        // this test.
        EXPECT_EQ(back[i].time, bars[i].time);
        EXPECT_FLOAT_EQ(back[i].fClose, bars[i].fClose);
        EXPECT_FLOAT_EQ(back[i].fVolume, bars[i].fVolume);
    }
}

}  // namespace

namespace {

TEST_F(ExportPageTest, EachKindAndFormatProposesItsTarget)
{
    // Uses the current folder when HOME is not set, the same base the page is expected to propose.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : ".";
    struct Case {
        int row;
        int format;
        const char* target;
    };
    OnPage<CPageDataExport>(3, [&](CPageDataExport& page) {
        // Row 3 is tried only in the system format, as extended values cannot be exported as text.
        // The system format proposes a file and text proposes a folder; appending is enabled for
        // text alone.
        for (const Case& c : {Case{0, 0, "/Quote.QDA"}, Case{1, 0, "/Quote.QM5"}, Case{2, 0, "/Quote.QM1"},
                              Case{3, 0, "/Quote.QED"}, Case{0, 1, "/TXTDAY"}, Case{1, 1, "/TXTMIN5"},
                              Case{2, 1, "/TXTMIN1"}}) {
            page.SelectKind(c.row);
            page.SelectFormat(c.format);
            EXPECT_EQ(dlgtest::Text(page, IDC_EXPORT_PATH), home + c.target);
            EXPECT_EQ(page.GetDlgItem(IDC_EXPORT_APPEND)->IsWindowEnabled(), c.format == 1);
        }
    });
    // The page leaves its last choice in the options: the final case is row 2 with format 1.
    EXPECT_EQ(g_Options.DataManage.nExpDataType, 2);
    EXPECT_EQ(g_Options.DataManage.nExpDataFmt, 1);
}

}  // namespace
