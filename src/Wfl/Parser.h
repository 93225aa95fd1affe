// CParser: what the compiler and the runner share: the symbol table, the code buffer and the
// bound formula. The buffer (kCodeBufferInstrs instructions) is allocated once and never grows.
// The bound compile unit is not owned and must outlive the binding. One thread at a time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Wfl/CompileUnit.h"
#include "Wfl/FncInstr.h"
#include "platform/script/ScriptValue.h"
#include "Wfl/SymtabNode.h"
#include "platform/base/Object.h"

class CParser : public CObject {
public:
    CParser();
    CParser(const CParser&) = delete;
    CParser& operator=(const CParser&) = delete;
    ~CParser() override;

    // Instruction count 0 and the whole buffer zeroed.
    void ResetCode();
    int AddSymbol(const std::string& name, int state);
    // Index of the first node named `name`, or -1. Mode 2: the parameters; mode 1: from the
    // parameter count; modes 0 and 3: from 0. Modes 0, 1, 3 stop before limit (negative: the end).
    int FindSymbol(const std::string& name, int mode, int limit) const;
    // Node n; empty nodes are appended until it exists.
    CSymtabNode* GetSymbol(int n);
    void FreeSymbols();
    int GetSymbolCount() const { return static_cast<int>(m_Symbols.size()); }

    // The bound unit keeps the first m_nInstrCount instructions.
    void StoreCode();
    // Fills the buffer from the bound unit. Code from older records (with a jump-target table)
    // has its jump operands replaced by their targets and is stored again. False, with no code,
    // when there is no unit, the code does not fit the buffer or a jump names no table entry.
    bool LoadCode();
    // Fills the buffer from a unit that stays untouched: the jumps of older code are resolved
    // in the buffer only. False, with no code, under the same conditions as LoadCode.
    bool LoadCodeFrom(const CCompileUnit& unit);

    int GetInstrCount() const { return m_nInstrCount; }
    const tagFNC_INSTR* GetInstr() const { return m_pInstr.get(); }
    int GetError() const { return m_nError; }
    int GetUsedSyms() const { return m_nUsedSyms; }

    // --- the formula's variables as a script sees them (names in any case; an unknown name
    // changes nothing) ---
    // A variable or parameter: a series as bar-count numbers from item 0 (0 past a shorter
    // series), a number array as its elements, a text array as its texts, a text, else its
    // number; empty when not found.
    CScriptValue GetVarData(const std::string& name);
    // A variable (not a parameter) takes the value: an array fills an array variable's elements
    // or makes the variable a series of the bar count (items the array does not reach keep
    // their values); a text makes it a text; a number (other kinds: 0) makes it a number. A
    // number no float holds (NaN, infinities) is stored as no value.
    void SetVarData(const std::string& name, const CScriptValue& value);
    // The first valid index of the variable's series; -1 without one.
    int GetVarStartIndex(const std::string& name);
    // Kept within -1 .. the series' size - 1.
    void SetVarStartIndex(const std::string& name, int index);
    // An output line's colour, and its width in pixels (the low byte); the run's result item
    // of the line carries them.
    void SetLineColor(const std::string& name, int colour);
    void SetLineThick(const std::string& name, int width);

protected:
    // The bar count a series variable has: the runner's bars; 0 for the compiler.
    virtual int GetVarBarCount() const { return 0; }

    std::vector<std::unique_ptr<CSymtabNode>> m_Symbols;
    int m_nUsedSyms = 0;
    int m_nInstrCount = 0;
    std::unique_ptr<tagFNC_INSTR[]> m_pInstr;
    tagFNC_INSTR m_Instr = {};        // the instruction under construction
    CCompileUnit* m_pFormula = nullptr;
    int m_nFormulaType = 0;
    int m_nError = 0;
    bool m_bUsesTick = false;         // tick and order-book functions
    bool m_bUsesBreadth = false;      // breadth and trade-share functions
    bool m_bUsesData = false;         // DATA2..DATA10
};
