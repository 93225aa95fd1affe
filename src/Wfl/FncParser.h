// CFncParser: the formula compiler. A recursive-descent parser over CFncLexer that emits postfix
// code into the shared buffer while it parses, and fills the bound compile unit's compiled
// parts. Build one for one or a few compilations: SetSource, then Compile. Belongs to the thread
// that built it. The unit and the formula lookup are not owned and must outlive their use.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "Wfl/FncLexer.h"
#include "Wfl/FormulaLookup.h"
#include "Wfl/Parser.h"
#include "Wfl/WflLimits.h"

class CFncParser : public CParser {
public:
    CFncParser();

    // Binds the unit: parameters become the first symbols, texts and labels are emptied, the
    // lexer starts at the beginning of the source.
    void SetSource(CCompileUnit* unit);
    // Where formula references are looked up; without one every formula reference is error 29.
    void SetFormulaLookup(const CFormulaLookup* lookup) { m_pLookup = lookup; }
    // 0, or the first error (message: string 64100 + code). A failed compilation leaves the unit
    // without code, lines, symbol map and references, except errors 2 and 34 (code kept).
    int Compile();
    // Keeps the first error and where it was found.
    void SetError(int code);
    // Appends the instruction under construction and clears its operand.
    void Emit();
    // Run at the end of Compile: resolves jumps, writes the symbol map, lines, flags and texts.
    virtual void Finish();

    // Position of the first error (line from 0) and of the lexer, as UTF-8 byte offsets.
    int GetErrLine() const { return m_nErrLine; }
    int GetErrCol() const { return m_nErrCol; }
    int GetLineStart() const { return m_Lexer.GetLineStart(); }
    int GetPos() const { return m_Lexer.GetPos(); }

    // 1 when the bound unit's stored code (LoadCode first) stores an output line of that name,
    // ignoring case; else 0.
    int HasOutputNamed(const char* name);
    // The text with every function word replaced by its Chinese title (toChinese) or every title
    // by its word; references, string literals, brace comments and script blocks stay.
    static std::string TranslateNames(const std::string& text, bool toChinese);
    // The tip for the formula word at a byte offset of the text: name, title and help, or empty.
    static std::string GetFunctionTip(const std::string& text, int position);

private:
    struct tagLABEL_ITEM {
        std::int32_t nMade1;
        std::int32_t nMade2;
        std::int32_t nTarget;
    };

    // Tokens.
    void Next();
    int Peek();
    void ResolveName();
    int NewParameter(const std::string& name);
    int LiteralIndex(const std::string& text);
    bool IsIfStatement() const;

    // Statements.
    void Statement();
    void AssignOrExpression(int peek);
    void AttributeList(CSymtabNode* node);
    void Resync();
    void SkipSemicolons();
    void EmitScript();
    void Block();
    void IfStatement();
    void ForStatement();
    void WhileStatement();
    void BreakStatement();
    void InputSection();
    void ReflineSection();
    void VariableSection();
    bool VariableItem();
    bool ReadSignedNumber(float* value);
    void SetParamValue(int param, int slot, float value);
    bool PushLoop(int breakLabel, int continueLabel);

    // Expressions: each returns the value type.
    int Expression();
    int AndLevel();
    int CompareLevel();
    int SumLevel();
    int ProductLevel();
    int Operand();
    int NegatedOperand();
    int VariableOperand();
    int DataOperand();
    int Call();
    int CallArguments(int id);
    int SortVariableArgument(int id);
    int Reference();
    bool ReferenceText(tagFML_REF* ref, std::uint8_t* form, std::uint8_t* byte5, int* kind);
    bool ReferencePeriod(std::uint8_t* form, std::uint8_t* byte5);
    int ReferenceArguments(int form, int paramCount);

    // Code.
    void EmitCode(int code);
    void EmitIndex(int code, int index, int flagA = 0, int flagB = 0);
    void EmitFloat(int code, float value);
    void EmitJump(int code, int label);
    void InsertInstr(int at, int code, float value);
    int NewLabel();
    void SetLabel(int label, int target);
    void AddVarName(const std::string& name);
    void RemoveVarName(const std::string& name);

    CFncLexer m_Lexer;
    tagFNC_TOKEN m_Tok;
    const CFormulaLookup* m_pLookup = nullptr;
    int m_nErrLine = 0;
    int m_nErrCol = 0;
    std::vector<tagLABEL_ITEM> m_Labels;
    bool m_bInputMode = false;
    std::string m_strLiterals;
    std::vector<std::string> m_aLiterals;
    std::unordered_map<std::string, int> m_LiteralIndex;
    int m_nScriptCount = 0;
    std::string m_strScripts;
    std::string m_strVarNames;
    int m_aBreakLabels[kMaxLoopDepth + 1] = {};
    int m_aContinueLabels[kMaxLoopDepth + 1] = {};
    int m_nLoopDepth = 0;
    int m_nPendingOperand = 0;   // an element already emitted as the expression's first operand
};
