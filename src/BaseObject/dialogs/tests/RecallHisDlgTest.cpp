/*
 * Runs the recall day picker modally over a list of recorded days and checks the row it opens on,
 * the days it accepts and the index it leaves behind. A callback given to RunModal plays the user:
 * it selects a row by message and clicks OK while the dialog is open. The outcome is then read
 * from the dialog and from the CRecallDateList that test and dialog share.
 */
#include "BaseObject/dialogs/RecallHisDlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseObject/SessionTime.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "DialogTestSupport.h"
#include "analysis/stats/RecallDateList.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListBoxDefs.h"
#include "res/StkDocRes.h"

namespace {

using dlgtest::Click;
using dlgtest::RunModal;

constexpr int kToday = 20240320;

// A store with two recorded days; days the files cannot name are added to the list by hand.
class RecallHisDlgTest : public ::testing::Test {
protected:
    RecallHisDlgTest()
    {
        for (const char* name : {"20240311.qrt", "20240312.qrt"}) WriteBytes(m_install.MarketFile("TW", name), "q");
        GetRecordingUiSink().Clear();
    }

    std::vector<std::string> Rows(CDialog& picker)
    {
        // The list box exists only while the dialog is open, so this is called from inside the
        // modal callback and copies the texts out.
        auto* list = static_cast<CListBox*>(picker.GetDlgItem(IDC_RECALL_DAYS));
        std::vector<std::string> rows(static_cast<size_t>(list->GetCount()));
        for (int i = 0; i < list->GetCount(); ++i) list->GetText(i, rows[static_cast<size_t>(i)]);
        return rows;
    }

    CFixedClock m_clock{MakeTime(kToday, 100000)};
    CTempInstall m_install;
    CTestStore m_store{m_install};
    CRecallDateList m_dates;
};

TEST_F(RecallHisDlgTest, ListsTheRecordedDaysWithTheLatestChosen)
{
    CRecallHisDlg picker(m_dates);
    std::vector<std::string> rows;
    // Neither a row nor LB_ERR (-1), so a callback that never ran cannot pass for an answer of the
    // list box.
    int chosen = -2;
    EXPECT_EQ(RunModal(picker, [&](CDialog& d) {
                  rows = Rows(d);
                  chosen = static_cast<int>(d.SendDlgItemMessage(IDC_RECALL_DAYS, LB_GETCURSEL));
                  Click(d, IDOK);
              }),
              IDOK);
    // The list was handed over unscanned, so opening the picker is what filled it.
    EXPECT_TRUE(m_dates.IsScanned());
    EXPECT_EQ(rows, (std::vector<std::string>{"2024/03/11", "2024/03/12"}));
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(picker.GetDay(), 20240312);
    EXPECT_EQ(m_dates.GetCurIndex(), 1);
}

TEST_F(RecallHisDlgTest, RefusesWhatIsNoDateUpToTodayAndTakesToday)
{
    m_dates.Scan(*m_store);
    // The first four each break one rule: the day before 1970, a month 13, a 30 February and the
    // day after the fixed clock's date.
    const int days[] = {19691231, 20241301, 20240230, 20240321, kToday};  // rows 2..6 after the two recorded
    for (int day : days) m_dates.Add(day);
    const struct {
        int day;
        bool taken;
    } cases[] = {{19691231, false}, {20241301, false}, {20240230, false}, {20240321, false}, {kToday, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        int row = -1;
        // The row is looked up, so the selection does not depend on where Add put the day.
        ASSERT_TRUE(m_dates.Find(c.day, row));
        GetRecordingUiSink().Clear();
        CRecallHisDlg picker(m_dates);
        const INT_PTR result = RunModal(picker, [&](CDialog& d) {
            d.SendDlgItemMessage(IDC_RECALL_DAYS, LB_SETCURSEL, static_cast<WPARAM>(row));
            Click(d, IDOK);
        });
        // A refused day leaves the picker open, which the hook then cancels.
        EXPECT_EQ(result, c.taken ? IDOK : IDCANCEL);
        // A refused day is not kept: GetDay stays 0 even though OK was clicked.
        EXPECT_EQ(picker.GetDay(), c.taken ? c.day : 0);
        EXPECT_EQ(ShownMessages(), c.taken ? std::vector<std::string>{} : std::vector<std::string>{"請選擇正確日期"});
        if (c.taken) {
            EXPECT_EQ(m_dates.GetCurIndex(), row);
        }
    }
}

}  // namespace
