// CFormulaLookup: how the compiler asks the formula library about a formula that a reference
// names. The library implements it; the compiler only reads through it.
#pragma once

#include <string>

class CFormulaLookup {
public:
    virtual ~CFormulaLookup() = default;
    // The parameter count of the formula of that kind (0..3) whose name equals `name` ignoring
    // case, or -1 when the library holds none.
    virtual int FindFormulaParamCount(const std::string& name, int kind) const = 0;
};
