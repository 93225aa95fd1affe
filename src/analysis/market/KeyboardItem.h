// tagKEYBD_ITEM: one row of the keyboard wizard, what it stands for and the texts it is matched
// and ordered by. Rows are records of the run-wide pool (KeyboardItemPool.h); the wizard that
// takes a record fills it. The formula and block are the library's and the store's, which
// outlive the wizard window.
#pragma once

#include <string>

#include "BaseObject/StkArray.h"

class CFormula;
class CStkBlock;

struct tagKEYBD_ITEM {
    int nKind = 0;                 // one KBD_ kind (KeyboardWizard.h)
    int nValue = 0;                // a command id, ranking or block number, 3000 + template, 6200 + layout
    CFormula* pFormula = nullptr;  // KBD_FORMULA
    CStkBlock* pBlock = nullptr;   // KBD_BLOCK, KBD_OTHER_BLOCK
    StkHandle stk;                 // KBD_STK
    std::string strText;           // the label shown: UTF-8, at most 79 bytes in code page 950
    // Code page 950 bytes, as the typed text is matched and ordered: the label up to its first
    // blank, and what follows the blanks after it.
    std::string strCode;
    std::string strName;
    int nOrder = 0;                // candidates made before this one: the last tie-break

    // Empty again, keeping the texts' buffers for the next wizard.
    void Reset()
    {
        nKind = nValue = nOrder = 0;
        pFormula = nullptr;
        pBlock = nullptr;
        stk.reset();
        strText.clear();
        strCode.clear();
        strName.clear();
    }
};
