// The parameter guide run modally over a model's last run: its rows, "全部選中" and the parameter
// file its OK writes.
#include "screening/backtest/OptParamDlg.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "BackTestFixtures.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/ui/Dialog.h"
#include "res/BackTestDialogRes.h"
#include "screening/backtest/TradeTestEvl.h"
#include "screening/backtest/TradeTestModel.h"

namespace {

class OptParamDlgTest : public ::testing::Test {
protected:
    OptParamDlgTest()
    {
        m_model.m_Condition.SetFormula(m_install.Macd(), 8);
        m_model.m_aStks = {m_install.Stk("TW2330"), m_install.Stk("TW1101")};
        const float annual[] = {-3.5f, 12.25f, -20};
        // Record 0 is the combined one and has no security, so the securities are shifted by one:
        // record 1 is TW2330 with 12.25 and record 2 is TW1101 with -20.
        for (int i = 0; i < 3; ++i) {
            auto* evl = new CTradeTestEvl;
            evl->m_pStk = i == 0 ? StkHandle() : m_model.m_aStks[static_cast<size_t>(i - 1)];
            evl->SetInt(EVL_TRADES, 2);
            evl->SetFloat(EVL_ANNUAL_RETURN, annual[i]);
            m_model.Add(evl);
        }
    }
    // The hook is shared by all dialogs and captures locals of the test by reference, so it must
    // not outlive the test.
    ~OptParamDlgTest() override { CDialog::SetModalHook({}); }

    CBackTestInstall m_install;
    CTradeTestModel m_model;
};

TEST_F(OptParamDlgTest, RowsShowEachRecordsAnnualReturnAndOkWritesTheParameterFile)
{
    const std::string path = m_install.Param("INDI_MACD.OPM");
    std::vector<std::string> rows;
    std::vector<bool> ticks;
    bool hidden = false;
    // The hook plays the user while the dialog is open. Texts and ticks are copied out before
    // IDOK, because the list is only there to be read until the dialog closes; the checks follow
    // afterwards.
    CDialog::SetModalHook([&](CDialog& d) {
        auto& guide = static_cast<COptParamDlg&>(d);
        for (int r = 0; r < guide.GetList().GetItemCount(); ++r) rows.push_back(guide.GetList().GetItemText(r, 0));
        hidden = !guide.GetDlgItem(IDC_OPT_EXPLAIN)->IsWindowVisible() && !guide.GetDlgItem(IDC_OPT_GUIDE_STOCK)->IsWindowVisible();
        d.SendMessage(WM_COMMAND, IDC_OPT_SELECT_ALL, 0);
        for (int r = 0; r < guide.GetList().GetItemCount(); ++r) ticks.push_back(guide.GetList().GetCheck(r) != FALSE);
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(m_model.ShowParamGuide(nullptr), IDOK);
    // The combined row shows no figure, although its record holds -3.5. The others carry an
    // explicit sign and two decimals.
    EXPECT_EQ(rows, (std::vector<std::string>{"全部綜合", "台積電 年收益  +12.25%", "台泥 年收益  -20.00%"}));
    EXPECT_EQ(ticks, (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(hidden);
    ASSERT_TRUE(std::filesystem::exists(path));
    // Head, count and three records of 18-byte key + 88 bytes.
    EXPECT_EQ(std::filesystem::file_size(path), 8u + 4u + 3u * (18u + 88u));

    // Cancel writes nothing.
    std::filesystem::remove(path);
    // Replaces the first hook. As the file was removed just before, finding none afterwards proves
    // that cancelling doesn't write it.
    CDialog::SetModalHook([](CDialog& d) { d.SendMessage(WM_COMMAND, IDCANCEL, 0); });
    EXPECT_EQ(m_model.ShowParamGuide(nullptr), IDCANCEL);
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
