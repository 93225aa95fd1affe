// The fired-alert list: its columns in both modes, cells that follow the price without being
// stored, the rows on screen and the copy text.
#include "alerts/ui/AlertRecordListCtrl.h"

#include "AlertWindowTest.h"
#include "alerts/AlertRecord.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/WndStyles.h"
#include "res/AlertRes.h"

namespace {

constexpr UINT kListId = 4000;

// The list is handed plain pointers to records that m_records owns. The destructor destroys the
// list's window, then its host, before the members are freed.
class AlertRecordListCtrlTest : public AlertWindowTest {
protected:
    // A list of the width in a window of the manager's template, so that its notifications
    // come back to it.
    CAlertRecordListCtrl& MakeList(bool analysis, int width = 418, int height = 200)
    {
        // A test may call this once per case, so the earlier windows are destroyed first, the
        // child before its host, and only then is the control object replaced.
        if (m_list && ::IsWindow(m_list->GetSafeHwnd())) m_list->DestroyWindow();
        if (::IsWindow(m_host.GetSafeHwnd())) m_host.DestroyWindow();
        EXPECT_TRUE(m_host.Create(IDD_ALERT_MANAGE, nullptr));
        m_list = std::make_unique<CAlertRecordListCtrl>();
        // The mode is set before SetupColumns, because it decides the number of columns and their
        // widths. The columns in turn need the created window, whose width they share out.
        m_list->SetAnalysisMode(analysis);
        EXPECT_TRUE(m_list->Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, width, height), &m_host, kListId));
        m_list->SetupColumns();
        return *m_list;
    }
    ~AlertRecordListCtrlTest() override
    {
        if (m_list && ::IsWindow(m_list->GetSafeHwnd())) m_list->DestroyWindow();
        if (::IsWindow(m_host.GetSafeHwnd())) m_host.DestroyWindow();
    }
    // Each record has its own allocation, so the pointers given to the list stay valid when the
    // vector grows.
    CAlertRecord& Record(const StkHandle& stk, float price)
    {
        m_records.push_back(std::make_unique<CAlertRecord>());
        CAlertRecord& record = *m_records.back();
        record.m_strConditionName = "突破";
        record.m_spStk = stk;
        record.m_tTime = At(2026, 3, 2, 9, 5, 7);
        record.m_fPrice = price;
        return record;
    }

    CDialog m_host;
    std::unique_ptr<CAlertRecordListCtrl> m_list;
    std::vector<std::unique_ptr<CAlertRecord>> m_records;
};

