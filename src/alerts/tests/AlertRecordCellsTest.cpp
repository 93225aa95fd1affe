// The cells of a fired alert's row against live prices.
#include "alerts/AlertRecord.h"
#include "alerts/AlertRecordCells.h"
#include "alerts/tests/AlertTestSupport.h"

namespace {

// Records are filled by hand, with no condition or check pass behind them, so the cell functions
// see just the values given here.
class AlertRecordCellsTest : public AlertTest {
protected:
    CAlertRecord Record(const StkHandle& stk, float price, int signals = 0)
    {
        CAlertRecord record;
        record.m_strConditionName = "突破";
        record.m_spStk = stk;
        record.m_tTime = At(2026, 3, 2, 9, 5, 7);
        record.m_fPrice = price;
        record.m_nSignals = signals;
        return record;
    }
};

TEST_F(AlertRecordCellsTest, EveryColumnInBothModes)
{
    const StkHandle stk = AddStk("2330", 12.5f);
    stk->SetOwnDecimals(2);
    // The price has one digit more than the security's two decimals, so 12.348 must show as 12.35.
    // The signals appear in column 1, closing before opening.
    CAlertRecord record = Record(stk, 12.348f, 0x4 | 0x2);
    record.m_nResultBits = 0x1 | 0x4;  // 5 and 20 days, no 10-day result
    record.m_fResults[0] = 1.5f;
    // The bit for this slot is not set, so the 9 must not appear: the bits decide whether column 5
    // is filled, not the value.
    record.m_fResults[1] = 9.f;
    record.m_fResults[2] = -2.25f;
    struct Case {
        int column;
        bool analysis;
        const char* text;
    };
    // Column 3 is the current price and its change since the alert: 12.5 / 12.348 - 1 gives
    // +1.23%. Column 4 has a result only in analysis mode.
    const Case cases[] = {
        {0, false, "2330 名2330"},
        {0, true, "名2330"},
        {1, false, "突破( 賣平 買開 )"},
        {2, false, "03/02 09:05:07  12.35"},
        {2, true, "03/02  12.35"},
        {3, false, "12.50/+1.23%"},
        {4, true, "1.50%"},
        {5, true, ""},
        {6, true, "-2.25%"},
        {4, false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AlertRecordCellText(record, c.column, c.analysis), c.text) << c.column << " " << c.analysis;
}

TEST_F(AlertRecordCellsTest, WithoutOrderSignalsTheConditionNameStandsAlone)
{
    const CAlertRecord record = Record(AddStk("2330"), 10);
    EXPECT_EQ(AlertRecordCellText(record, 1, false), "突破");
}

TEST_F(AlertRecordCellsTest, ThreeDecimalsShowInBothPrices)
{
    const StkHandle stk = AddStk("006208", 45.125f);
    stk->SetOwnDecimals(3);
    // 45.125 against 45.005 is a rise of 0.12, or 0.27%.
    const CAlertRecord record = Record(stk, 45.005f);
    EXPECT_EQ(AlertRecordCellText(record, 2, false), "03/02 09:05:07  45.005");
    EXPECT_EQ(AlertRecordCellText(record, 3, false), "45.125/+0.27%");
}

TEST_F(AlertRecordCellsTest, TheColourFollowsTheCurrentPriceAgainstTheAlertPrice)
{
    // The quote stays at 20 while the alert price moves: 19.5 means a rise and red, 20.5 a fall
    // and green, 20 black.
    const StkHandle stk = AddStk("2330", 20);
    stk->SetOwnDecimals(2);
    struct Case {
        float alertPrice;
        COLORREF colour;
    };
    for (const Case c : {Case{19.5f, RGB(255, 0, 0)}, Case{20.5f, RGB(0, 128, 0)}, Case{20, RGB(0, 0, 0)}})
        EXPECT_EQ(AlertRecordTextColour(Record(stk, c.alertPrice)), c.colour) << c.alertPrice;
    // No change still gets a plus sign.
    EXPECT_EQ(AlertRecordCellText(Record(stk, 20), 3, false), "20.00/+0.00%");
}

}  // namespace
