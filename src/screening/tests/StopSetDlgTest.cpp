// The stop-rule dialog of a trading system: percentages shown and stored, and the ranges.
#include "screening/StopSetDlg.h"

#include <gtest/gtest.h>

#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "formulas/StopSet.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "res/FormulaDialogRes.h"

namespace {

size_t Messages()
{
    size_t n = 0;
    for (const auto& call : GetRecordingUiSink().Calls())
        n += call.kind == CRecordingUiSink::Kind::MessageBox ? 1 : 0;
    return n;
}

}  // namespace

TEST(StopSetDlg, FractionsAreShownAsPercentagesAndStoredAsFractions)
{
    CStopSet stops;
    stops.m_fTakeProfit = 0.1f;
    stops.m_nRetreatBars = 4;
    CStopSetDlg dialog;
    dialog.SetStopSet(&stops);
    GetRecordingUiSink().Clear();
    EXPECT_EQ(dlgtest::RunModal(dialog,
                                [](CDialog& d) {
                                    EXPECT_EQ(dlgtest::Text(d, IDC_STOP_TAKE_PROFIT_PCT), "10");
                                    EXPECT_EQ(dlgtest::Text(d, IDC_STOP_RETREAT_BARS), "4");
                                    d.CheckDlgButton(IDC_STOP_LOSS, 1);
                                    d.SetDlgItemText(IDC_STOP_LOSS_PCT, "12.5");
                                    d.SetDlgItemText(IDC_STOP_SIDEWAYS_BARS, "30");
                                    d.SendMessage(WM_COMMAND, IDOK);
                                }),
              IDOK);
    EXPECT_EQ(stops.m_bStopLoss, 1);
    EXPECT_FLOAT_EQ(stops.m_fStopLoss, 0.125f);
    EXPECT_EQ(stops.m_nSidewaysBars, 30);
    EXPECT_FLOAT_EQ(stops.m_fTakeProfit, 0.1f);
}

TEST(StopSetDlg, ValuesOutsideTheirRangesAreRefused)
{
    struct {
        int id;
        const char* value;
        bool accepted;
    } const cases[] = {
        {IDC_STOP_TAKE_PROFIT_PCT, "1000", true}, {IDC_STOP_TAKE_PROFIT_PCT, "1001", false},
        {IDC_STOP_TAKE_PROFIT_PCT, "-1", false},  {IDC_STOP_LOSS_PCT, "80", true},
        {IDC_STOP_LOSS_PCT, "81", false},         {IDC_STOP_RETREAT_BARS, "1", true},
        {IDC_STOP_RETREAT_BARS, "0", false},      {IDC_STOP_RETREAT_BARS, "101", false},
        {IDC_STOP_RETREAT_PCT, "80.5", false},    {IDC_STOP_SIDEWAYS_BARS, "100", true},
        {IDC_STOP_SIDEWAYS_BARS, "101", false},   {IDC_STOP_SIDEWAYS_PCT, "20", true},
        {IDC_STOP_SIDEWAYS_PCT, "21", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.value);
        CStopSet stops;
        CStopSetDlg dialog;
        dialog.SetStopSet(&stops);
        GetRecordingUiSink().Clear();
        const INT_PTR result = dlgtest::RunModal(dialog, [&](CDialog& d) {
            d.SetDlgItemText(c.id, c.value);
            d.SendMessage(WM_COMMAND, IDOK);
        });
        EXPECT_EQ(result, c.accepted ? IDOK : IDCANCEL);
        EXPECT_EQ(Messages(), c.accepted ? 0u : 1u);
    }
}
