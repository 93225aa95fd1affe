// The chart view over a small numbered formula library, for the tests of formulas, templates and
// their commands.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "chartview/ChartViewMessages.h"
#include "chartview/tests/ChartViewTestSupport.h"
#include "platform/sys/MessageApi.h"

// A library numbered as the program's: MA drawn in the main chart, KDJ and VOL in their own, a
// screening formula X, trading systems T and T2 and a candle pattern C, each with two parameters
// of the range 0..1000.
class CFormulaBed {
public:
    CFormulaBed()
    {
        int id = 1;
        for (const auto& [kind, name] : kFormulas) {
            CFormula* formula = world.Library().FindFormula(name, kind);
            formula->m_nMenuId = id++;
            formula->m_nParamCount = 2;
            for (tagFML_PARAM& param : formula->m_aParam)
                param = {0.0f, 0.0f, 1000.0f, 1.0f};
        }
        static_cast<CIndicator*>(Find("MA"))->m_bOverlay = 1;  // "主圖疊加": it goes onto the main chart
    }
    CStkChartView& View() { return window.View(); }
    CFormula* Find(const std::string& name) const
    {
        for (const auto& [kind, n] : kFormulas)
            if (n == name)
                return world.Library().FindFormula(name, kind);
        return nullptr;
    }
    void Rebuild(const std::string& layout, int count) { ::Rebuild(View(), layout, count); }
    void Post(WPARAM wParam, LPARAM lParam)
    {
        View().PostMessage(WM_APPLY_FORMULA, wParam, lParam);
        PumpUiEvents();
    }
    std::string GroupName(int chart) { return View().m_charts[static_cast<size_t>(chart)]->GetFirstGroupName(); }

    static inline const std::vector<std::pair<int, std::string>> kFormulas = {
        {FML_INDICATOR, "MA"}, {FML_INDICATOR, "KDJ"}, {FML_INDICATOR, "VOL"},
        {FML_EXPLORATION, "X"}, {FML_TRADESYSTEM, "T"}, {FML_CANDLESFORM, "C"},
        {FML_TRADESYSTEM, "T2"}};
    mutable CViewTestWorld world{kFormulas};
    CChartWindow window;
};

