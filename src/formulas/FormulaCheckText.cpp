#include "formulas/Formula.h"
#include "formulas/FormulaCompile.h"
#include "Wfl/FncRunner.h"

std::string CFormula::GetCheckText() const
{
    g_ChartRunner.SetFormula(MakeRunUnit(*this));
    const bool future = g_ChartRunner.HasFuncOfKind(1);
    const bool outside = g_ChartRunner.HasFuncOfKind(2);
    std::string text = std::string(future ? "含有" : "不含") + "引起未來數據的函數或引用\r\n";
    text += std::string(outside ? "含有" : "不含") + "VBS或JS代碼或DLL調用";
    if (outside)
        text += "(可能引用未來數據)";
    return text;
}
