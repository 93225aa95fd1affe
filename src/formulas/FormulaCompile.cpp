#include "formulas/FormulaCompile.h"

#include <algorithm>

#include "formulas/Formula.h"
#include "formulas/FormulaTreeLookup.h"
#include "formulas/Indicator.h"
#include "formulas/LzhufCoder.h"
#include "Wfl/CompileUnit.h"
#include "Wfl/FncParser.h"

namespace {

void CopyParamsIn(const CFormula& f, CCompileUnit& unit)
{
    unit.m_nParamCount = std::min<int>(f.m_nParamCount, kMaxParams);
    for (int i = 0; i < unit.m_nParamCount; ++i) {
        unit.m_strParamName[i] = f.m_strParamName[i];
        const tagFML_PARAM& p = f.m_aParam[i];
        unit.m_aParam[i] = {p.fDefault, p.fMin, p.fMax, p.fStep};
    }
}

void CopyParamsOut(const CCompileUnit& unit, CFormula& f)
{
    f.m_nParamCount = static_cast<WORD>(std::min(unit.m_nParamCount, kMaxFormulaParams));
    for (int i = 0; i < f.m_nParamCount; ++i) {
        f.m_strParamName[i] = unit.m_strParamName[i];
        const tagCOMPILE_PARAM& p = unit.m_aParam[i];
        f.m_aParam[i] = {p.fDefault, p.fMin, p.fMax, p.fStep};
    }
}

std::vector<tagFML_LINE> LinesOf(const CFormula& f)
{
    std::vector<tagFML_LINE> lines;
    for (const auto& item : f.m_aResults) {
        tagFML_LINE line;
        line.m_strName = item->m_strName;
        line.m_nLineStyle = static_cast<std::int8_t>(item->m_nLineStyle);
        line.m_nLineAttr = static_cast<std::uint8_t>(item->m_nLineAttr);
        line.m_nLineWidth = item->m_nLineWidth;
        line.m_nLineAttr2 = item->m_nLineAttr2;
        line.m_crColor = item->m_crColor;
        line.m_nDrawFlag = item->m_nDrawFlag;
        lines.push_back(line);
    }
    return lines;
}

void StoreLines(const std::vector<tagFML_LINE>& lines, CFormula& f)
{
    f.m_aResults.clear();
    for (const tagFML_LINE& line : lines) {
        auto item = std::make_unique<CFormulaResultItem>();
        item->m_strName = line.m_strName;
        item->m_nLineStyle = static_cast<BYTE>(line.m_nLineStyle);
        item->m_nLineAttr = static_cast<std::int8_t>(line.m_nLineAttr);
        item->m_nLineWidth = line.m_nLineWidth;
        item->m_nLineAttr2 = line.m_nLineAttr2;
        item->m_crColor = line.m_crColor;
        item->m_nDrawFlag = line.m_nDrawFlag;
        f.m_aResults.push_back(std::move(item));
    }
}

std::vector<tagFNC_INSTR> CodeOf(const CFormula& f)
{
    if (!f.HasCode())
        return {};
    const long long stored = CLzhufCoder::StoredLength(f.m_pCode.data(), f.m_pCode.size());
    if (stored <= 0 || stored % kFormulaInstrSize != 0 || stored > kMaxStoredInstrs * kFormulaInstrSize)
        return {};
    std::vector<tagFNC_INSTR> code(static_cast<size_t>(stored / kFormulaInstrSize));
    if (f.GetCode(code.data(), static_cast<int>(code.size())) != static_cast<int>(code.size()))
        return {};
    return code;
}

}  // namespace

int CompileFormula(CFormula& formula, const CFormulaTree* library, tagFML_ERROR_PLACE* place)
{
    CCompileUnit unit;
    unit.m_nType = formula.m_nType;
    unit.m_strName = formula.m_strName;
    unit.m_strSource = formula.m_strSource;
    CopyParamsIn(formula, unit);
    auto* indicator = dynamic_cast<CIndicator*>(&formula);
    if (indicator != nullptr)
        unit.m_aAxisLines = indicator->m_aAxisLines;

    const CFormulaTreeLookup lookup(library);
    CFncParser parser;
    parser.SetFormulaLookup(&lookup);
    parser.SetSource(&unit);
    const int error = parser.Compile();
    if (place != nullptr)
        *place = {parser.GetErrLine(), parser.GetLineStart(), parser.GetPos()};

    CopyParamsOut(unit, formula);
    if (indicator != nullptr)
        indicator->m_aAxisLines = unit.m_aAxisLines;
    formula.FreeCode();
    formula.SetCode(unit.m_aCode.data(), static_cast<int>(unit.m_aCode.size()));
    formula.m_pSymbolMap.assign(unit.m_aSymbolMap.begin(), unit.m_aSymbolMap.end());
    StoreLines(unit.m_aResults, formula);
    for (const tagFML_REF& ref : unit.m_aRefs)
        formula.m_aRefs.push_back(std::make_unique<tagREFRERNCE>(tagREFRERNCE{ref.m_strFirst, ref.m_strSecond}));
    formula.m_strLiterals = unit.m_strLiterals;
    formula.m_strVarNames = unit.m_strVarNames;
    formula.m_strScripts = unit.m_strScripts;
    formula.ClearListCaches();
    formula.m_wCodeFlags = unit.m_wCodeFlags;
    formula.m_nRunMark = 0;
    formula.m_bDataDependCached = 0;
    return error;
}

std::shared_ptr<const CCompileUnit> MakeRunUnit(const CFormula& formula)
{
    auto unit = std::make_shared<CCompileUnit>();
    unit->m_nType = formula.m_nType;
    unit->m_strName = formula.m_strName;
    CopyParamsIn(formula, *unit);
    unit->m_aCode = CodeOf(formula);
    unit->m_aLabels.assign(formula.m_pLabels.begin(), formula.m_pLabels.end());
    unit->m_aSymbolMap.assign(formula.m_pSymbolMap.begin(), formula.m_pSymbolMap.end());
    unit->m_aResults = LinesOf(formula);
    for (const auto& ref : formula.m_aRefs)
        unit->m_aRefs.push_back({ref->strFirst, ref->strSecond});
    unit->m_strLiterals = formula.m_strLiterals;
    unit->m_strVarNames = formula.m_strVarNames;
    unit->m_strScripts = formula.m_strScripts;
    unit->m_wCodeFlags = formula.m_wCodeFlags;
    unit->m_wExcludedPeriods = formula.m_wExcludedPeriods;
    return unit;
}
