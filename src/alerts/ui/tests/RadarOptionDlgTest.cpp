/*
 * Runs the radar's settings dialog modally against a temporary option file and two blocks that
 * share one stock. Run installs a hook that receives the dialog, performs the test's steps and
 * then sends a cancel, so DoModal returns without a user. Steps that should take effect therefore
 * click OK themselves, and the outcome is read afterwards from the radar sets, g_Options and the
 * raw text of the file.
 */
#include "alerts/ui/RadarOptionDlg.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "BaseObject/StkBlock.h"
#include "RadarWindowTest.h"
#include "platform/sys/RegistryStore.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/TabCtrl.h"
#include "platform/ui/TabCtrlDefs.h"
#include "res/RadarRes.h"
#include "settings/OptionSecrets.h"

namespace {

class RadarOptionDlgTest : public RadarWindowTest {
protected:
    RadarOptionDlgTest()
    {
        m_path = m_dir / "Option.ini";
        // The temporary stream closes at the end of this statement, so Load finds an existing,
        // empty file.
        std::ofstream(m_path, std::ios::binary) << "";
        // The store is opened on the test's own directory before the secrets object is built on
        // it.
        EXPECT_TRUE(CRegistryStore::CurrentUser().Open(m_dir.Path()));
        COptionSecrets secrets(CRegistryStore::CurrentUser());
        g_Options.Load(m_path, secrets);
        // The remembered tab is static and outlives a dialog, so it is reset here and again in the
        // destructor to keep tests independent.
        CRadarOptionDlg::RememberedTab() = 0;
        m_a = m_store.Block("甲板塊");
        m_b = m_store.Block("乙板塊");
        m_a->AddStk(m_store.Stk("TW2330"), true);
        // TW2317 goes into both blocks and TW2330 into the first alone; the flag test depends on
        // this overlap.
        m_a->AddStk(m_store.Stk("TW2317"), true);
        m_b->AddStk(m_store.Stk("TW2317"), true);
    }
    ~RadarOptionDlgTest() override { CRadarOptionDlg::RememberedTab() = 0; }

