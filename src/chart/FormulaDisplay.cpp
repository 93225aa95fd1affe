/*
 * Answers the charts' questions about a formula from its stored fields, without running it. Level
 * lines, overlay and trade signal exist only on indicators, so those questions go through one
 * checked cast and give an empty list or false for any other formula. The grid, scaling and
 * overlay-data questions test flag bits that every CFormula has.
 */
#include "chart/FormulaDisplay.h"

#include "Wfl/CompileUnit.h"
#include "formulas/FormulaKind.h"
#include "formulas/Indicator.h"

namespace {

constexpr DWORD kNoYGrid = 0x1;
constexpr DWORD kScaleToLevels = 0x4;

const CIndicator* AsIndicator(const CFormula& formula)
{
    // Both the type field and the real class must agree; otherwise the result is null, which
    // callers must test.
    return formula.m_nType == FML_INDICATOR ? dynamic_cast<const CIndicator*>(&formula) : nullptr;
}

}  // namespace

std::vector<float> GetFormulaLevels(const CFormula& formula)
{
    const CIndicator* pIndicator = AsIndicator(formula);
    return pIndicator ? pIndicator->m_aAxisLines : std::vector<float>();
}

bool KeepsLevelsOffMainChart(const CFormula& formula)
{
    const CIndicator* pIndicator = AsIndicator(formula);
    return pIndicator && pIndicator->m_bOverlay != 0;
}

bool ReplacesCandles(const CFormula& formula)
{
    const CIndicator* pIndicator = AsIndicator(formula);
    // Candles are replaced only when both settings are on.
    return pIndicator && pIndicator->m_bOverlay != 0 && pIndicator->m_bMainChart != 0;
}

bool HidesYGrid(const CFormula& formula)
{
    return (formula.m_dwDisplayFlags & kNoYGrid) != 0;
}

bool ScalesToLevels(const CFormula& formula)
{
    return (formula.m_dwDisplayFlags & kScaleToLevels) != 0;
}

bool ReadsOverlays(const CFormula& formula)
{
    return (formula.m_wCodeFlags & FML_NEEDS_DATAN) != 0;
}

bool HasTradeSignal(const CFormula& formula)
{
    const CIndicator* pIndicator = AsIndicator(formula);
    return pIndicator && pIndicator->m_bHasCondParam != 0;
}
