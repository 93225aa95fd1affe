// CFormulaCodeCheck: verifies the stored code of a formula read from a file before it may run:
// the block decompresses to whole instructions, every jump lands inside the code, every symbol,
// parameter, literal, script, reference and data-slot operand is in range, and every code is an
// instruction or (once the engine installs its table) a known built-in. Stateless; thread-safe
// once the built-in check is installed at start-up.
#pragma once

#include <cstdint>

class CFormula;

class CFormulaCodeCheck {
public:
    // Whether a code that is no instruction is a callable built-in function id.
    using BuiltinCheck = bool (*)(std::int32_t code);
    // The engine installs its function table here; until then such codes are accepted.
    static void SetBuiltinCheck(BuiltinCheck check);

    // True for a formula without code, or with code that passes every check.
    static bool Verify(const CFormula& formula);
    // Takes away code, jump table and symbol map (lines, references and source stay).
    static void DropCode(CFormula& formula);
};
