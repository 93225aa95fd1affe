// The import page: the folder limit, the refusals, the period mode, a cancel between securities,
// a one-file text the conversion refuses, the lines an import did not take, a security the store
// cannot write to, the quotes rebuilt from day bars and the ticked markets remembered for the run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "DataManagerFixture.h"
#include "datamanager/dialogs/ImportRefusalsDlg.h"
#include "datamanager/dialogs/TxtDataFormatDlg.h"
#include "history/HisTextFormat.h"
#include "history/tests/ClassBinding.h"
#include "history/tests/HisStoreFixture.h"
#include "platform/ui/ClipboardApi.h"
#include "platform/sys/MessageApi.h"
#include "res/DataManagerPageRes.h"
#include "settings/OptionHandOver.h"
#include "settings/SystemOptions.h"

namespace {

constexpr int kDay = 8;

// Fixture for the import page, which OnImport opens as page 2 of the data manager. Tests write
// texts into Folder(), set the source, add securities and press Run, then compare the status line,
// the messages and the stored bars.
class ImportPageTest : public DataManagerFixture {
protected:
    ImportPageTest() { std::filesystem::create_directories(Folder()); }
    // The options, the text formats and the remembered markets are shared by the whole process.
    // Without this reset the settings of one test would decide how the next one imports.
    ~ImportPageTest() override
    {
        g_Options.DataManage = {};
        g_Options.TxtImport = {};
        SetTxtDataFormats({}, {});
        CPageDataImport::RememberedMarkets().clear();
    }
    std::string Folder() const { return m_install.Path() + "/TXTDAY"; }
    void WriteText(const std::string& name, const std::string& text) const
    {
        std::ofstream(Folder() + "/" + name, std::ios::binary) << text;
    }
    void OnImport(const std::function<void(CPageDataImport&)>& work) { OnPage<CPageDataImport>(2, work); }
    static void Run(CPageDataImport& page) { dlgtest::Click(page, IDC_DATA_RUN); }
    static std::string Status(CPageDataImport& page) { return dlgtest::Text(page, IDC_DATA_STATUS); }
    void SetSource(CPageDataImport& page, const std::string& source) const
    {
        page.SetDlgItemText(IDC_IMPORT_SOURCE, source.c_str());
    }
    // Codes run upwards from 9000, and a code that exists already is reused. Calling it with 30
    // and then 31 adds only 9030 the second time.
    StkArray ManyStks(int count)
    {
        StkArray stks;
        CStkMarket& tw = m_store.Market("TW");
        for (int i = 0; i < count; ++i) {
            const std::string code = std::to_string(9000 + i);
            if (!Stk(("TW" + code).c_str())) m_store->AddStk(&tw, code, "股" + code, {});
            stks.push_back(Stk(("TW" + code).c_str()));
        }
        return stks;
    }
    // The same two days as in kTwoDays but with closes of 10 and 11 instead of 20.50 and 21.50, so
    // the close tells whether a bar was replaced.
    static std::vector<tagHISDATA> TwoBars()
    {
        return {MakeBar(WallDay(2024, 3, 4), 10), MakeBar(WallDay(2024, 3, 5), 11)};
    }
};

constexpr const char* kTwoDays = "2024/03/04 20.00 21.00 19.00 20.50 1000.00 20500.00\r\n"
                                 "2024/03/05 21.00 22.00 20.00 21.50 1000.00 21500.00\r\n";

TEST_F(ImportPageTest, AFolderImportTakesThirtySecuritiesAndRefusesMore)
{
    // Both sides of the limit: 30 securities run, and without any files for them import 0 items
    // silently; 31 are refused.
    for (int count : {30, 31}) {
        SCOPED_TRACE(count);
        GetRecordingUiSink().Clear();
        const StkArray stks = ManyStks(count);
        OnImport([&](CPageDataImport& page) {
            SetSource(page, Folder());
            page.AddStks(stks);
            Run(page);
            if (count == 30) EXPECT_EQ(Status(page), "共匯入 0 項數據");
        });
        EXPECT_EQ(Messages(), count == 30 ? std::vector<std::string>{}
                                          : std::vector<std::string>{"最多只能同時匯入30只股票的數據"});
    }
}

TEST_F(ImportPageTest, AMissingSourceAndExtendedDataAreRefused)
{
    struct Case {
        std::string source;
        int kindRow;
        const char* message;
    };
    // A source that does not exist, an empty one, and extended data (kind row 3) from a folder
    // that does exist. The status line keeps its initial prompt in these cases, which shows that
    // no import began.
    for (const Case& c : {Case{Folder() + "/none", 0, "數據檔案不存在"}, Case{"", 0, "數據檔案不存在"},
                          Case{Folder(), 3, "只能匯入系統格式的擴展數據檔案"}}) {
        SCOPED_TRACE(c.message);
        GetRecordingUiSink().Clear();
        OnImport([&](CPageDataImport& page) {
            page.SelectKind(c.kindRow);
            SetSource(page, c.source);
            page.AddStks({Stk("TW2330")});
            Run(page);
            EXPECT_EQ(Status(page), "請選擇匯入數據類型、格式、檔案或目錄");
        });
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
    }
}

TEST_F(ImportPageTest, APeriodWithoutImportedBarsLeavesTheSecurity)
{
    Store(*Stk("TW2330"), kDay, TwoBars());
    WriteText("TW2330.TXT", kTwoDays);
    OnImport([&](CPageDataImport& page) {
        SetSource(page, Folder());
        page.CheckDlgButton(IDC_IMPORT_OVERWRITE, BST_UNCHECKED);
        page.CheckDlgButton(IDC_IMPORT_SPAN, BST_CHECKED);
        // The file holds bars of 4 and 5 March, the period covers 1 to 5 April, so none of them
        // qualifies.
        dlgtest::SetPickerDate(page, IDC_DATA_FROM, 20240401);
        dlgtest::SetPickerDate(page, IDC_DATA_TO, 20240405);
        page.AddStks({Stk("TW2330")});
        Run(page);
        EXPECT_EQ(Status(page), "共匯入 0 項數據");
    });
    const std::vector<tagHISDATA> bars = StoredBars(*Stk("TW2330"), kDay);
    ASSERT_EQ(bars.size(), 2u);
    // Still the stored 11 and not the file's 21.50: an empty result must not clear or replace what
    // was there.
    EXPECT_FLOAT_EQ(bars[1].fClose, 11);
}

TEST_F(ImportPageTest, ACancelAfterTheFirstSecurityKeepsItsBarsAndReportsThem)
{
    WriteText("TW2330.TXT", kTwoDays);
    WriteText("TW1101.TXT", kTwoDays);
    OnImport([&](CPageDataImport& page) {
        SetSource(page, Folder());
        page.AddStks({Stk("TW2330"), Stk("TW1101")});
        // The press waits for the first pause the import lets messages through.
        ::PostMessage(page.GetDlgItem(IDC_DATA_RUN)->GetSafeHwnd(), BM_CLICK, 0, 0);
        Run(page);
        // The two bars of the first security. The second press of the run button acts as a cancel,
        // and TW1101 is not reached although its file is there.
        EXPECT_EQ(Status(page), "共匯入 2 項數據");
        EXPECT_EQ(dlgtest::Text(page, IDC_DATA_RUN), "執行匯入");
    });
    EXPECT_EQ(StoredBars(*Stk("TW2330"), kDay).size(), 2u);
    EXPECT_TRUE(StoredBars(*Stk("TW1101"), kDay).empty());
    // A cancelled run still reloads, since bars were stored before the cancel.
    EXPECT_EQ(m_openers.reloads, 1);
}

TEST_F(ImportPageTest, AOneFileTextTheConversionRefusesChangesNothing)
{
    g_Options.TxtImport.bMultiStk = 1;
    // The format is built from the options, so bMultiStk has to be set first.
    SetTxtDataFormats(MakeTxtDataFormat(g_Options.TxtImport), {});
    Store(*Stk("TW2330"), kDay, TwoBars());
    OnImport([&](CPageDataImport& page) {
        // Compares the last 11 characters, the length of "/TXTDAY.TXT": with one file for all
        // securities, the page proposes a file and not a folder.
        EXPECT_EQ(dlgtest::Text(page, IDC_IMPORT_SOURCE).substr(dlgtest::Text(page, IDC_IMPORT_SOURCE).size() - 11),
                  "/TXTDAY.TXT");
        SetSource(page, Folder());  // a folder, which cannot be read as a text
        Run(page);
        EXPECT_EQ(Status(page), "共匯入 0 項數據");
    });
    EXPECT_EQ(Messages(), std::vector<std::string>{"數據有誤，匯入中止"});
    EXPECT_EQ(StoredBars(*Stk("TW2330"), kDay).size(), 2u);
    EXPECT_FALSE(IsDataManagerDataChanged());
}

// Both forms of text: the count of what was stored and, line by line, what was not and why.
TEST_F(ImportPageTest, ARunTellsWhichLinesItDidNotTakeAndWhy)
{
    const std::string lines = "2024/03/04 20 21 19 20.5\r\n"
                              "2026/13/45 20 21 19 20.5\r\n"
                              "\r\n"
                              "2024/03/05 10a0 21 19 20.5\r\n"
                              "2024/03/04 20 21 19 20.5\r\n";
    for (const bool oneFile : {false, true}) {
        SCOPED_TRACE(oneFile ? "one file" : "a file per security");
        GetRecordingUiSink().Clear();
        g_Options.TxtImport.bMultiStk = oneFile ? 1 : 0;
        SetTxtDataFormats(MakeTxtDataFormat(g_Options.TxtImport), {});
        const std::string file = oneFile ? "ALL.TXT" : "TW1101.TXT";
        std::string text;
        // Cuts lines at each \r\n and, for the one-file form, puts the code in front. The test end
        // > at leaves the blank line blank, so the line numbers and the counts agree between both
        // forms. A last line without \r\n would be lost.
        for (size_t at = 0, end; (end = lines.find("\r\n", at)) != std::string::npos; at = end + 2)
            text += (end > at && oneFile ? "1101 " : "") + lines.substr(at, end - at) + "\r\n";
        WriteText(file, text);
        OnImport([&](CPageDataImport& page) {
            SetSource(page, oneFile ? Folder() + "/" + file : Folder());
            if (!oneFile) page.AddStks({Stk("TW1101")});
            Run(page);
            EXPECT_EQ(Status(page), "共匯入 1 項數據");
        });
        const std::string list = file + " 第 2 行：日期「2026/13/45」不是有效的日期\r\n" + file +
                                 " 第 4 行：開盤價「10a0」不是數字\r\n" + file + " 第 5 行：日期與第1行重複\r\n";
        EXPECT_EQ(Messages(), std::vector<std::string>{"共匯入 1 項數據，讀取 4 行，3 行未匯入：\r\n" + list});
        // The second pass brings the same day again, so the count stays at 1.
        EXPECT_EQ(StoredBars(*Stk("TW1101"), kDay).size(), 1u);
    }
}

// More refusals than a message box holds: the list dialog with every one of them, which the
// user can copy.
TEST_F(ImportPageTest, ManyRefusedLinesGoToAListTheUserCanCopy)
{
    std::string text, list;
    // February 2024 has 29 days, so 29 + day gives 30 to 41 and none of the twelve dates exists.
    for (int day = 1; day <= 12; ++day) {
        text += "2024/02/" + std::to_string(29 + day) + " 20 21 19 20.5\r\n";
        list += "TW1101.TXT 第 " + std::to_string(day) + " 行：日期「2024/02/" + std::to_string(29 + day) +
                "」不是有效的日期\r\n";
    }
    WriteText("TW1101.TXT", text);
    std::string summary, shown;
    OnPage<CPageDataImport>(
        2,
        [&](CPageDataImport& page) {
            SetSource(page, Folder());
            page.AddStks({Stk("TW1101")});
            Run(page);
        },
        [&](CDialog& nested) {
            auto* dialog = dynamic_cast<CImportRefusalsDlg*>(&nested);
            // Inside a lambda a failed ASSERT leaves just the lambda, which is enough to keep the
            // null pointer from being used below.
            ASSERT_NE(dialog, nullptr);
            summary = dlgtest::Text(*dialog, IDC_IMPORT_REFUSED_SUMMARY);
            shown = dlgtest::Text(*dialog, IDC_IMPORT_REFUSED_LIST);
            // Copied before OK, while the dialog and its list still exist.
            dlgtest::Click(*dialog, IDC_IMPORT_REFUSED_COPY);
            dlgtest::Click(*dialog, IDOK);
        });
    EXPECT_EQ(summary, "共匯入 0 項數據，讀取 12 行，12 行未匯入：");
    EXPECT_EQ(shown, list);
    EXPECT_EQ(GetClipboardText(), list);
    // The list dialog takes the place of the message box; the three refusals of the previous test
    // still went to a box.
    EXPECT_TRUE(Messages().empty());
}

// A security whose bars come from its market's tables: the folder import names it and why before
// it starts, and nothing is written.
TEST_F(ImportPageTest, ASecurityTheStoreCannotWriteToStopsTheImportBeforeItStarts)
{
    BindStkToClass(m_store.Market("TW"), *Stk("TW2330"), STK_KIND_STOCK);
    WriteText("TW2330.TXT", kTwoDays);
    WriteText("TW1101.TXT", kTwoDays);
    OnImport([&](CPageDataImport& page) {
        SetSource(page, Folder());
        // The security that could be written comes first in the list. That it too ends up without
        // bars shows that the check covers the whole selection before the first file is stored.
        page.AddStks({Stk("TW1101"), Stk("TW2330")});
        Run(page);
        EXPECT_EQ(Status(page), "請選擇匯入數據類型、格式、檔案或目錄");
    });
    EXPECT_EQ(Messages(), std::vector<std::string>{"下列股票不能匯入：\r\nTW2330 台積電：所屬市場的歷史數據由行情資料庫提供，不能匯入"});
    EXPECT_TRUE(StoredBars(*Stk("TW1101"), kDay).empty());
    Stk("TW2330")->SetClassBinding(nullptr);  // its block-file entry is read again
    EXPECT_TRUE(StoredBars(*Stk("TW2330"), kDay).empty());
    EXPECT_FALSE(IsDataManagerDataChanged());
}

TEST_F(ImportPageTest, QuotesFromDayBarsOfSecuritiesAlonePostNothingAMarketReloadsTheList)
{
    Store(*Stk("TW2330"), kDay, TwoBars());
    OnImport([&](CPageDataImport& page) {
        dlgtest::Click(page, IDC_IMPORT_TO_QUOTES);
        EXPECT_EQ(Messages(), std::vector<std::string>{"請選擇市場或股票"});
        page.AddStks({Stk("TW2330")});
        dlgtest::Click(page, IDC_IMPORT_TO_QUOTES);
    });
    // Still the one message from the press without a selection; the press with a security added no
    // other.
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(m_openers.listReloads, 0);
    OnImport([&](CPageDataImport& page) {
        // Row 0 is the TW market, as the remembered text "TW;" confirms, with a semicolon after
        // the code.
        page.GetTargetList().SetCheck(0, TRUE);
        dlgtest::Click(page, IDC_IMPORT_TO_QUOTES);
    });
    EXPECT_EQ(m_openers.listReloads, 1);
    EXPECT_EQ(CPageDataImport::RememberedMarkets(), "TW;");
}

TEST_F(ImportPageTest, TheTickedMarketsComeBackAtTheNextOpening)
{
    OnImport([&](CPageDataImport& page) {
        EXPECT_FALSE(page.GetTargetList().GetCheck(0));
        SetSource(page, Folder());
        page.GetTargetList().SetCheck(0, TRUE);
        Run(page);
        EXPECT_EQ(Status(page), "共匯入 0 項數據");
    });
    OnImport([&](CPageDataImport& page) {
        CMarketSeleListCtrl& list = page.GetTargetList();
        EXPECT_TRUE(list.GetCheck(0));
        // The other markets must stay unticked, so it is the choice that returns and not a general
        // tick.
        for (int row = 1; row < list.GetItemCount(); ++row) EXPECT_FALSE(list.GetCheck(row));
        EXPECT_EQ(dlgtest::Text(page, IDC_IMPORT_SOURCE), Folder());  // the source kept
    });
}

}  // namespace

