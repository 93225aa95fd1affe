#include "ProgramLookups.h"

#include "analysis/stats/PatternTree.h"
#include "formulas/FormulaTree.h"
#include "foundation/ProgramObject.h"

tagCONDITION_LOOKUPS ProgramLookups()
{
    tagCONDITION_LOOKUPS lookups;
    lookups.findFormula = [](const std::string& name, int type) -> CFormula* {
        const CFormulaTree* library = CProgramObject<CFormulaTree>::Get();
        return library != nullptr ? library->FindFormula(name, type) : nullptr;
    };
    lookups.findPattern = [](const std::string& name) -> CPattern* {
        const CPatternTree* patterns = CProgramObject<CPatternTree>::Get();
        return patterns != nullptr ? patterns->FindByName(name).get() : nullptr;
    };
    return lookups;
}
