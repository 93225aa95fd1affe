// tagCHART_FORMULA_ENTRIES: the windows a chart view's formula commands open that live above the
// chart view: the forecast of signal prices, the horizontal distribution of an indicator and the
// template manager. Their owners install them; a missing entry disables its command. The editor,
// export, usage text and screening are the formula tree's hooks (CFmlTreeWnd::GetHooks), which
// the chart view shares. User-interface thread only.
#pragma once

#include <functional>

#include "BaseObject/StkArray.h"
#include "platform/base/Clock.h"

class CFormula;
class CStkHisData;
class CWnd;

struct tagCHART_FORMULA_ENTRIES {
    // The modeless signal-price window on the security's bars, the formula and its values (null:
    // the formula's own).
    std::function<void(const StkHandle& stk, const CStkHisData& bars, CFormula& formula, const float* values)>
        signalPrice;
    // The modeless horizontal distribution over the securities paged through: the formula with
    // its values, the period kind, the output line and the day shown.
    std::function<void(const StkArray& list, CFormula& formula, const float* values, int period, int line,
                       time32_t day)>
        horizontalDistribution;
    // The modal template manager.
    std::function<void(CWnd* parent)> manageTemplates;
};

void SetChartFormulaEntries(tagCHART_FORMULA_ENTRIES entries);
const tagCHART_FORMULA_ENTRIES& GetChartFormulaEntries();
