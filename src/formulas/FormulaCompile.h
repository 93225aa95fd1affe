// Compiling a library formula and handing it to a runner. The engine works on plain compile
// units; these two functions copy a formula's fields into one and the compiler's results back.
// Called on the thread that owns the formula (the user-interface thread for library formulas).
#pragma once

#include <memory>

class CCompileUnit;
class CFormula;
class CFormulaTree;

// Where a compilation failed: the line (from 0) and the erroneous text as UTF-8 byte offsets
// into the source, from the start of the line being read to the lexer's position.
struct tagFML_ERROR_PLACE {
    int nLine = 0;
    int nStart = 0;
    int nEnd = 0;
};

// Compiles the formula's source with the library for its references (none: every formula
// reference is error 29) and stores the code, lines, references, texts and flags it produced;
// an indicator also takes its REFLINE axis lines. Returns 0 or the compile error code.
int CompileFormula(CFormula& formula, const CFormulaTree* library, tagFML_ERROR_PLACE* place = nullptr);

// What a runner needs of the formula: code (decompressed), parameters, symbol map, lines,
// references, the three text lists, code flags and excluded periods. Code that cannot be
// decompressed gives a unit without code, which a run refuses with error 108.
std::shared_ptr<const CCompileUnit> MakeRunUnit(const CFormula& formula);
