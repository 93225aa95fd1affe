// The stored-record viewer over a store of a temporary installation: the kinds chosen in the
// combo box, the list's cells, the edit dialogs it opens and the clipboard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <cfloat>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/SplitData.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/dialogs/SplitEditDlg.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "BaseObject/TradeHours.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "datamanager/ExtDataDefine.h"
#include "datamanager/ExtDataManage.h"
#include "datamanager/ExtDayRecord.h"
#include "foundation/tests/FixedClock.h"
#include "foundation/tests/TestFolder.h"
#include "history/EstDayFile.h"
#include "history/HisBarStore.h"
#include "history/HisMarketFiles.h"
#include "history/TickStore.h"
#include "history/TickWriter.h"
#include "app/GlobalSettings.h"
#include "chartview/dialogs/VirtualKLineDlg.h"
#include "datamanager/dialogs/DataViewerDlg.h"
#include "foundation/ProgramObject.h"
#include "history/StkTickData.h"
#include "platform/ui/ClipboardApi.h"
#include "platform/ui/Dialog.h"
#include "res/ChartViewDialogRes.h"
#include "res/DataViewDialogRes.h"

namespace {

// A store with one stock and one index, and a modeless viewer over it. The bars are served from
// m_link, so a test fills them in before it opens the window.
class DataViewerTest : public ::testing::Test {
protected:
    DataViewerTest() : m_store(m_install)
    {
        CStkMarket& tw = m_store.Market("TW");
        m_store->AddStk(&tw, "2330", "台積電", {});
        m_store->AddStk(&tw, "1000", "加權指數", {});
        Stk("TW1000")->AddFlags(STK_FLAG_INDEX);
    }
    ~DataViewerTest() override
    {
        // The hook set by WatchDialogs refers to this object and must not outlive it.
        CDialog::SetModalHook({});
        m_viewer.DestroyModeless();
    }

    StkHandle Stk(const char* label) { return m_store->FindStkById(label); }
    // Appends daily bars from 1 January 1990 in steps of 86400 seconds, so bar 1 is 2 January. The
    // rise and fall counts are filled in for a plain stock as well, which lets a test show that
    // the viewer leaves them out.
    void StoreDays(const char* label, int count)
    {
        std::vector<tagHISDATA>& bars = m_link.storedBars[{label, PERIOD_DAY}];
        for (int i = 0; i < count; ++i) {
            tagHISDATA bar{};
            bar.time = MakeTime(19900101, 0) + i * 86400;
            bar.fOpen = bar.fHigh = bar.fLow = bar.fClose = 10;
            bar.fVolume = 1000;
            bar.counts.index.wAdvance = 300;
            bar.counts.index.wDecline = 200;
            bars.push_back(bar);
        }
    }
    // The document and the preset are given before the window is created, since it fills itself
    // from them. The preset time falls on 13 June 2013, the day the recall kind asks for. A failed
    // assertion ends this helper but not the test that called it.
    void Open(StkHandle stk, int kind)
    {
        m_viewer.SetDocument(&m_doc);
        m_viewer.Preset(std::move(stk), kind, MakeTime(20130613, 120000));
        ASSERT_TRUE(m_viewer.CreateModeless(FALSE));
    }
    // Selects by position, which equals the kind, and then calls the handler directly as the combo
    // box's notification would.
    void Choose(int kind)
    {
        m_viewer.KindBox().SetCurSel(kind);
        m_viewer.OnKindChanged();
    }
    int Rows() { return m_viewer.List().GetItemCount(); }
    // Reads the control's own style bit. IsWindowVisible would also depend on the viewer, which is
    // created hidden here.
    bool Shown(int id) { return (m_viewer.GetDlgItem(id)->GetStyle() & WS_VISIBLE) != 0; }
    // Asks the table behind the list. A row that does not exist gives an empty text.
    std::string Cell(int row, int col) { return m_viewer.Table().CellText(row, col); }
    // Records the dialogs the viewer opens, each closed at once.
    std::vector<std::string> WatchDialogs(const std::function<void(CDialog&)>& look = {})
    {
        m_opened.clear();
        // The hook stays set after the return, so dialogs opened later in the test are found in
        // m_opened. The look function is captured by value because the hook outlives this call.
        CDialog::SetModalHook([this, look](CDialog& shown) {
            m_opened.push_back(shown.GetWindowText());
            // Runs before the dialog is ended, while its controls can still be read.
            if (look) look(shown);
            shown.EndDialog(IDCANCEL);
        });
        return m_opened;
    }

