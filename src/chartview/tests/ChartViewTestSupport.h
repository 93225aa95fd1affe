// A chart view in an MDI child of a test main frame, over the program's settings, the built-in
// colour scheme and fonts, and a library of a few formulas.
#pragma once

#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "app/GlobalSettings.h"
#include "chart/tests/ChartTestSupport.h"
#include "chartview/ChartViewDefaults.h"
#include "chartview/StkChartView.h"
#include "formulas/Exploration.h"
#include "formulas/FormulaKind.h"
#include "formulas/FormulaTree.h"
#include "formulas/Indicator.h"
#include "formulas/TradeSystem.h"
#include "formulas/CandlesForm.h"
#include "foundation/ProgramObject.h"
#include "platform/gdi/ImageGrab.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/WinApp.h"
#include "settings/ColorFontSchemes.h"
#include "settings/DisplayFonts.h"
#include "settings/OptionSlots.h"

// Day bars around 50 from 2024-01-02 on, one a calendar day.
inline std::unique_ptr<CStkHisData> DayBars(int count)
{
    // The 8 is the same period value that ProgramCommandsTest.cpp names kDayPeriod.
    auto bars = std::make_unique<CStkHisData>(count, 8);
    time32_t t = 1704182400;  // 2024-01-02 16:00 in Taipei
    float close = 50.0f;
    for (int i = 0; i < count; ++i) {
        tagHISDATA& bar = (*bars)[i];
        // The closes follow a slow wave with a three-bar ripple, so they stay between 45 and 55.8
        // and come out the same on every run. Bar 0 opens and closes at 50 with a range of 49.5 to
        // 50.5; bar 1 opens at 50 and closes near 51.23, so its high is about 51.73 and its low
        // 49.5.
        const float next = 50.0f + 5.0f * std::sin(i / 6.0f) + (i % 3) * 0.4f;
        // Clears the fields not set below, so it has to come before the assignments.
        bar = tagHISDATA{};
        bar.time = t;
        bar.fOpen = close;
        bar.fClose = next;
        bar.fHigh = std::max(close, next) + 0.5f;
        bar.fLow = std::min(close, next) - 0.5f;
        // Volume grows by 100 a bar, which tells bars apart: bar 0 has 1000, bar 10 has 2000.
        bar.fVolume = 1000.0f + 100.0f * i;
        close = next;
        t += 86400;
    }
    return bars;
}

// Each call makes a separate security, even for a code used before; "2330" gets the name "名2330".
inline StkHandle MakeStk(const char* code)
{
    auto stk = std::make_shared<CStk>();
    stk->SetCode(code);
    stk->SetName(std::string("名") + code);
    return stk;
}

// A formula of the kind, named.
inline CFormula* NewFormula(int kind, const std::string& name)
{
    CFormula* formula = nullptr;
    switch (kind) {
    case FML_EXPLORATION: formula = new CExploration; break;
    case FML_TRADESYSTEM: formula = new CTradeSystem; break;
    case FML_CANDLESFORM: formula = new CCandlesForm; break;
    // FML_INDICATOR lands here, as does a kind without a case of its own; m_nType still records
    // the kind passed in.
    default: formula = new CIndicator; break;
    }
    formula->m_strName = name;
    formula->m_nType = kind;
    return formula;
}

// The view's charts made again from a layout string and a chart count.
inline void Rebuild(CStkChartView& view, const std::string& layout, int count)
{
    view.DeleteCharts();
    view.m_strCharts = layout;
    // CreateCharts takes no arguments, so layout and count must be in the view before it runs.
    view.m_nChartCount = count;
    view.CreateCharts();
}

