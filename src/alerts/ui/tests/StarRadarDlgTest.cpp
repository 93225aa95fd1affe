#include "alerts/ui/StarRadarDlg.h"

#include <string>
#include <vector>

#include "BaseObject/dialogs/StkDoc.h"
#include "RadarWindowTest.h"
#include "platform/sys/RegistryStore.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/UiMessages.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowGrab.h"
#include "platform/ui/WndStyles.h"
#include "res/RadarRes.h"

namespace {

// The main frame as the window sees it: the commands posted to it.
class CCommandFrame : public CWnd {
public:
    std::vector<UINT> commands;
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        commands.push_back(LOWORD(wParam));
        return TRUE;
    }
};

class StarRadarDlgTest : public RadarWindowTest {
protected:
    StarRadarDlgTest()
    {
        CStarRadarCtrl::State() = {};
        EXPECT_TRUE(CRegistryStore::CurrentUser().Open(m_dir.Path()));
        m_frame.CreateEx(0, nullptr, "frame", WS_POPUP, CRect(0, 0, 800, 600), nullptr, 0);
        m_watch = m_store.Block("自選股");
        m_listed = m_store.Block("上市股票");
        m_other = m_store.Block("電子");
        for (const char* label : {"TW2330", "TW2317", "TW1101"}) {
            StkHandle stk = Quoted(label, 50, 1.5f, label);
            stk->GetReport().fVolumeRatio = 1.2f;
            m_listed->AddStk(stk, true);
        }
        m_watch->AddStk(m_store.Stk("TW2330"), true);
        m_other->AddStk(m_store.Stk("TW2317"), true);
    }
    ~StarRadarDlgTest() override
    {
        m_dlg.reset();
        m_frame.DestroyWindow();
        CRegistryStore::CurrentUser().Close();
        CStarRadarCtrl::State() = {};
    }
    CStarRadarDlg& Open()
    {
        m_dlg = std::make_unique<CStarRadarDlg>(&m_frame);
        m_dlg->Open();
        ::DispatchWaitingMessages();
        return *m_dlg;
    }
    void Store(const char* value, const std::string& name)
    {
        CRegistryStore& registry = CRegistryStore::CurrentUser();
        ASSERT_TRUE(registry.CreateKey(CStarRadarDlg::kRegistryKey));
        ASSERT_TRUE(registry.WriteString(CStarRadarDlg::kRegistryKey, value, name));
    }
    std::string Stored(const char* value) const
    {
        std::string name;
        CRegistryStore::CurrentUser().ReadString(CStarRadarDlg::kRegistryKey, value, name);
        return name;
    }
    void Click(int id)
    {
        m_dlg->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(m_dlg->GetDlgItem(id)->GetSafeHwnd()));
    }
    std::string Caption() const
    {
        std::string text;
        m_dlg->GetWindowText(text);
        return text;
    }

    CCommandFrame m_frame;
    CStkBlock* m_watch = nullptr;
    CStkBlock* m_listed = nullptr;
    CStkBlock* m_other = nullptr;
    std::unique_ptr<CStarRadarDlg> m_dlg;
};

TEST_F(StarRadarDlgTest, TheFirstOpeningPlotsTheListedStocksByVolumeRatioAndChangeMarkingTheWatchList)
{
    CStarRadarCtrl::State().measure = {8, -1};  // a formula measure does not come back
    CStarRadarDlg& dlg = Open();
    const tagSTAR_RADAR_STATE& state = CStarRadarCtrl::State();
    EXPECT_EQ(state.measure, (std::array<int, 2>{2, 0}));
    EXPECT_EQ(state.pBlock, m_listed);
    EXPECT_EQ(state.pMarkBlock, m_watch);
    EXPECT_TRUE(m_store.Stk("TW2330")->HasFlag(STK_FLAG_STAR_RADAR));
    EXPECT_FALSE(m_store.Stk("TW2317")->HasFlag(STK_FLAG_STAR_RADAR));
    ASSERT_EQ(dlg.GetChart().GetPoints().size(), 3u);
    EXPECT_FLOAT_EQ(dlg.GetChart().GetPoints()[0].x, 1.2f);
    EXPECT_FLOAT_EQ(dlg.GetChart().GetPoints()[0].y, 1.5f);
    EXPECT_EQ(Caption(), "太陽風暴 (2024/03/15)");
    dlg.ShowWindow(SW_SHOW);
    ::DispatchWaitingMessages();
    CWindowGrab::SavePng(dlg, m_dir.Path(), "star-radar-window");
}