TEST_F(AlertRecordListCtrlTest, ColumnsShareTheWidthByMode)
{
    // The normal widths add up to 400 of the 418 pixels: a, a, 1.2a and 0.8a with a = 100. The
    // analysis widths add up to 396: four of 66 and three of 44, which is two thirds of 66.
    struct tagCASE {
        bool analysis;
        std::vector<int> widths;
    };
    // 418 wide: a = 100 in normal mode, 66 in analysis mode.
    const tagCASE cases[] = {
        {false, {100, 100, 120, 80}},
        {true, {66, 66, 66, 66, 44, 44, 44}},
    };
    for (const tagCASE& c : cases) {
        CAlertRecordListCtrl& list = MakeList(c.analysis);
        CRect client;
        list.GetClientRect(&client);
        // The expected widths hold for a client area of 418, so the test stops here if a border or
        // scroll bar has taken some of it.
        ASSERT_EQ(client.Width(), 418);
        std::vector<int> widths;
        // A column that does not exist reports width 0, which ends the loop without knowing the
        // count beforehand.
        for (int column = 0; list.GetColumnWidth(column) > 0; ++column) widths.push_back(list.GetColumnWidth(column));
        EXPECT_EQ(widths, c.widths) << c.analysis;
        EXPECT_EQ(list.GetExtendedStyle() & (LVS_EX_DOUBLEBUFFER | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES),
                  LVS_EX_DOUBLEBUFFER | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    }
}

TEST_F(AlertRecordListCtrlTest, CellsFollowThePriceAtEachDrawing)
{
    const StkHandle stk = AddStk("2330", 12.5f);
    CAlertRecordListCtrl& list = MakeList(false);
    list.AddRecord(&Record(stk, 12.5f));
    EXPECT_EQ(list.GetItemText(0, 0), "2330 名2330");
    EXPECT_EQ(list.GetItemText(0, 1), "突破");
    EXPECT_EQ(list.GetItemText(0, 3), "12.50/+0.00%");
    // The list is not told of the quote, yet the next read shows it: from 12.50 to 12.75 is 0.25 /
    // 12.50 = 2.00%. A text stored when the row was added would still show 12.50.
    Quote(stk, 12.75f);
    EXPECT_EQ(list.GetItemText(0, 3), "12.75/+2.00%");
    EXPECT_EQ(list.GetRecord(0), m_records[0].get());
    EXPECT_EQ(list.GetRecord(1), nullptr);
}

TEST_F(AlertRecordListCtrlTest, TheRowsOnScreenGiveTheirSecuritiesAndNoRowBeyondTheList)
{
    struct tagCASE {
        int rows;
        bool scrollToEnd;
    };
    for (const tagCASE c : {tagCASE{0, false}, tagCASE{3, false}, tagCASE{60, false}, tagCASE{60, true}}) {
        CAlertRecordListCtrl& list = MakeList(false);
        // MakeList has already replaced the list that pointed at these records, so they can be
        // freed now.
        m_records.clear();
        StkArray stocks;
        for (int i = 0; i < c.rows; ++i) {
            stocks.push_back(AddStk("S" + std::to_string(c.rows) + "_" + std::to_string(i)));
            list.AddRecord(&Record(stocks.back(), 10));
        }
        // This record takes row c.rows, one past the last security, so the case of 0 rows still
        // has one item and must give an empty set.
        list.AddRecord(&Record(nullptr, 10));  // a record without its security gives none
        if (c.scrollToEnd) list.EnsureVisible(list.GetItemCount() - 1, FALSE);
        std::set<StkHandle> visible;
        list.UpdateVisibleRows(visible);
        const int top = list.GetTopIndex();
        // GetCountPerPage counts fully visible rows, so top plus that count is the row after them,
        // which may be cut off at the edge and still counts. The minimum keeps it inside a short
        // list: with 4 items the last row is 3.
        const int last = std::min(top + list.GetCountPerPage(), list.GetItemCount() - 1);
        std::set<StkHandle> expected;
        for (int row = top; row <= last && row < c.rows; ++row) expected.insert(stocks[static_cast<size_t>(row)]);
        EXPECT_EQ(visible, expected) << c.rows << " " << c.scrollToEnd;
        // Without a real scroll this case would merely repeat the one before it.
        if (c.scrollToEnd) {
            EXPECT_GT(top, 0);
        }
    }
}

TEST_F(AlertRecordListCtrlTest, TheTextIsTitleHeaderAndOneLinePerRow)
{
    const StkHandle stk = AddStk("2330", 12.5f);
    CAlertRecordListCtrl& list = MakeList(false);
    // The same price gives a gain and a loss: 12.50 - 12 = 0.500, or 4.17% of 12, and 12.50 - 13 =
    // -0.500, or -3.85% of 13. The text has seven fields although this mode shows four columns,
    // and its last line ends with a line break too.
    list.AddRecord(&Record(stk, 12));
    list.AddRecord(&Record(stk, 13));
    std::string text;
    list.GetText(text);
    EXPECT_EQ(text,
              "預警記錄\r\n"
              "品種代碼\t品種名稱\t預警條件\t預警時間\t預警價格\t現價\t盈虧\r\n"
              "2330\t名2330\t突破\t03/02 09:05:07\t12.00\t12.50\t0.500(+4.17%)\r\n"
              "2330\t名2330\t突破\t03/02 09:05:07\t13.00\t12.50\t-0.500(-3.85%)\r\n");
}

}  // namespace
