// CFormulaLookup: how the compiler and the runner ask the formula library about a formula that
// a reference names. The library implements it; the engine only reads through it. Calls may come
// from any thread that runs formulas.
#pragma once

#include <memory>
#include <string>

#include "Wfl/CompileUnit.h"

class CFormulaLookup {
public:
    virtual ~CFormulaLookup() = default;
    // The parameter count of the formula of that kind (0..3) whose name equals `name` ignoring
    // case, or -1 when the library holds none.
    virtual int FindFormulaParamCount(const std::string& name, int kind) const = 0;
    // A runnable copy of that formula (its code, lines, references and texts), or null. The
    // runner keeps the copy for one nested run, so the library may change meanwhile.
    virtual std::shared_ptr<const CCompileUnit> FindRunUnit(const std::string& name, int kind) const
    {
        (void)name;
        (void)kind;
        return nullptr;
    }
};