    CInstalledObject<CGlobalSettings> m_settings;
    CTempInstall m_install;
    CTestStore m_store;
    CTestHisLink m_link;
    CStkDoc m_doc;
    CDataViewerDlg m_viewer;
    std::vector<std::string> m_opened;
};

// Each kind is chosen with no security set: no rows, and a title with an empty place where the
// name would stand.
TEST_F(DataViewerTest, WithoutSecurityNoKindHasRows)
{
    Open(nullptr, kViewDay);
    EXPECT_EQ(m_viewer.GetWindowText(), "數據瀏覽器 -  [日線數據]");
    for (int kind = 0; kind < kViewKindCount; ++kind) {
        if (kind == kViewStatData) continue;  // the statistics belong to no security
        Choose(kind);
        EXPECT_EQ(Rows(), 0) << kind;
        EXPECT_EQ(m_viewer.GetWindowText(), std::string("數據瀏覽器 -  [") + CDataViewerTable::KindName(kind) + "]");
    }
}

// Choosing a kind rebuilds the columns and switches the controls with them. The date box belongs
// to the recalled ticks, and the edit button works for day bars and ex-rights.
TEST_F(DataViewerTest, ColumnsOfEveryKind)
{
    Open(Stk("TW2330"), kViewDay);
    const std::vector<std::pair<int, int>> columns = {{kViewDay, 9},   {kViewMin5, 9},   {kViewMin1, 9},
                                                      {kViewTicks, 15}, {kViewRecallTicks, 15}, {kViewSplits, 5}};
    for (const auto& [kind, count] : columns) {
        Choose(kind);
        EXPECT_EQ(m_viewer.List().GetHeaderCtrl()->GetItemCount(), count) << kind;
        const bool dated = kind == kViewRecallTicks;
        EXPECT_EQ(Shown(IDC_DVW_DATE), dated) << kind;
        const bool editable = kind == kViewDay || kind == kViewSplits;
        EXPECT_EQ(m_viewer.GetDlgItem(IDC_DVW_EDIT)->IsWindowEnabled() != FALSE, editable) << kind;
    }
    // The statistics belong to no security, so the button that chooses one is hidden.
    Choose(kViewStatData);
    EXPECT_FALSE(Shown(IDC_DVW_CHOOSE_STK));
}

// No tick file exists for the preset day, so choosing the recall kind must not switch the
// program's shared data into recall.
TEST_F(DataViewerTest, UnrecordedDayShowsNoTicksAndStaysLive)
{
    Open(Stk("TW2330"), kViewDay);
    Choose(kViewRecallTicks);
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(GetStkData()->IsHistoryRecall());
}

// Recall is a state of the shared stock data, not of the window, so the viewer has to give it back
// both when another kind is chosen and when it is closed.
TEST_F(DataViewerTest, RecordedDayHoldsRecallUntilTheKindChangesOrTheWindowCloses)
{
    // A file of one byte is enough here, because the test looks at the recall state and not at
    // ticks.
    WriteBytes(m_install.MarketFile("TW", "20130613.qrt"), "q");
    Open(Stk("TW2330"), kViewDay);
    Choose(kViewRecallTicks);
    EXPECT_TRUE(GetStkData()->IsHistoryRecall());
    EXPECT_EQ(GetStkData()->GetRecallState().Get().nRecallDay, 20130613);
    Choose(kViewDay);
    EXPECT_FALSE(GetStkData()->IsHistoryRecall());
    Choose(kViewRecallTicks);
    ASSERT_TRUE(GetStkData()->IsHistoryRecall());
    m_viewer.DestroyModeless();
    EXPECT_FALSE(GetStkData()->IsHistoryRecall());
}

// Both securities have the same counts stored, so the empty cells of the stock come from its
// missing index flag and not from missing data.
TEST_F(DataViewerTest, RisingAndFallingCountsOnlyForAnIndex)
{
    StoreDays("TW2330", 2);
    StoreDays("TW1000", 2);
    Open(Stk("TW2330"), kViewDay);
    ASSERT_EQ(Rows(), 2);
    EXPECT_EQ(Cell(0, 0), "1990/01/01");
    EXPECT_EQ(Cell(0, 4), "10.00");
    EXPECT_EQ(Cell(0, 5), "1000");
    EXPECT_EQ(Cell(0, 7), "");
    EXPECT_EQ(Cell(0, 8), "");
    m_viewer.DestroyModeless();
    Open(Stk("TW1000"), kViewDay);
    EXPECT_EQ(Cell(0, 7), "300");
    EXPECT_EQ(Cell(0, 8), "200");
}

// Uses the table without a window. The same single tick is given twice, and between the two only
// the security's flag changes.
TEST_F(DataViewerTest, TicksShowTheirBookOnlyWhenTheyHaveOne)
{
    const StkHandle stk = Stk("TW2330");
    CStkTickData ticks(4);
    tagTICKDATA tick{};
    tick.time = MakeTime(20130613, 90100);
    tick.fPrice = 10;
    tick.fVolume = 5;
    tick.fBidPrice[0] = 9.9f;
    tick.fBidVolume[0] = 7;
    ticks[0] = tick;
    // The buffer has room for four ticks; the count makes one of them valid, which is the one row
    // expected.
    ticks.SetCount(1);
    CDataViewerTable table;
    table.SetStk(stk);
    table.SetKind(kViewTicks);
    table.SetTicks(ticks, false);
    ASSERT_EQ(table.GetRowCount(), 1);
    EXPECT_EQ(table.CellText(0, 1), "10.00");
    EXPECT_EQ(table.CellText(0, 3), "9.90");
    EXPECT_EQ(table.CellText(0, 4), "7");
    stk->AddFlags(STK_FLAG_NO_VOLUME);  // such ticks carry no book
    table.SetTicks(ticks, false);
    ASSERT_EQ(table.GetRowCount(), 1);
    for (int col = 3; col < 15; ++col) EXPECT_EQ(table.CellText(0, col), "") << col;
}

// Zero and the smallest positive or negative float all stand for a missing term and give an empty
// cell. The real value 1.5 is shown with three decimals.
TEST_F(DataViewerTest, MissingExRightsTermsAreEmptyCells)
{
    const StkHandle stk = Stk("TW2330");
    stk->SetSplits({tagSPLITDATA{MakeTime(20130613, 0), FLT_MIN, 0, -FLT_MIN, 1.5f}});
    Open(stk, kViewSplits);
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Cell(0, 0), "2013/06/13");
    EXPECT_EQ(Cell(0, 1), "");
    EXPECT_EQ(Cell(0, 2), "");
    EXPECT_EQ(Cell(0, 3), "");
    EXPECT_EQ(Cell(0, 4), "1.500");
}

