/*
 * Carries a formula's editable data into plain edit fields and back again. Load fills the fields
 * from a formula, turning numbers into text; Store checks the fields and writes them into a
 * formula, and AppendParams adds another formula's parameters to the rows. Store tests source and
 * name before it writes anything, so those two failures leave the formula untouched, while a
 * parameter failure comes after the general fields are written. A parameter row counts as used
 * when its name is not blank, a rule shared by loading, storing and appending.
 */
#include "formulas/FncEditFields.h"

#include <algorithm>
#include <cfloat>

#include "formulas/EncryptXOR.h"
#include "formulas/FormulaTree.h"
#include "formulas/Indicator.h"
#include "foundation/NumberText.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/TextHelpers.h"

namespace {

constexpr float kMinTradeStep = 0.0001f;
constexpr float kMaxIndicatorStep = 9999.0f;

}  // namespace

void CFncEditFields::Load(const CFormula& formula)
{
    m_strName = formula.m_strName;
    m_strShortcut = formula.m_strShortcut;
    m_strDescription = formula.m_strDescription;
    m_bHideAxis = (formula.m_dwDisplayFlags & 1) != 0;
    m_bRecompute = (formula.m_dwDisplayFlags & 2) != 0;
    m_bLimitCoords = (formula.m_dwDisplayFlags & 4) != 0;
    // Kept so that Store can put the old hash back when no new password is typed; the text field
    // starts empty because only the hash is at hand.
    m_nOldPasswordHash = formula.m_nPasswordHash;
    m_bPassword = formula.m_nPasswordHash != 0;
    m_strPassword.clear();
    m_strSource = formula.m_strSource;
    m_nCalcBars = formula.m_nCalcBars;
    const int count = std::min<int>(formula.m_nParamCount, kMaxFormulaParams);
    // Runs over all rows, not just the used ones, so that nothing from an earlier Load remains and
    // RowsInUse finds a blank name after the last parameter.
    for (int i = 0; i < kMaxFormulaParams; ++i) {
        const tagFML_PARAM& p = formula.m_aParam[i];
        const bool used = i < count;
        m_strParamName[i] = used ? formula.m_strParamName[i] : std::string();
        const float values[kParamTexts] = {p.fDefault, p.fMin, p.fMax, p.fStep};
        for (int k = 0; k < kParamTexts; ++k)
            m_strParam[i][k] = used ? FormatFloatAuto(values[k]) : std::string();
    }
    if (const auto* indicator = dynamic_cast<const CIndicator*>(&formula)) {
        m_bMainChart = indicator->m_bMainChart;
        m_bOverlay = indicator->m_bOverlay;
        m_strAxisLines.clear();
        for (const float line : indicator->m_aAxisLines)
            m_strAxisLines += FormatFloatAuto(line) + ";";
        // No fixed lines is shown as kAutoAxis, the same text StoreAxisLines turns back into an
        // empty list.
        if (m_strAxisLines.empty())
            m_strAxisLines = kAutoAxis;
    }
    if (const auto* system = dynamic_cast<const CTradeSystem*>(&formula)) {
        std::copy(std::begin(system->m_nPriceRule), std::end(system->m_nPriceRule), m_nPriceRule);
        std::copy(std::begin(system->m_crSignal), std::end(system->m_crSignal), m_crSignal);
    }
}

int CFncEditFields::Store(CFormula& formula, const CFormulaTree* library, const CFormula* target)
{
    m_strSource = TrimRightWhiteStd(m_strSource);
    if (m_strSource.empty())
        return FNC_STORE_NO_SOURCE;
    m_strName = TrimWhiteStd(m_strName);
    // Names need to be unique only within one type. A hit on target is accepted, so a formula can
    // keep its own name; with a null target every hit is a clash.
    const CFormula* same = library != nullptr && !m_strName.empty() ? library->FindFormula(m_strName, formula.m_nType)
                                                                       : nullptr;
    if (m_strName.empty() || (same != nullptr && same != target))
        return FNC_STORE_BAD_NAME;

    formula.m_strName = m_strName;
    formula.m_strShortcut = m_strShortcut;
    formula.m_strDescription = m_strDescription;
    // Rebuilt from the three flags alone: a hidden axis with limited coordinates gives 1 + 4 = 5.
    formula.m_dwDisplayFlags = (m_bHideAxis ? 1u : 0u) | (m_bRecompute ? 2u : 0u) | (m_bLimitCoords ? 4u : 0u);
    if (m_bPassword == 0)
        formula.m_nPasswordHash = 0;
    else
        formula.m_nPasswordHash = m_strPassword.empty() ? m_nOldPasswordHash : CEncryptXOR::HashString(m_strPassword);
    formula.m_strSource = m_strSource;
    formula.m_nCalcBars = static_cast<WORD>(m_nCalcBars);

    const int params = StoreParams(formula);
    if (params != FNC_STORE_OK)
        return params;
    if (auto* indicator = dynamic_cast<CIndicator*>(&formula)) {
        indicator->m_bOverlay = m_bOverlay;
        indicator->m_bMainChart = m_bMainChart;
        StoreAxisLines(formula);
    }
    if (auto* system = dynamic_cast<CTradeSystem*>(&formula)) {
        std::copy(std::begin(m_nPriceRule), std::end(m_nPriceRule), system->m_nPriceRule);
        std::copy(std::begin(m_crSignal), std::end(m_crSignal), system->m_crSignal);
    }
    return FNC_STORE_OK;
}