TEST_F(StarRadarDlgTest, AStoredBlockIsPlottedWhenItStillExists)
{
    struct tagCASE {
        const char* stored;
        CStkBlock* plotted;
    };
    const tagCASE cases[] = {{"電子", m_other}, {"已刪除", m_listed}};
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.stored);
        CStarRadarCtrl::State() = {};
        Store(CStarRadarDlg::kBlockValue, c.stored);
        Store(CStarRadarDlg::kMarkBlockValue, "電子");
        Open();
        EXPECT_EQ(CStarRadarCtrl::State().pBlock, c.plotted);
        EXPECT_EQ(CStarRadarCtrl::State().pMarkBlock, m_other);
        EXPECT_TRUE(m_store.Stk("TW2317")->HasFlag(STK_FLAG_STAR_RADAR));
        EXPECT_FALSE(m_store.Stk("TW2330")->HasFlag(STK_FLAG_STAR_RADAR)) << "the watch list is no longer marked";
        m_dlg.reset();
    }
}

TEST_F(StarRadarDlgTest, ClosingStoresBothBlockNames)
{
    Open();
    m_dlg->SendMessage(WM_CLOSE, 0, 0);
    EXPECT_EQ(Stored(CStarRadarDlg::kBlockValue), "上市股票");
    EXPECT_EQ(Stored(CStarRadarDlg::kMarkBlockValue), "自選股");
}

TEST_F(StarRadarDlgTest, TheRecallButtonsStepTheDayThroughTheFrameAndADayChangeRenewsTheWindow)
{
    Open();
    Click(IDC_STAR_RECALL_PREV);
    Click(IDC_STAR_RECALL_NEXT);
    ::DispatchWaitingMessages();
    EXPECT_EQ(m_frame.commands, (std::vector<UINT>{ID_RECALL_PREV_DAY, ID_RECALL_NEXT_DAY}));

    m_store.Stk("TW2330")->GetReport2().fVolumeRatio = 3.5f;
    m_store.Stk("TW2330")->GetReport2().fLast = 48;
    m_store.Stk("TW2330")->GetReport2().fChangeRate = -2;
    m_store.m_store.GetRecallState().BeginRecall(20240301);
    ASSERT_TRUE(CStkDoc::StarRadarReload());
    CStkDoc::StarRadarReload()();
    EXPECT_EQ(Caption(), "太陽風暴 (2024/03/01)");
    ::DispatchWaitingMessages();
    EXPECT_FLOAT_EQ(m_dlg->GetChart().GetPoints()[0].x, 3.5f) << "recomputed from the recalled day's quote";
    EXPECT_FLOAT_EQ(m_dlg->GetChart().GetPoints()[0].y, -2);
    m_store.m_store.GetRecallState().EndRecall();
    m_dlg.reset();
    EXPECT_FALSE(CStkDoc::StarRadarReload()) << "no window, nothing to reload";
}

TEST_F(StarRadarDlgTest, ChoosingAMeasureOrABlockClearsTheLinesAndPlotsAgain)
{
    CStarRadarDlg& dlg = Open();
    CComboBox* x = static_cast<CComboBox*>(dlg.GetDlgItem(IDC_STAR_X_MEASURE));
    CComboBox* block = static_cast<CComboBox*>(dlg.GetDlgItem(IDC_STAR_BLOCK));
    const auto drawLine = [&] {
        dlg.GetChart().SetLineMode(true);
        const CRect plot = dlg.GetChart().GetPlotRect();
        dlg.GetChart().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(plot.left + 5, plot.top + 5));
        dlg.GetChart().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(plot.left + 50, plot.top + 50));
        dlg.GetChart().SetLineMode(false);
        ASSERT_EQ(dlg.GetChart().GetLineCount(), 1);
    };
    drawLine();
    x->SetCurSel(0);
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_STAR_X_MEASURE, CBN_SELCHANGE), reinterpret_cast<LPARAM>(x->GetSafeHwnd()));
    EXPECT_EQ(dlg.GetChart().GetLineCount(), 0);
    EXPECT_EQ(CStarRadarCtrl::State().measure[0], 0);
    EXPECT_FLOAT_EQ(dlg.GetChart().GetPoints()[0].x, 1.5f);
    drawLine();
    block->SetCurSel(block->FindStringExact(-1, "電子"));
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_STAR_BLOCK, CBN_SELCHANGE), reinterpret_cast<LPARAM>(block->GetSafeHwnd()));
    EXPECT_EQ(dlg.GetChart().GetLineCount(), 0);
    EXPECT_EQ(CStarRadarCtrl::State().pBlock, m_other);
    EXPECT_EQ(dlg.GetChart().GetPoints().size(), 1u);
}

}  // namespace