// No bars are stored and no row is selected, so the edit opens the bar dialog with a new bar
// instead of doing nothing.
TEST_F(DataViewerTest, DoubleClickWithoutRowEditsANewBarOfToday)
{
    Open(Stk("TW2330"), kViewDay);
    std::string open;
    WatchDialogs([&](CDialog& shown) {
        ASSERT_NE(dynamic_cast<CVirtualKLineDlg*>(&shown), nullptr);
        shown.GetDlgItemText(IDC_KLINE_OPEN, open);
    });
    m_viewer.OnEditRecord();
    EXPECT_EQ(m_opened.size(), 1u);
    // Compared as a number, so the format of the text does not matter.
    EXPECT_EQ(std::stof(open), 10.0f);
}

// The list was filled from two records and then the security is left with one, so row 1 is still
// shown but has no record behind it. Editing it must open nothing, while row 0 still opens its
// dialog.
TEST_F(DataViewerTest, ExRightsRowBeyondTheRecordsOpensNothing)
{
    const StkHandle stk = Stk("TW2330");
    stk->SetSplits({tagSPLITDATA{MakeTime(20130613, 0), 0.1f, 0, 0, 1}, tagSPLITDATA{MakeTime(20120613, 0), 0.1f, 0, 0, 1}});
    Open(stk, kViewSplits);
    ASSERT_EQ(Rows(), 2);
    stk->SetSplits({tagSPLITDATA{MakeTime(20130613, 0), 0.1f, 0, 0, 1}});
    m_viewer.List().SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    WatchDialogs();
    m_viewer.OnEditRecord();
    EXPECT_TRUE(m_opened.empty());
    // The selection is taken off row 1 first; otherwise two rows would be selected and the edit
    // might still go to the stale one.
    m_viewer.List().SetItemState(1, 0, LVIS_SELECTED);
    m_viewer.List().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    m_viewer.OnEditRecord();
    ASSERT_EQ(m_opened.size(), 1u);
}

