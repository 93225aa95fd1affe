#include <memory>

#include "formulas/Formula.h"
#include "formulas/FormulaCompile.h"
#include "Wfl/FncRunner.h"
#include "foundation/ProgramObject.h"

std::string CFormula::GetCheckText() const
{
    // The formula dialogs' runner; a runner of its own where the program has none.
    std::unique_ptr<CFncRunner> own;
    CFncRunner* runner = CProgramObject<CFncRunner, kChartRunner>::Get();
    if (runner == nullptr) {
        own = std::make_unique<CFncRunner>(0);
        runner = own.get();
    }
    runner->SetFormula(MakeRunUnit(*this));
    const bool future = runner->HasFuncOfKind(1);
    const bool outside = runner->HasFuncOfKind(2);
    std::string text = std::string(future ? "含有" : "不含") + "引起未來數據的函數或引用\r\n";
    text += std::string(outside ? "含有" : "不含") + "VBS或JS代碼或DLL調用";
    if (outside)
        text += "(可能引用未來數據)";
    return text;
}
