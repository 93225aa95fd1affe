// The information panel's tests: a host that records what the panel asks of its view, a store
// with a stock market (index, categories), an index-like market and two futures markets, and a
// bed that lays a panel out on a canvas over the program's settings and fonts.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BaseObject/MktCfgV6.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "Wfl/OrderStat.h"
#include "chart/ChartText.h"
#include "chart/tests/ChartTestSupport.h"
#include "chartview/infopanel/InfoPanelHost.h"
#include "chartview/infopanel/StkInfoPanel.h"
#include "settings/SystemOptions.h"

class CFakePanelHost : public CInfoPanelHost {
public:
    struct Request {
        StkHandle stk;
        int kind;
    };

    CChartOwner* GetPanelChartOwner() override { return &owner; }
    int GetPeriodKind() const override { return period; }
    BOOL IsIntradayShown() const override { return period == 1; }
    int GetListPosition() const override { return listPosition; }
    int GetRelatedCount() const override { return 0; }
    CChartAxis* GetMainPriceAxis() const override { return priceAxis; }
    const CStkHisData* GetIntradayBars() const override { return nullptr; }
    const CStkHisData* GetTickChartBars() const override { return tickChartBars; }
    BOOL IsCrossBeforeLastBar() const override { return crossBeforeLast; }
    bool GetSubAreaValue(int& kind, float& value) const override
    {
        kind = subKind;
        value = subValue;
        return subKind != 0;
    }
    bool GetVisibleBars(int& first, int& last) const override
    {
        first = visibleFirst;
        last = visibleLast;
        return visibleLast >= 0;
    }
    bool GetCrossPoint(CPoint& pt) const override
    {
        pt = cross;
        return crossShown;
    }
    void RequestStkData(const StkHandle& stk, int kind, int) override { requests.push_back({stk, kind}); }
    bool GetOrderFlowRecords(const StkHandle&, std::vector<tagORDER_STAT>& out) override
    {
        out = flow;
        return !out.empty();
    }
    void RequestOrderFlowStats() override { ++flowRequests; }
    void RepaintInfoPanel(EPart part) override { repaints.push_back(part); }
    void RepaintStrip() override { ++stripRepaints; }
    void PostViewCommand(UINT id) override { commands.push_back(id); }
    void ShowMemberStk(const StkHandle& stk) override { shown = stk; }
    void InvalidateView() override { ++invalidations; }
    std::vector<CStkChart*> GetViewCharts() const override { return charts; }

    CFakeChartOwner owner;
    int period = 8;
    int listPosition = 2;
    const CStkHisData* tickChartBars = nullptr;
    CChartAxis* priceAxis = nullptr;
    BOOL crossBeforeLast = FALSE;
    int subKind = 0;     // no sub area
    float subValue = 0.0f;
    int visibleFirst = 0;
    int visibleLast = -1;  // no bars shown
    bool crossShown = false;
    CPoint cross;
    std::vector<Request> requests;
    std::vector<tagORDER_STAT> flow;
    int flowRequests = 0;
    std::vector<EPart> repaints;
    int stripRepaints = 0;
    std::vector<UINT> commands;
    StkHandle shown;
    int invalidations = 0;
    std::vector<CStkChart*> charts;
};

// Markets "TW" (index "1000", categories 指數, 水泥工, 電子工業), "UI" (every security shown
// like an index), "SF" and "TF" (futures), "HK" (share volumes).
class CPanelWorld {
public:
    CPanelWorld()
        : m_store(m_install, {MakeMarketRow("TW", "上市", "指數,1,0,2,0;水泥工,1000,0,2,5;電子工業,1000,0,2,5",
                                            "#000,0;11##,1;********************,2", "1000"),
                              MakeMarketRow("UI", "板塊指數", "指數,1,0,2,0", "********************,0"),
                              MakeMarketRow("SF", "股期", "期貨,1,0,2,7", "********************,0"),
                              MakeMarketRow("TF", "期貨", "期貨,1,0,2,7", "********************,0"),
                              MakeMarketRow("HK", "港股", "股票,1000,0,2,5", "********************,0")})
    {
        InstallChartTestSettings();
        g_Options.ResetToDefaults();
        auto config = std::make_shared<MKTCFG_V6>();
        config->m_custom = 1;
        Market("UI").SetConfig(config);
    }

    CStkMarket& Market(const std::string& code) { return m_store.Market(code); }
    // A security of the market with the flags added.
    StkHandle Add(const std::string& market, const std::string& code, int flags = 0)
    {
        StkHandle stk = m_store->AddStk(&Market(market), code, "名" + code, "名" + code);
        stk->AddFlags(flags);
        return stk;
    }
    CStkData& Store() { return *m_store; }

private:
    CTempInstall m_install;
    CTestStore m_store;
};

// A panel of 240 x 600 pixels, rows 16 high, laid out on a canvas.
struct tagPANEL_BED {
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 600;
    static constexpr int kRow = 16;

    tagPANEL_BED() : canvas(kWidth, kHeight) {}
    CStkInfoPanel& Make()
    {
        panel = std::make_unique<CStkInfoPanel>(host);
        panel->m_nRowHeight = panel->m_nSmallRowHeight = kRow;
        Layout(kHeight);
        return *panel;
    }
    void Layout(int height) { panel->RecalcLayout(0, 0, kWidth, height, FALSE); }
    // The security with its ticks (the view hands them over after the security).
    void Show(const StkHandle& stk, int page, const CStkHisData* ticks = nullptr)
    {
        panel->SetStock(stk);
        panel->SetTickHistory(ticks);
        Layout(kHeight);
        panel->SetPage(page, FALSE);
    }
    const std::vector<tagCHART_TEXT>& Paint()
    {
        panel->Paint(&canvas.dc(), FALSE);
        return panel->m_arrTexts;
    }
    // The texts painted in order.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> out;
        for (const tagCHART_TEXT& t : panel->m_arrTexts)
            out.push_back(t.text);
        return out;
    }
    bool Has(const std::string& text) const
    {
        for (const tagCHART_TEXT& t : panel->m_arrTexts)
            if (t.text == text)
                return true;
        return false;
    }
    // The first text written at or below the top.
    const tagCHART_TEXT* Find(const std::string& text, int top = 0) const
    {
        for (const tagCHART_TEXT& t : panel->m_arrTexts)
            if (t.text == text && t.rect.top >= top)
                return &t;
        return nullptr;
    }
    // The texts whose box starts at the row top y.
    std::vector<std::string> RowAt(int y) const
    {
        std::vector<std::string> out;
        for (const tagCHART_TEXT& t : panel->m_arrTexts)
            if (t.rect.top == y)
                out.push_back(t.text);
        return out;
    }

    CFakePanelHost host;
    std::unique_ptr<CStkInfoPanel> panel;
    CCanvas canvas;
};

// Ticks of the day as bars of kind 2, one a second from 09:00 on.
inline std::unique_ptr<CStkHisData> TickBars(int count, float price = 10.0f)
{
    auto bars = std::make_unique<CStkHisData>(count, 2);
    for (int i = 0; i < count; ++i) {
        tagHISDATA& bar = (*bars)[i];
        bar = tagHISDATA{};
        bar.time = LocalTime(2024, 3, 4, 9, 0) + i;
        bar.fOpen = bar.fHigh = bar.fLow = bar.fClose = price + 0.01f * i;
        bar.fVolume = 1.0f;
    }
    return bars;
}