// The program's settings (defaults), fonts and a library holding the named formulas of each kind.
class CViewTestWorld {
public:
    explicit CViewTestWorld(const std::vector<std::pair<int, std::string>>& formulas =
                                {{FML_INDICATOR, "MA"}, {FML_INDICATOR, "MACD"}, {FML_INDICATOR, "VOL"},
                                 {FML_INDICATOR, "KDJ"}, {FML_EXPLORATION, "KDJX"}})
    {
        // The scheme is set first because the display fonts are created from its font list.
        g_ColorFontSchemes.SetBuiltIn();
        CreateDisplayFonts(g_ColorFontSchemes.GetFonts());
        for (const auto& [kind, name] : formulas)
            (*m_library).AddFormula(NewFormula(kind, name), kind, FALSE);
        // The defaults outlive this object, so they are reset here and again in the destructor to
        // keep one test's changes out of the next.
        CChartViewDefaults::Get() = CChartViewDefaults();
    }
    ~CViewTestWorld() { CChartViewDefaults::Get() = CChartViewDefaults(); }
    CViewTestWorld(const CViewTestWorld&) = delete;
    CViewTestWorld& operator=(const CViewTestWorld&) = delete;

    CGlobalSettings& Settings() { return *m_settings; }
    CFormulaTree& Library() { return *m_library; }

private:
    // Members are built before the constructor's body and destroyed after the destructor's, so
    // both bodies run with settings and library installed.
    CInstalledObject<CGlobalSettings> m_settings;
    CInstalledObject<CFormulaTree> m_library;
};

class CViewTestApp : public CWinApp {
public:
    CViewTestApp() : CWinApp("chartview") {}
};

// A main frame with one chart window whose view's client area is about width x height.
class CChartWindow {
public:
    // CFormulaBed declares its world before its window, so settings, fonts and library exist
    // before the view is created and until it is gone. The size given is the child frame's, whose
    // borders take a little from the view.
    explicit CChartWindow(int width = 600, int height = 400, CDocument* pDoc = nullptr)
    {
        // An empty variable counts as unset: the folder is then deleted with this object.
        m_dir.setAutoRemove(qEnvironmentVariableIsEmpty("LWCHARTVIEW_KEEP_GRABS"));
        m_pMain = new CMDIFrameWnd;
        m_pMain->Create(nullptr, "Lanwisp", WS_OVERLAPPEDWINDOW, CRect(0, 0, width + 200, height + 200));
        m_app.m_pMainWnd = m_pMain;
        m_pMain->ShowWindow(SW_SHOW);
        CCreateContext context;
        context.m_pNewViewClass = CStkChartView::GetThisClass();
        context.m_pCurrentDoc = pDoc;
        m_pChild = new CMDIChildWnd;
        m_pChild->Create(nullptr, "2330", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, width, height),
                         m_pMain, &context);
        m_pChild->InitialUpdateFrame(nullptr, TRUE);
        // Handles the events queued by creation, so that a test starts with a settled window.
        PumpUiEvents();
        m_pView = dynamic_cast<CStkChartView*>(m_pChild->GetActiveView());
    }
    ~CChartWindow()
    {
        // Cleared first, so the application never points to a destroyed window.
        m_app.m_pMainWnd = nullptr;
        m_pMain->DestroyWindow();
        // Teardown's leftover events are handled while m_app still exists, not in the next test.
        PumpUiEvents();
    }
    CChartWindow(const CChartWindow&) = delete;
    CChartWindow& operator=(const CChartWindow&) = delete;

    CStkChartView& View() { return *m_pView; }
    // This is a reference, not a copy: a test comparing two states must copy the first before the
    // view draws again.
    const QImage& Image() const { return *m_pView->GetBackingImage(); }
    // Keeps the picture when LWCHARTVIEW_KEEP_GRABS is set (its path is printed).
    std::string Grab(const std::string& name) const
    {
        // The file is written either way; without the variable its path is good only while this
        // object lives.
        const std::string path = CImageGrab::SavePng(Image(), m_dir.path().toStdString(), name);
        if (!qEnvironmentVariableIsEmpty("LWCHARTVIEW_KEEP_GRABS"))
            std::printf("picture: %s\n", path.c_str());
        return path;
    }

private:
    CViewTestApp m_app;
    CMDIFrameWnd* m_pMain = nullptr;
    CMDIChildWnd* m_pChild = nullptr;
    CStkChartView* m_pView = nullptr;
    QTemporaryDir m_dir;
};
