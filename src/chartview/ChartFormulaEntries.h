// tagCHART_FORMULA_ENTRIES: the windows a chart view's formula commands open that live above the
// chart view: so far the forecast of signal prices. Its owner installs it; a missing entry
// disables its command. The editor, export, usage text and screening are the formula tree's hooks
// (CFmlTreeWnd::GetHooks), which the chart view shares. User-interface thread only.
#pragma once

#include <functional>

#include "BaseObject/StkArray.h"

class CFormula;
class CStkHisData;

struct tagCHART_FORMULA_ENTRIES {
    // The modeless signal-price window on the security's bars, the formula and its values (null:
    // the formula's own).
    std::function<void(const StkHandle& stk, const CStkHisData& bars, CFormula& formula, const float* values)>
        signalPrice;
};

void SetChartFormulaEntries(tagCHART_FORMULA_ENTRIES entries);
const tagCHART_FORMULA_ENTRIES& GetChartFormulaEntries();