namespace {

TEST_F(ImportPageTest, EachPagesFormatButtonEditsItsOwnLayout)
{
    std::vector<bool> imports;
    // Used for both pages: it notes which direction the dialog was opened for and changes the
    // extension, so the expectations can tell whose layout was edited.
    const auto nested = [&](CDialog& shown) {
        auto* dialog = dynamic_cast<CTxtDataFormatDlg*>(&shown);
        ASSERT_NE(dialog, nullptr);
        imports.push_back(dialog->m_bImport);
        dialog->SetDlgItemText(IDC_TXT_FILE_EXT, "CSV");
        dlgtest::Click(*dialog, IDOK);
    };
    OnPage<CPageDataImport>(2, [&](CPageDataImport& page) { dlgtest::Click(page, IDC_DATA_TEXT_FORMAT); }, nested);
    EXPECT_EQ(g_Options.TxtImport.strFileExt, "CSV");
    // Checked before the export page is opened, because that page's run changes the extension as
    // well.
    EXPECT_EQ(g_Options.TxtExport.strFileExt, "TXT");
    OnPage<CPageDataExport>(3, [&](CPageDataExport& page) { dlgtest::Click(page, IDC_DATA_TEXT_FORMAT); }, nested);
    EXPECT_EQ(imports, (std::vector<bool>{true, false}));
    EXPECT_EQ(GetTxtExportFormat().strFileExt, "CSV");
    // The fixture's destructor resets the import options but not these, so the changed export
    // layout is put back here.
    g_Options.TxtExport = {};
}

}  // namespace