    // Runs the dialog with the steps, then closes it.
    void Run(const std::function<void(CRadarOptionDlg&)>& steps)
    {
        CDialog::SetModalHook([&steps](CDialog& dialog) {
            // The reference cast throws if some other dialog comes up, which fails the test
            // instead of running the steps on it.
            steps(dynamic_cast<CRadarOptionDlg&>(dialog));
            dialog.SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
        CRadarOptionDlg(nullptr).DoModal();
        // The hook holds a reference to steps, which ends with this call, so it must not stay
        // installed.
        CDialog::SetModalHook({});
    }
    static void Click(CDialog& dlg, int id)
    {
        // Delivers the button's notification without changing a check mark; a test that needs a
        // box ticked calls CheckDlgButton first.
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(dlg.GetDlgItem(id)->GetSafeHwnd()));
    }
    static CListCtrl& Blocks(CDialog& dlg) { return *static_cast<CListCtrl*>(dlg.GetDlgItem(IDC_RADAR_OPT_BLOCKS)); }
    static int Row(CDialog& dlg, const std::string& name)
    {
        // Rows are looked up by name, so the tests assume no list order. The result is -1 when no
        // row has the name.
        for (int i = 0; i < Blocks(dlg).GetItemCount(); ++i)
            if (Blocks(dlg).GetItemText(i, 0) == name) return i;
        return -1;
    }
    bool Flagged(const std::string& label) { return m_store.Stk(label)->HasFlag(0x80); }
    std::string Saved() const
    {
        // Binary mode keeps the \r\n line ends that the exact comparisons expect.
        std::ifstream in(m_path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The section's text up to the next section.
    std::string Section(const std::string& name) const
    {
        const std::string text = Saved();
        // The closing bracket and line end are part of the search, so "Radar" does not match
        // [Radar1]. A missing section gives an empty string.
        const size_t from = text.find("[" + name + "]\r\n");
        if (from == std::string::npos) return {};
        const size_t to = text.find("\r\n[", from + 1);
        // The end found is the line break just before the next bracket; adding 2 keeps that break
        // in the result. The last section runs to the end of the file.
        return text.substr(from, to == std::string::npos ? std::string::npos : to + 2 - from);
    }

    std::string m_path;
    CStkBlock* m_a = nullptr;
    CStkBlock* m_b = nullptr;
};

TEST_F(RadarOptionDlgTest, TheWatchListTabOpensFromItsWindowsCommandAndAgainLaterAndLeavesTheMarketBlocks)
{
    m_market->MonitorBlocks({m_a});
    // Set once, before the loop: the second opening shows that the dialog itself keeps the tab.
    CRadarOptionDlg::RememberedTab() = 1;
    for (int opening = 0; opening < 2; ++opening) {
        Run([&](CRadarOptionDlg& dlg) {
            EXPECT_EQ(static_cast<CTabCtrl*>(dlg.GetDlgItem(IDC_RADAR_OPT_TAB))->GetCurSel(), 1);
            EXPECT_EQ(dlg.GetEditedSet(), &*m_watch);
            EXPECT_FALSE(dlg.GetDlgItem(IDC_RADAR_OPT_BLOCKS)->IsWindowEnabled());
            EXPECT_TRUE(dlg.GetDlgItem(IDC_RADAR_OPT_NOTE)->IsWindowVisible());
            std::string ok;
            dlg.GetDlgItemText(IDOK, ok);
            EXPECT_EQ(ok, "存檔監盤設定");
            // Ticks a block while the watch-list tab is open; the market set must still hold just
            // its first block at the end.
            Blocks(dlg).SetCheck(Row(dlg, "乙板塊"), TRUE);
            dlg.CheckDlgButton(IDC_RADAR_OPT_KIND_FIRST + 3, BST_UNCHECKED);
            Click(dlg, IDOK);
        });
    }
    EXPECT_EQ(m_market->GetBlocks(), std::vector<CStkBlock*>{m_a});
    // Kind 3 is bit 3, so unticking it clears 0x8: 0xFFFF becomes 0xFFF7. The market's mask keeps
    // all its bits.
    EXPECT_EQ(g_Options.WatchRadar.nOption, 0xFFFF & ~0x8);
    EXPECT_EQ(g_Options.MarketRadar.nOption, 0xFFFF);
}

TEST_F(RadarOptionDlgTest, UntickingABlockClearsTheRadarFlagUnlessAnotherTickedBlockHoldsTheSecurity)
{
    m_market->MonitorBlocks({m_a, m_b});
    // Cleared after the set-up, so the 1 expected below comes from the untick itself, before OK is
    // clicked.
    m_market->m_bModified = 0;
    Run([&](CRadarOptionDlg& dlg) {
        EXPECT_TRUE(Blocks(dlg).GetCheck(Row(dlg, "甲板塊")));
        Blocks(dlg).SetCheck(Row(dlg, "甲板塊"), FALSE);
        EXPECT_EQ(m_market->m_bModified, 1);
        Click(dlg, IDOK);
    });
    EXPECT_EQ(m_market->GetBlocks(), std::vector<CStkBlock*>{m_b});
    EXPECT_FALSE(Flagged("TW2330"));
    EXPECT_TRUE(Flagged("TW2317"));  // 乙板塊 holds it too
}

TEST_F(RadarOptionDlgTest, AValueOutOfItsRangeIsRefusedAndNothingIsApplied)
{
    struct tagCASE {
        int id;
        const char* text;
        bool refused;
    };
    // The two rise-speed entries lie on either side of the lower limit: 0.05 is refused and 0.1 is
    // taken.
    const tagCASE cases[] = {{IDC_RADAR_OPT_RISE_SPEED, "0.05", true}, {IDC_RADAR_OPT_RISE_SPEED, "0.1", false},
                             {IDC_RADAR_OPT_BIG_AMOUNT, "3001", true}, {IDC_RADAR_OPT_VOL_RATIO_MIN, "0", true},
                             {IDC_RADAR_OPT_HIGH_VOL_RATIO, "100", false}, {IDC_RADAR_OPT_LOW_OPEN_GAP, "0.9", true}};
    for (const tagCASE& c : cases) {
        // Taken anew for each case, because an accepted case rewrites the file.
        const std::string before = Saved();
        // Drops the auto-run an earlier accepted case has set, which would hide a refusal.
        g_Options.MarketRadar = {};
        GetRecordingUiSink().Clear();
        Run([&](CRadarOptionDlg& dlg) {
            // A second, valid change: a refusal must hold this back too, not just the bad number.
            dlg.CheckDlgButton(IDC_RADAR_OPT_AUTORUN, BST_CHECKED);
            dlg.SetDlgItemText(c.id, c.text);
            Click(dlg, IDOK);
        });
        EXPECT_EQ(g_Options.MarketRadar.bAutoRun, c.refused ? 0 : 1) << c.id << " " << c.text;
        EXPECT_EQ(Saved() == before, c.refused) << c.id << " " << c.text;
        // A refusal reaches the user through the recording sink; an accepted value makes no call
        // there.
        EXPECT_EQ(GetRecordingUiSink().Calls().empty(), !c.refused) << c.id << " " << c.text;
    }
}

TEST_F(RadarOptionDlgTest, StartingTheRadarHereLastsTillTheEndAndIsNotStored)
{
    Run([&](CRadarOptionDlg& dlg) {
        Click(dlg, IDC_RADAR_OPT_START);
        std::string text;
        dlg.GetDlgItemText(IDC_RADAR_OPT_START, text);
        EXPECT_EQ(text, "停止雷達");
    });
    // Run has cancelled the dialog by now, so the radar started inside it keeps running, while the
    // stored auto-run stays 0.
    EXPECT_EQ(m_market->m_bRunning, 1);
    EXPECT_EQ(g_Options.MarketRadar.bAutoRun, 0);
}

TEST_F(RadarOptionDlgTest, SavingWritesBothSectionsOfTheOptionFile)
{
    // The watch-list section keeps its own defaults.
    Run([&](CRadarOptionDlg& dlg) {
        dlg.CheckDlgButton(IDC_RADAR_OPT_SPEED, BST_UNCHECKED);
        dlg.CheckDlgButton(IDC_RADAR_OPT_TRADE, BST_CHECKED);
        // The click handler sets the state of both groups of fields: the speed field goes grey and
        // the trade field opens.
        Click(dlg, IDC_RADAR_OPT_TRADE);
        EXPECT_FALSE(dlg.GetDlgItem(IDC_RADAR_OPT_RISE_SPEED)->IsWindowEnabled());
        EXPECT_TRUE(dlg.GetDlgItem(IDC_RADAR_OPT_TRADE_CHANGE)->IsWindowEnabled());
        dlg.SetDlgItemText(IDC_RADAR_OPT_TRADE_CHANGE, "1.5");
        dlg.SetDlgItemText(IDC_RADAR_OPT_BIG_AMOUNT, "800");
        dlg.CheckDlgButton(IDC_RADAR_OPT_POPUP, BST_UNCHECKED);
        dlg.CheckDlgButton(IDC_RADAR_OPT_KIND_FIRST + 0, BST_UNCHECKED);
        Click(dlg, IDOK);
    });
    // The steps show up as Popup=0, Option=65534 (bit 0 cleared from 65535), PriceChangeType=1,
    // 1.5 as the second fParams value and 800 as the first iParams value.
    EXPECT_EQ(Section("Radar"),
              "[Radar]\r\nAutoRun=0\r\nPopup=0\r\nShowStkLabel=0\r\nOption=65534\r\nPriceChangeType=1\r\nBigVolType=0\r\n"
              "BigMmpType=0\r\nfParams=0.6;1.5;0.1;0.1;1;1;5;5;5;5;\r\niParams=800;5;500;1000;100;50;1;1;\r\n"
              "ColWidth=0;0;0;0;0;0;0;0;\r\nWndWidth=0\r\nWndHeight=0\r\nWndLeft=0\r\nWndTop=0\r\n\r\n");
    EXPECT_EQ(Section("Radar1"),
              "[Radar1]\r\nAutoRun=0\r\nPopup=1\r\nShowStkLabel=0\r\nOption=65535\r\nPriceChangeType=0\r\nBigVolType=0\r\n"
              "BigMmpType=0\r\nfParams=0.3;1;0.1;0.1;1;1;5;5;5;5;\r\niParams=300;5;300;500;100;50;1;1;\r\n"
              "ColWidth=0;0;0;0;0;0;0;0;\r\nWndWidth=0\r\nWndHeight=0\r\nWndLeft=0\r\nWndTop=0\r\n\r\n");
}

TEST_F(RadarOptionDlgTest, FindingSelectsTheFirstMatchingBlockAndNextTheOneAfter)
{
    // A block whose name lacks the search text, so it must not be selected.
    m_store.Block("丙");
    Run([&](CRadarOptionDlg& dlg) {
        CListCtrl& blocks = Blocks(dlg);
        dlg.SetDlgItemText(IDC_RADAR_OPT_FIND, "板塊");
        // The change notification is sent explicitly; the first match is selected without a click
        // on Next.
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_RADAR_OPT_FIND, EN_CHANGE),
                        reinterpret_cast<LPARAM>(dlg.GetDlgItem(IDC_RADAR_OPT_FIND)->GetSafeHwnd()));
        EXPECT_EQ(blocks.GetNextItem(-1, LVNI_SELECTED), Row(dlg, "甲板塊"));
        Click(dlg, IDC_RADAR_OPT_NEXT);
        EXPECT_EQ(blocks.GetNextItem(-1, LVNI_SELECTED), Row(dlg, "乙板塊"));
        Click(dlg, IDC_RADAR_OPT_NEXT);  // no more: the selection stays
        EXPECT_EQ(blocks.GetNextItem(-1, LVNI_SELECTED), Row(dlg, "乙板塊"));
    });
}

}  // namespace