// With an empty list the clipboard keeps its old text. With 10000 bars the text has 10001 line
// ends, one for each row and one for the header.
TEST_F(DataViewerTest, CopyPutsEveryRowOrNothing)
{
    Open(Stk("TW2330"), kViewDay);
    SetClipboardText("kept");
    m_viewer.OnCopy();
    EXPECT_EQ(GetClipboardText(), "kept");
    m_viewer.DestroyModeless();
    StoreDays("TW2330", 10000);
    // The window is opened again after the bars were stored, so that it reads them.
    Open(Stk("TW2330"), kViewDay);
    ASSERT_EQ(Rows(), 10000);
    m_viewer.OnCopy();
    const std::string text = GetClipboardText();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 10001);
    EXPECT_NE(text.find(Cell(9999, 0) + "\t10.00\t"), std::string::npos);  // the last day
}

// Every kind through the combo box, each over records of its own: bars of three periods, the
// tick store's ticks of today, extended day records, a horizontal series and ex-rights.
class DataViewerKindsTest : public DataViewerTest {
protected:
    static constexpr int kToday = 20130613;
    static constexpr int kExtBlockFile = 3;

    // Sets the session hours first, then opens the tick store and the history files that belong to
    // the market. The data folder must exist before a file in it is opened.
    DataViewerKindsTest()
    {
        CStkMarket& tw = m_store.Market("TW");
        tagTRADE_TIME& hours = *tw.GetTradeTime();
        hours = tagTRADE_TIME{};
        hours.nTimeZone = 8;
        hours.nSegments = 1;
        hours.wHhmm[0][0] = 900;
        hours.wHhmm[0][1] = 1330;
        CalcTradeTimes(hours, MakeTime(kToday, 0), FALSE, 0);
        m_ticks = std::make_shared<CTickStore>(tw, m_writer);
        tw.SetTickStore(m_ticks);
        m_ticks->Open();
        std::filesystem::create_directories(m_install.DataFolder() + "TW");
        m_files = std::make_shared<CHisMarketFiles>(tw, m_install.DataFolder() + "TW");
        tw.SetHisFiles(m_files);
        m_files->Files().Open(kExtBlockFile);
        // An EXPECT because the ASSERT macros return from the function, which a constructor does
        // not allow.
        EXPECT_TRUE(GetEstDayFile().Open(m_install.DataFolder()));
    }
    // The writer is stopped before the tick store is taken from the market. The extended data set
    // and the day file are shared by the whole process, so the added item, the count and the open
    // file are undone here.
    ~DataViewerKindsTest() override
    {
        m_writer.Stop();
        CStkMarket& tw = m_store.Market("TW");
        tw.SetTickStore(nullptr);
        tw.SetHisFiles(nullptr);
        CExtDataManage& set = GetExtDataManage();
        // The set owns the item, so it is removed through the set and not deleted directly.
        if (m_pStatItem) set.Delete(m_pStatItem);
        set.m_nStatCount = 0;
        GetEstDayFile().Close();
    }
    void StoreBar(int kind, int date, int hhmmss)
    {
        tagHISDATA bar{};
        bar.time = MakeTime(date, hhmmss);
        bar.fOpen = bar.fHigh = bar.fLow = bar.fClose = 20;
        bar.fVolume = 100;
        m_link.storedBars[{"TW2330", kind}].push_back(bar);
    }
    void StoreTick(const StkHandle& stk)
    {
        stg::struTICK tick{};
        tick.key = static_cast<LONGLONG>(CTickStore::TimeToKey(MakeTime(kToday, 90100), GetTimeZoneHours()));
        // With format 2 the price is held in hundredths: 1000 is shown as 10.00.
        tick.format = 2;
        tick.price = 1000;
        tick.volume = 5;
        tick.amount = 5000;
        stk->GetReport().fVolume = 5;
        ASSERT_TRUE(m_ticks->AppendTick(stk, tick));
    }
    void StoreExtRecord(CStk& stk)
    {
        tagEXTDAY_RECORD record;
        // All bits set make a float a NaN, which marks the slots that hold no value. Only slot 0
        // gets a number, so the cell next to it must be empty.
        std::memset(&record, 0xFF, sizeof record);
        record.time = CExtDataManage::DayTime(MakeTime(kToday, 0));
        record.value[0] = 1.25f;
        ASSERT_GT(SaveHisData(stk, &record, 1, kExtDayKind, HIS_SAVE_REPLACE, sizeof record, 0, 0, 0), 0);
    }
    void StoreStatSeries()
    {
        CExtDataManage& set = GetExtDataManage();
        m_pStatItem = new CExtDataDefine;
        m_pStatItem->m_nKind = CExtDataDefine::kHorizontal;
        m_pStatItem->m_strName = "均漲";
        // The same slot number is used for writing the series below, which is how the definition
        // and its data find each other.
        m_pStatItem->m_nSlot = 0;
        set.Add(m_pStatItem);
        set.m_nStatCount = 1;
        CHisDataBuf series(sizeof(tagESTDATA), 0);
        const tagESTDATA record{CExtDataManage::DayTime(MakeTime(kToday, 0)), 2.5f};
        series.InsertAt(0, &record, 1);
        ASSERT_TRUE(GetEstDayFile().Write(&series, 0));
    }

