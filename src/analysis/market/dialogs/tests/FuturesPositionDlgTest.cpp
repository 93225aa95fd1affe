// The futures position pie over the program's trading data with two contracts and a small
// market holding their securities: the pieces of each position and side, their angles against
// the funds, and the dialog run modally as the order pane runs it.
#include "analysis/market/dialogs/FuturesPositionDlg.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

#include "analysis/market/tests/CorrTestSupport.h"
#include "foundation/ProgramObject.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/WindowGrab.h"
#include "settings/ColorFontSchemes.h"
#include "trading/orderlink/KeepingInfo.h"
#include "trading/orderlink/TrustData.h"

namespace {

CKeepingInfo Position(const char* label, int buy, int sell)
{
    CKeepingInfo p;
    p.Label = label;
    p.BuyPos = buy;
    p.SellPos = sell;
    return p;
}

// Broker code "TXFA4" is quote label "TXF1" (unit 200, margin figure 0.1) and "MXFA4" is "MXF1"
// (unit 50, 0.1); their last prices are 100 and 80. "ZZZ" is listed as a security but not as a
// contract.
class FuturesPositionDlgTest : public corrtest::CCorrTest {
protected:
    FuturesPositionDlgTest()
    {
        Contract("TXFA4", "TXF1", 200);
        Contract("MXFA4", "MXF1", 50);
        AddStk("TXF1")->GetReport().fLast = 100;
        AddStk("MXF1")->GetReport().fLast = 80;
        AddStk("ZZZ")->GetReport().fLast = 10;
    }
    ~FuturesPositionDlgTest() override { CDialog::SetModalHook({}); }
    void Contract(const char* broker, const char* quote, int unit)
    {
        CVarietyInfo contract;
        contract.Label = broker;
        contract.wispLabel = quote;
        contract.Unit = unit;
        contract.Touji = 0.1;
        m_trust->AddContract(contract);
    }
    // Runs the dialog as the order pane does; the pie's pieces while it runs.
    std::vector<tagPIE_PIECE> Run(CFuturesPositionDlg& dlg, const std::string& png = "")
    {
        std::vector<tagPIE_PIECE> shown;
        CDialog::SetModalHook([&](CDialog& d) {
            shown = dlg.GetPie().GetPieces();
            PumpUiEvents();
            if (!png.empty()) CWindowGrab::SavePng(d, m_dir.Path(), png);
            d.EndDialog(IDOK);
        });
        dlg.DoModal();
        return shown;
    }

    CInstalledObject<CTrustData> m_trust;
};

TEST_F(FuturesPositionDlgTest, EachSideHeldOfAKnownContractIsAPieceOfItsMargin)
{
    CFuturesPositionDlg dlg;
    dlg.SetData({Position("TXFA4", 2, 1), Position("ZZZ", 5, 0), Position("MXFA4", 0, 4)}, 10000);
    const std::vector<tagPOSITION_PIECE>& pieces = dlg.GetPieces();
    ASSERT_EQ(pieces.size(), 3u) << "no piece for a security that is no contract";
    EXPECT_EQ(pieces[0].strLabel, "股TXF1買持");
    EXPECT_DOUBLE_EQ(pieces[0].dValue, 100.0 * 2 * 200 * 0.1);
    EXPECT_EQ(pieces[1].strLabel, "股TXF1賣持");
    EXPECT_DOUBLE_EQ(pieces[1].dValue, 100.0 * 200 * 0.1);
    EXPECT_EQ(pieces[2].strLabel, "股MXF1賣持");
    EXPECT_DOUBLE_EQ(pieces[2].dValue, 80.0 * 4 * 50 * 0.1);
}

TEST_F(FuturesPositionDlgTest, TheAnglesAreTheMarginsShareOfTheFundsCutToWholeDegrees)
{
    struct tagCASE {
        const char* name;
        double funds;
        std::vector<int> angles;  // the positions' pieces, then "資金"
    };
    // Margins 4000 (long) and 2000 (short).
    const tagCASE cases[] = {
        {"margins within the funds", 10000, {144, 72, 144}},
        {"cut toward zero", 7000, {205, 102, 51}},
        {"margins beyond the funds: the rest is negative", 5000, {288, 144, -72}},
        {"funds of FLT_MIN: an empty pie", FLT_MIN, {}},
        {"no funds", 0, {}},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.name);
        CFuturesPositionDlg dlg;
        dlg.SetData({Position("TXFA4", 2, 1)}, c.funds);
        const std::vector<tagPIE_PIECE> shown = Run(dlg);
        std::vector<int> angles;
        for (const tagPIE_PIECE& piece : shown) angles.push_back(piece.nAngle);
        EXPECT_EQ(angles, c.angles);
        if (shown.empty()) continue;
        EXPECT_EQ(shown.back().strLabel, "資金");
        EXPECT_EQ(shown.front().crFill, SchemeColors()[0]);
        EXPECT_EQ(shown.front().crText, SchemeColors()[0]);
    }
}

TEST_F(FuturesPositionDlgTest, OpeningTwiceShowsTheSamePiecesOnce)
{
    CFuturesPositionDlg& dlg = CFuturesPositionDlg::Instance();
    const std::vector<CKeepingInfo> positions = {Position("TXFA4", 2, 1)};
    dlg.SetData(positions, 10000);
    const std::vector<tagPIE_PIECE> first = Run(dlg);
    dlg.SetData(positions, 10000);
    const std::vector<tagPIE_PIECE> second = Run(dlg, "futures-position-pie");
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second.size(), first.size());
    EXPECT_EQ(second[1].strLabel, "股TXF1賣持");
}

TEST_F(FuturesPositionDlgTest, WithoutTradingDataThereAreNoPieces)
{
    CFuturesPositionDlg dlg;
    CProgramObject<CTrustData>::Remove(&*m_trust);
    dlg.SetData({Position("TXFA4", 2, 1)}, 10000);
    CProgramObject<CTrustData>::Install(&*m_trust);
    EXPECT_TRUE(dlg.GetPieces().empty());
}

}  // namespace
