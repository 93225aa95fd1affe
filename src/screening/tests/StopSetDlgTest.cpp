// The stop-rule dialog of a trading system: percentages shown and stored, and the ranges.
#include "screening/StopSetDlg.h"

#include <gtest/gtest.h>

#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "formulas/StopSet.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "res/FormulaDialogRes.h"

namespace {

// Counts just the message boxes among all recorded calls. The record runs on between dialogs, so a
// test must clear the sink first to count its own.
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
    // The function runs while the dialog is open and has to end it by a command. The 10 shown for
    // 0.1 and the 0.125 stored for 12.5 test the factor of 100 in both directions.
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
    // Nobody edited this field, but it too went to text and back when OK was pressed, and it must
    // come back as 0.1.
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
        // New rules for each case keep the other fields at their defaults, so a refusal can come
        // from the one edited field alone.
        CStopSet stops;
        CStopSetDlg dialog;
        dialog.SetStopSet(&stops);
        GetRecordingUiSink().Clear();
        const INT_PTR result = dlgtest::RunModal(dialog, [&](CDialog& d) {
            d.SetDlgItemText(c.id, c.value);
            d.SendMessage(WM_COMMAND, IDOK);
        });
        // A refused value costs exactly one message, and the OK command does not end the dialog
        // with IDOK.
        EXPECT_EQ(result, c.accepted ? IDOK : IDCANCEL);
        EXPECT_EQ(Messages(), c.accepted ? 0u : 1u);
    }
}

TEST(StopSetDlg, ShowsTheGroupTheRuleTextsAndItsSize)
{
    CStopSet stops;
    CStopSetDlg dialog;
    dialog.SetStopSet(&stops);
    std::vector<std::string> texts;
    // The size is in dialog units, which depend on the dialog's font. MapDialogRect turns it into
    // pixels, and needs the open window to do so.
    CRect client, expected(0, 0, 283, 127);
    dlgtest::RunModal(dialog, [&](CDialog& d) {
        // Walks the children in their window order, so the test fixes the order of the controls as
        // well as their words. Controls without text are left out. The numbers among the texts are
        // the defaults of a new CStopSet.
        for (CWnd* child = d.GetTopWindow(); child != nullptr; child = child->GetNextWindow())
            if (!child->GetWindowText().empty()) texts.push_back(child->GetWindowText());
        d.GetClientRect(&client);
        d.MapDialogRect(&expected);
        d.SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_EQ(texts, (std::vector<std::string>{"止損平倉條件(滿足下列條件時按照收盤價全部平倉)",
                                               "目標利潤止贏：與開倉價相比價格有利變動達到", "10", "% ",
                                               "最大損失止損：與開倉價相比價格不利變動達到", "8.1", "%",
                                               "回落平倉：與最高市值相比", "4", "週期內價格不利變動達到", "8.1", "%",
                                               "橫盤平倉：與開倉價相比在", "20", "週期內價格有利幅度小於", "5.1", "%",
                                               "確定", "取消"}));
    // Compares the client area, since the frame and the title bar are not part of the size in
    // dialog units.
    EXPECT_EQ(client.Size(), expected.Size());
}