// Blank rows are skipped and the rest closed up: names in rows 0 and 2 are stored at 0 and 1.
int CFncEditFields::StoreParams(CFormula& formula) const
{
    const bool trading = formula.m_nType == FML_TRADESYSTEM;
    int result = FNC_STORE_OK;
    double combos = 1;
    int kept = 0;
    for (int i = 0; i < kMaxFormulaParams; ++i) {
        const std::string name = TrimWhiteStd(m_strParamName[i]);
        if (name.empty())
            continue;
        // The limits may be typed in either order: 10 and 1 are stored as minimum 1, maximum 10.
        const float a = StrToFloat(m_strParam[i][1]);
        const float b = StrToFloat(m_strParam[i][2]);
        tagFML_PARAM p{StrToFloat(m_strParam[i][0]), std::min(a, b), std::max(a, b), StrToFloat(m_strParam[i][3])};
        // Set before the check, so an early return leaves a count that covers just the rows
        // already written.
        formula.m_nParamCount = static_cast<WORD>(kept);
        if (p.fDefault < p.fMin || p.fDefault > p.fMax)
            return FNC_STORE_BAD_DEFAULT;
        // A trade system's step of 0 becomes 0.0001 and is reported, yet the loop goes on, so a
        // later bad default takes precedence. For other types a step out of range quietly becomes
        // 1.
        if (trading) {
            if (p.fStep < kMinTradeStep) {
                p.fStep = kMinTradeStep;
                result = FNC_STORE_STEP_TOO_SMALL;
            }
            combos *= static_cast<double>(static_cast<long long>((p.fMax - p.fMin) / p.fStep));
        } else if (p.fStep < FLT_MIN || p.fStep > kMaxIndicatorStep) {
            p.fStep = 1;
        }
        formula.m_strParamName[kept] = name;
        formula.m_aParam[kept] = p;
        ++kept;
    }
    formula.m_nParamCount = static_cast<WORD>(kept);
    if (trading && combos > kMaxCombos)
        result = FNC_STORE_STEP_TOO_SMALL;
    return result;
}

// The formula must be a CIndicator, as the cast is unchecked; Store calls this only after its
// dynamic_cast succeeds.
void CFncEditFields::StoreAxisLines(CFormula& formula) const
{
    auto& indicator = static_cast<CIndicator&>(formula);
    indicator.m_aAxisLines.clear();
    if (m_strAxisLines == kAutoAxis)
        return;
    std::vector<std::string> pieces;
    SplitString(m_strAxisLines + "; ", pieces, ";");
    // The appended "; " leaves a blank last piece, which is not counted: "10;20" gives 10 and 20.
    // Blank pieces in between add no line but still use up the kMaxAxisLines limit.
    const size_t used = std::min<size_t>(pieces.empty() ? 0 : pieces.size() - 1, kMaxAxisLines);
    for (size_t i = 0; i < used; ++i) {
        std::string piece = pieces[i];
        if (!TrimLeftStd(piece).empty())
            indicator.m_aAxisLines.push_back(StrToFloat(piece));
    }
}

// Stops at the first blank name: names in rows 0, 1 and 3 give 2.
int CFncEditFields::RowsInUse() const
{
    int rows = 0;
    while (rows < kMaxFormulaParams && !TrimWhiteStd(m_strParamName[rows]).empty())
        ++rows;
    return rows;
}

bool CFncEditFields::AppendParams(const CFormula& from)
{
    const int first = RowsInUse();
    const int count = std::min<int>(from.m_nParamCount, kMaxFormulaParams);
    // Tested before any row is written, so a refused append changes nothing.
    if (first + count > kMaxFormulaParams)
        return false;
    for (int i = 0; i < count; ++i) {
        const tagFML_PARAM& p = from.m_aParam[i];
        const float values[kParamTexts] = {p.fDefault, p.fMin, p.fMax, p.fStep};
        m_strParamName[first + i] = from.m_strParamName[i];
        for (int k = 0; k < kParamTexts; ++k)
            m_strParam[first + i][k] = FormatFloatAuto(values[k]);
    }
    return true;
}
