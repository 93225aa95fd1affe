// The drawing tree, offscreen: its items, removing all drawings, the imported lists' colour and
// the refused change of drawing file while trend-line alerts are watched.
#include <gtest/gtest.h>

#include "DrawingTestSupport.h"
#include "alerts/Alert.h"
#include "drawing/DrawTreeCtrl.h"
#include "platform/ui/TreeCtrlDefs.h"
#include "widgets/tests/WidgetTestSupport.h"

namespace {

using wtest::CPicture;

constexpr int kDay = 8;

class DrawTreeCtrlTest : public DrawStoreTest {
protected:
    DrawTreeCtrlTest()
    {
        AddStk("TW2303", "聯電");
        m_host.CreateEx(0, nullptr, "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 300), nullptr, 0);
        m_tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, CRect(0, 0, 280, 280),
                      &m_host, 100);
        m_host.ShowWindow(SW_SHOW);
        m_tree.SetStore(&m_drawings);
        m_tree.SetAlerts(&m_alerts);
    }
    ~DrawTreeCtrlTest() override { m_host.DestroyWindow(); }

    CChartDrawObjects* AddList(const char* label, const char* name)
    {
        CChartDrawObjects* list = m_drawings.Add(m_data.FindStk(label, true), kDay, name);
        list->Add(std::make_unique<CDrawObject>(DRAW_LINE));
        return list;
    }
    std::vector<std::string> Titles()
    {
        std::vector<std::string> titles;
        const HTREEITEM root = m_tree.GetRootItem();
        for (HTREEITEM item = m_tree.GetChildItem(root); item != nullptr; item = m_tree.GetNextSiblingItem(item))
            titles.push_back(m_tree.GetItemText(item));
        return titles;
    }

    CWnd m_host;
    CDrawTreeCtrl m_tree;
    CAlert m_alerts;
};

TEST_F(DrawTreeCtrlTest, TheRootNamesTheFileOverTheListsSortedAndRemovingItRemovesAll)
{
    CChartDrawObjects* second = AddList("TW2330", "K");
    CChartDrawObjects* first = AddList("TW2303", "K");
    m_alerts.AddTrendLineAlert(second->GetAt(0), second->m_stk, kDay);
    m_tree.Init();
    EXPECT_EQ(m_tree.GetItemText(m_tree.GetRootItem()), "Draw.DRW");
    EXPECT_EQ(Titles(), (std::vector<std::string>{first->GetTitle(), second->GetTitle()}));

    m_tree.SelectItem(m_tree.GetRootItem());
    GetRecordingUiSink().Clear();
    GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
    m_tree.OnRemove();
    GetRecordingUiSink().SetMessageBoxAnswer(0);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"是否確認移除系統中的所有畫線?"}));
    EXPECT_EQ(m_drawings.GetListCount(), 0);
    EXPECT_NE(m_tree.GetRootItem(), nullptr);
    EXPECT_TRUE(Titles().empty());
    EXPECT_EQ(m_alerts.GetTrendLineAlertCount(), 0);
    EXPECT_EQ(m_drawings.m_bModified, 1);
}

TEST_F(DrawTreeCtrlTest, RemovingAListAsksByItsTitleAndLetsGoOfItsTrendLines)
{
    CChartDrawObjects* kept = AddList("TW2330", "K");
    CChartDrawObjects* removed = AddList("TW2303", "K");
    m_alerts.AddTrendLineAlert(kept->GetAt(0), kept->m_stk, kDay);
    m_alerts.AddTrendLineAlert(removed->GetAt(0), removed->m_stk, kDay);
    const std::string title = removed->GetTitle();
    m_tree.Init();
    m_tree.SelectItem(m_tree.GetChildItem(m_tree.GetRootItem()));
    GetRecordingUiSink().Clear();
    GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
    m_tree.OnRemove();
    GetRecordingUiSink().SetMessageBoxAnswer(0);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"是否確認移除畫線[" + title + "]"}));
    EXPECT_EQ(Titles(), (std::vector<std::string>{kept->GetTitle()}));
    EXPECT_EQ(m_alerts.GetCondition(0)->m_pLine, kept->GetAt(0));
    EXPECT_EQ(m_alerts.GetCondition(1)->m_pLine, nullptr);
}

TEST_F(DrawTreeCtrlTest, AListImportedInThisRunIsOnLightCyan)
{
    AddList("TW2330", "K")->m_bImported = 1;
    m_tree.Init();
    CPicture picture(m_tree, CPicture::Painted{});
    const int cyan = picture.CountIf([](COLORREF c) { return c == CDrawTreeCtrl::kImportedBack; }, CRect(0, 0, 280, 280));
    EXPECT_GT(cyan, 20);
    m_drawings.GetList(0)->m_bImported = 0;
    m_tree.Refresh();
    CPicture plain(m_tree, CPicture::Painted{});
    EXPECT_EQ(plain.CountIf([](COLORREF c) { return c == CDrawTreeCtrl::kImportedBack; }, CRect(0, 0, 280, 280)), 0);
}

TEST_F(DrawTreeCtrlTest, AnotherFileIsRefusedWhileTrendLineAlertsAreWatched)
{
    CChartDrawObjects* list = AddList("TW2330", "K");
    list->GetAt(0)->m_fParams[0] = 1;  // the line carries an alert
    ASSERT_TRUE(m_drawings.RegisterTrendLineAlerts(&m_alerts));
    m_alerts.m_bWatching = 1;
    m_tree.Init();
    GetRecordingUiSink().Clear();
    EXPECT_FALSE(m_tree.OpenDrawFile(TRUE));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"存在畫線預警，請先停止預警"}));
    EXPECT_EQ(m_drawings.GetListCount(), 1);
    EXPECT_EQ(m_alerts.GetTrendLineAlertCount(), 1);
}

}  // namespace
