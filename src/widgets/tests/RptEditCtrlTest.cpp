/*
 * Puts a report of four value ranges into a read-only rich edit control and checks what the text
 * in front of each value does. SetUp writes the text, notes each value's character range in the
 * control and hands over two statistic tables. The tests then ask for tip texts by character
 * position, rest the pointer on a character, or read back the colours. Positions count characters,
 * not UTF-8 bytes, so the ranges noted while building the text have to match the control's own
 * counting.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "WidgetTestSupport.h"
#include "platform/ui/InputApi.h"
#include "widgets/RptEditCtrl.h"

namespace {

constexpr auto kAll = std::to_array<tagREPORT_STAT>({
    {"淨利潤", "全部交易的盈虧總和(已扣除交易手續費)"},
    {"淨利潤率", "淨利潤/總投入"},
    {"總盈利", nullptr},
});
constexpr auto kSummary = std::to_array<tagREPORT_STAT>({
    {"總盈利", nullptr},
    {"年回報率", "按復利計算的年收益率"},  // not in the full table
});

// A report of a security line and three values, each behind a 16-character label.
class RptEditCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        owner.MoveWindow(100, 100, 600, 300);
        owner.ShowWindow(SW_SHOW);
        // The owner's window has to exist before this call, as the report is its child.
        ASSERT_TRUE(report.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY, CRect(0, 0, 600, 300), &owner, 1));
        std::string text = "    測試品種: ";
        Add(text, "2330 台積電");
        for (const char* value : {"  123.45", "   12.30%", "  777.00"}) {
            text += "\n       淨利潤等等:";  // the label in front of the value
            Add(text, value);
        }
        report.SetWindowText(text.c_str());
        report.SetStatTables(kSummary, kAll);
        // Mode 2 takes the statistics from the full table: range 1 belongs to kAll[0], range 3 to
        // kAll[2]. Range 0, the security, has no entry.
        report.m_nTipMode = 2;
        PumpUiEvents();
    }
    void TearDown() override { report.GetTip().HideTip(); }

    // Appends a value, noting its range in characters.
    void Add(std::string& text, const std::string& value)
    {
        // The range starts where the text ends so far, so the label must be added first. The first
        // label has 10 characters and "2330 台積電" has 8, which gives {10, 18}; the next value
        // follows 14 more characters and starts at 32.
        const LONG first = Length(text);
        text += value;
        report.m_ranges[report.m_nRangeCount++] = CHARRANGE{first, Length(text)};
    }
    static LONG Length(const std::string& utf8)
    {
        LONG n = 0;
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: "淨" has three bytes and
        // counts once.
        for (unsigned char c : utf8) n += (c & 0xC0) != 0x80 ? 1 : 0;
        return n;
    }
    // The pointer rests on character nChar: the tip shows or not.
    bool TipShownAt(LONG nChar)
    {
        const CPoint point = report.PosFromChar(UINT(nChar)) + CPoint(2, 4);
        CPoint screen = point;
        report.ClientToScreen(&screen);
        ::SetCursorPos(screen.x, screen.y);
        report.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
        // Sending the timer message stands in for the rest time, so no test has to wait. The tip's
        // window may not exist yet.
        if (report.GetTip().GetSafeHwnd()) report.GetTip().SendMessage(WM_TIMER, CMyTipWnd::kRestTimer);
        return CMyTipWnd::GetCurrentTip() == &report.GetTip();
    }

    wtest::CRecordingWnd owner{0};
    CRptEditCtrl report;
};

}  // namespace

TEST_F(RptEditCtrlTest, TheLabelInFrontOfAValueShowsItsStatistic)
{
    const LONG second = report.m_ranges[1].cpMin;
    const std::string netProfit = "淨利潤\r\n全部交易的盈虧總和(已扣除交易手續費)";
    EXPECT_EQ(report.GetTipText(second - 1), netProfit);
    EXPECT_EQ(report.GetTipText(second - 12), netProfit);
    EXPECT_EQ(report.GetTipText(second - 13), "");  // beyond the label
    EXPECT_EQ(report.GetTipText(second), "");       // on the value itself
    EXPECT_EQ(report.GetTipText(report.m_ranges[0].cpMin - 1), "");  // the securities line has none
    EXPECT_EQ(report.GetTipText(report.m_ranges[3].cpMin - 1), "總盈利\r\n總盈利");  // no explanation: the name

    report.m_nTipMode = 1;  // the summary's entries found in the full table by name
    // Range 1 is now kSummary[0], whose name is the third entry of the full table. Range 2 is
    // kSummary[1], which the full table lacks, so its text is empty.
    EXPECT_EQ(report.GetTipText(second - 1), "總盈利\r\n總盈利");
    EXPECT_EQ(report.GetTipText(report.m_ranges[2].cpMin - 1), "");
    report.m_nTipMode = 0;
    EXPECT_EQ(report.GetTipText(second - 1), "");
}

TEST_F(RptEditCtrlTest, RestingOnALabelShowsTheTipAndElsewhereNothing)
{
    EXPECT_TRUE(TipShownAt(report.m_ranges[1].cpMin - 3));
    EXPECT_FALSE(TipShownAt(report.m_ranges[0].cpMin - 3));
    EXPECT_FALSE(TipShownAt(report.m_ranges[1].cpMin + 1));
}

TEST_F(RptEditCtrlTest, ValuesTurnBlueAndTheSelectionStays)
{
    report.SetSel(2, 4);
    report.MarkRanges();
    LONG start = 0, end = 0;
    report.GetSel(start, end);
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 4);
    for (int i = 0; i < report.m_nRangeCount; ++i) {
        CHARFORMAT cf{sizeof(CHARFORMAT), 0, 0, 0, 0, 0, 0, 0, {}};
        // The format can only be read from a selection, so one character of each value is
        // selected. This is why the kept selection is checked before the loop.
        report.SetSel(report.m_ranges[i].cpMin, report.m_ranges[i].cpMin + 1);
        report.GetSelectionCharFormat(cf);
        EXPECT_EQ(cf.crTextColor, CRptEditCtrl::kValueColor) << i;
    }
    CHARFORMAT label{sizeof(CHARFORMAT), 0, 0, 0, 0, 0, 0, 0, {}};
    report.SetSel(report.m_ranges[1].cpMin - 2, report.m_ranges[1].cpMin - 1);
    report.GetSelectionCharFormat(label);
    EXPECT_NE(label.crTextColor, CRptEditCtrl::kValueColor);
}