    // Keeps the current time at 10:00 on the test day, inside the session and after the tick of
    // 09:01, so the results do not depend on the day the test runs.
    CFixedClock m_clock{MakeTime(kToday, 100000)};
    CTickWriter m_writer;
    std::shared_ptr<CTickStore> m_ticks;
    std::shared_ptr<CHisMarketFiles> m_files;
    CExtDataDefine* m_pStatItem = nullptr;  // the set's, while the test runs
};

// Stores one record of each kind that has a store of its own and then walks through the kinds in a
// single window, so a column or row left over from the kind before would be noticed.
TEST_F(DataViewerKindsTest, EveryKindShowsItsRecords)
{
    const StkHandle stk = Stk("TW2330");
    StoreBar(PERIOD_DAY, 20130612, 0);
    StoreBar(PERIOD_MIN5, 20130612, 90500);
    StoreBar(PERIOD_MIN1, 20130612, 90100);
    StoreTick(stk);
    StoreExtRecord(*stk);
    StoreStatSeries();
    stk->SetSplits({tagSPLITDATA{MakeTime(20120613, 0), 0, 0, 0, 1}});
    struct Case {
        int kind;
        int rows;  // -1: at least one
        int col;
        const char* text;
    };
    const Case cases[] = {
        {kViewDay, 1, 0, "2013/06/12"},
        {kViewMin5, -1, 0, "06/12 09:05"},
        {kViewMin1, -1, 0, "06/12 09:01"},
        {kViewTicks, 1, 1, "10.00"},
        {kViewRecallTicks, 0, 0, ""},  // the day was not recorded
        {kViewExtData, 1, 1, "1.250"},
        {kViewStatData, 1, 1, "2.500"},
        {kViewSplits, 1, 4, "1.000"},
    };
    Open(stk, kViewDay);
    for (const Case& c : cases) {
        SCOPED_TRACE(CDataViewerTable::KindName(c.kind));
        Choose(c.kind);
        if (c.rows < 0) {
            EXPECT_GT(Rows(), 0);
        } else {
            EXPECT_EQ(Rows(), c.rows);
        }
        // The recalled ticks have no row 0, and the empty text expected for them relies on the
        // table's answer for a missing row.
        EXPECT_EQ(Cell(0, c.col), c.text);
        EXPECT_EQ(m_viewer.GetWindowText(), std::string("數據瀏覽器 - 台積電 [") + CDataViewerTable::KindName(c.kind) + "]");
    }
    Choose(kViewExtData);
    EXPECT_EQ(Cell(0, 2), "");  // a slot never written
    // One column for the day and one for each fixed slot, whether or not the slot has a value.
    EXPECT_EQ(m_viewer.List().GetHeaderCtrl()->GetItemCount(), 1 + CExtDataManage::kFixedCount);
    Choose(kViewStatData);
    // The day column and the one series that was defined.
    EXPECT_EQ(m_viewer.List().GetHeaderCtrl()->GetItemCount(), 2);
}

}  // namespace
