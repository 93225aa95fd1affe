/*
 * Looks up both program-wide stores, then saves them one after another until a step fails.
 */
#include "ProgramStores.h"

#include "drawing/StkDrawObjects.h"
#include "formulas/FormulaTree.h"
#include "foundation/ProgramObject.h"

bool SaveTheDrawingsAndTheUserFormulas()
{
    CStkDrawObjects* drawings = CProgramObject<CStkDrawObjects>::Get();
    CFormulaTree* formulas = CProgramObject<CFormulaTree>::Get();
    // A null store prevents every save; SaveFile succeeds with zero too, so only a negative result
    // fails.
    return drawings && formulas && drawings->Save() && drawings->SaveParams() && formulas->SaveFile(FALSE) >= 0;
}
