/*
 * Compiles the text of a formula in one pass: recursive descent takes tokens from the lexer,
 * checks operand types and emits instructions for a stack machine as it goes. SetSource comes
 * first, binding the unit and entering its parameters as symbols; Compile then reads statements up
 * to the end or the first error. Jumps hold label numbers until Finish replaces them by
 * instruction positions and turns the symbols into output lines and variable numbers. Every stage
 * reports through m_nError, where the first error wins.
 */
#include "Wfl/FncParser.h"

#include <cstring>

#include "Wfl/CallCheck.h"
#include "Wfl/ValueType.h"

namespace {

constexpr char kSeparator = '\xFF';

bool IsOneOf(int code, std::initializer_list<int> codes)
{
    for (int c : codes)
        if (c == code)
            return true;
    return false;
}

bool IsDataKeyword(int code)
{
    return code >= KW_DATA2 && code <= KW_DATA10;
}

bool IsStyleWord(const tagFNC_TOKEN& tok)
{
    return tok.nCode == TK_FUNCTION && tok.nFunc >= KW_STICK_FIRST && tok.nFunc <= KW_STICK_LAST;
}

bool IsAttribute(const tagFNC_TOKEN& tok)
{
    return IsStyleWord(tok) || (tok.nCode >= TK_ATTR_FIRST && tok.nCode <= TK_ATTR_LAST);
}

// Tokens that may start a statement (or end the text): resynchronisation stops at them.
bool CanStartStatement(int code)
{
    return IsDataKeyword(code) ||
           IsOneOf(code, {TK_END, TK_VARIABLE, TK_PARAM, TK_SEMICOLON, TK_LPAREN, TK_FUNCTION, TK_QUOTE,
                          TK_NUMBER, TK_MINUS, KW_INPUT, KW_REFLINE, KW_VARIABLE, KW_BEGIN, KW_END, KW_IF,
                          KW_ELSE, KW_FOR, KW_WHILE, KW_REPEAT, KW_BREAK, KW_EXIT});
}

// Names that cannot be assigned: parameters, function words, attribute words and keywords
// without a statement form of their own.
bool IsReservedName(int code)
{
    if (code == TK_PARAM)
        return true;
    if (code < TK_ATTR_FIRST || code > KW_DATA10 || code == TK_NAME)
        return false;
    return !IsOneOf(code, {KW_INPUT, KW_REFLINE, KW_VARIABLE, KW_BEGIN, KW_FOR, KW_WHILE, KW_BREAK, KW_EXIT});
}

bool IsSignalName(const std::string& name)
{
    return name == "ENTERLONG" || name == "EXITLONG" || name == "ENTERSHORT" || name == "EXITSHORT";
}

bool IsNumberOrSeries(int type)
{
    return type == VT_NUMBER || type == VT_SERIES;
}

int MixedType(int a, int b)
{
    return a == VT_NUMBER && b == VT_NUMBER ? VT_NUMBER : VT_SERIES;
}

// Only a declared array can yield text elements; an element of a series or of a numeric array
// counts as a number.
int ElementType(const CSymtabNode* node)
{
    return node->m_bArray && node->m_nValueType == VT_TEXT ? VT_TEXT : VT_NUMBER;
}

bool EqualNoCase(const std::string& a, const std::string& b)
{
    return CFncLexer::UpperAscii(a) == CFncLexer::UpperAscii(b);
}

// Truncation as the processor does it: out of range gives the "integer indefinite" value.
std::int32_t TruncToInt32(float value)
{
    // The lower bound is the next float below -2147483648, so that number itself still converts.
    // The test is negated so that NaN, for which both comparisons fail, also gives INT32_MIN.
    if (!(value > -2147483904.0f && value < 2147483648.0f))
        return INT32_MIN;
    return static_cast<std::int32_t>(value);
}

} // namespace

CFncParser::CFncParser() = default;

// Keeps a plain pointer to the unit and rebuilds the symbol table, which Compile leaves alone, so
// this call has to precede a compile. Parameters are added first, which makes their symbol indexes
// equal to their positions in m_aParam; SetParamValue and Finish count on it.
void CFncParser::SetSource(CCompileUnit* unit)
{
    m_pFormula = unit;
    m_nFormulaType = unit->m_nType;
    unit->m_nRunMark = 0;
    FreeSymbols();
    for (int i = 0; i < unit->m_nParamCount; ++i) {
        CSymtabNode* node = GetSymbol(AddSymbol(unit->m_strParamName[i], SYM_PARAM));
        node->m_nValueType = VT_NUMBER;
        node->m_fValue = unit->m_aParam[i].fDefault;
    }
    m_Labels.clear();
    m_strLiterals.clear();
    m_aLiterals.clear();
    m_LiteralIndex.clear();
    m_nScriptCount = 0;
    m_strScripts.clear();
    m_strVarNames.clear();
    m_Lexer.SetText(unit->m_strSource);
}

// Keeps the first error with its line and column. Parsing can run on a little after a mistake, and
// follow-up errors must not hide the cause.
void CFncParser::SetError(int code)
{
    if (m_nError != 0)
        return;
    m_nError = code;
    m_nErrLine = m_Lexer.GetLine();
    m_nErrCol = m_Lexer.GetCol();
}

// Returns 0 or the error number, and drops the unit's code when parsing fails. A script token is
// accepted after a statement and its semicolons.
int CFncParser::Compile()
{
    if (!m_pFormula)
        return 3;
    m_pFormula->FreeCode();
    m_Lexer.SetText(m_pFormula->m_strSource);
    m_nInstrCount = 0;
    m_Instr = {};
    m_Labels.clear();
    m_strLiterals.clear();
    m_aLiterals.clear();
    m_LiteralIndex.clear();
    m_nScriptCount = 0;
    m_strScripts.clear();
    m_strVarNames.clear();
    m_nError = 0;
    m_bUsesTick = m_bUsesBreadth = m_bUsesData = false;
    m_bInputMode = false;
    m_nLoopDepth = 0;
    m_nPendingOperand = 0;

    Next();
    while (m_Tok.nCode != TK_END && m_nError == 0) {
        Statement();
        if (m_nError)
            break;
        SkipSemicolons();
        if (m_Tok.nCode == TK_SCRIPT)
            EmitScript();
        else
            Resync();
    }
    if (m_nError) {
        m_pFormula->FreeCode();
        return m_nError;
    }
    Finish();
    StoreCode();
    return m_nError;
}

// ---- Tokens ---------------------------------------------------------------------------------

void CFncParser::Next()
{
    // Besides reading a token, Next settles what depends on the parser: a name becomes a parameter
    // or variable, and a string gets its literal index in nSym. Inside a quoted reference names
    // stay unresolved, or they would be entered as variables of this formula.
    m_Lexer.Next(m_Tok);
    if (const int error = m_Lexer.TakeError())
        SetError(error);
    switch (m_Tok.nCode) {
    case TK_NAME:
        if (!m_Lexer.IsRefMode())
            ResolveName();
        break;
    case TK_FUNCTION:
        if (IsDrawingFnc(m_Tok.nFunc) && m_nFormulaType != 0)
            SetError(41);
        break;
    case TK_STRING:
        m_Tok.nSym = LiteralIndex(m_Tok.strText);
        break;
    default:
        break;
    }
}

// Rolls back only the lexer and the current token. What Next did on the way stays: an unknown name
// is already in the symbol table, a new literal is listed and an error is kept.
int CFncParser::Peek()
{
    const CFncLexer::tagSTATE state = m_Lexer.Save();
    const tagFNC_TOKEN saved = m_Tok;
    Next();
    const int code = m_Tok.nCode;
    m_Lexer.Restore(state);
    m_Tok = saved;
    return code;
}

// A parameter takes precedence over a variable. An unknown name becomes a new parameter in input
// mode and a new variable outside it; VariableOperand refuses such a variable until its state is
// SYM_ASSIGNED.
void CFncParser::ResolveName()
{
    const std::string& name = m_Tok.strText;
    int index = FindSymbol(name, 2, -1);
    if (index >= 0) {
        m_Tok.nCode = TK_PARAM;
    } else if (m_bInputMode) {
        index = NewParameter(name);
        m_Tok.nCode = index >= 0 ? TK_PARAM : TK_OTHER;
    } else {
        index = FindSymbol(name, 1, -1);
        if (index < 0 && GetSymbolCount() >= kMaxSymbols) {
            SetError(3);
            m_Tok.nCode = TK_OTHER;
            return;
        }
        if (index < 0)
            index = AddSymbol(name, SYM_NAMED);
        m_Tok.nCode = TK_VARIABLE;
    }
    m_Tok.nSym = index;
}

// A parameter declared after variables were named would shift their symbol indexes under the
// code already emitted for them, so it is refused.
int CFncParser::NewParameter(const std::string& name)
{
    CCompileUnit& unit = *m_pFormula;
    if (unit.m_nParamCount >= kMaxParams) {
        SetError(44);
        return -1;
    }
    // Equal counts mean that the table holds parameters only. With two parameters and a variable
    // at index 2, a third parameter would have to take index 2 as well.
    if (GetSymbolCount() > unit.m_nParamCount) {
        SetError(3);
        return -1;
    }
    const int index = unit.m_nParamCount++;
    CSymtabNode* node = GetSymbol(AddSymbol(name, SYM_PARAM));
    node->m_nValueType = VT_NUMBER;
    unit.m_strParamName[index] = name;
    unit.m_aParam[index] = {};
    return index;
}

// Equal texts share one index, numbered from 0 in order of first appearance. The list and the
// joined string must grow together, so that the index gives the position in both.
int CFncParser::LiteralIndex(const std::string& text)
{
    const auto found = m_LiteralIndex.find(text);
    if (found != m_LiteralIndex.end())
        return found->second;
    const int index = static_cast<int>(m_aLiterals.size());
    m_aLiterals.push_back(text);
    m_LiteralIndex.emplace(text, index);
    m_strLiterals += text;
    m_strLiterals += kSeparator;
    return index;
}

// IF starts a statement when THEN follows later in the text and no IF of its own stands before
// it: a plain text search, as the language has always decided it.
bool CFncParser::IsIfStatement() const
{
    const std::string& source = m_Lexer.GetText();
    const size_t base = static_cast<size_t>(m_Lexer.GetReadOffset());
    if (base >= source.size())
        return false;
    const std::string rest = CFncLexer::UpperAscii(source.substr(base));
    const size_t thenAt = rest.find("THEN");
    if (thenAt == std::string::npos)
        return false;
    const size_t ifAt = rest.find("IF");
    if (ifAt == std::string::npos || ifAt > thenAt)
        return true;
    if (ifAt == 0)
        return false;
    // The IF found may be part of a longer word. It counts as a separate IF, and the answer is
    // false, only if the bytes on both sides are of class CC_OTHER. Since ifAt is above 0 here, at
    // - 1 does not fall before the read position.
    const size_t at = base + ifAt;
    const auto cls = [&](size_t i) { return CFncLexer::ClassOf(static_cast<unsigned char>(source[i])); };
    return !(cls(at - 1) == CC_OTHER && at + 2 < source.size() && cls(at + 2) == CC_OTHER);
}

// ---- Statements -----------------------------------------------------------------------------

void CFncParser::Statement()
{
    // Peeking past an opening quote would read the reference outside reference mode and enter its
    // names as variables, so TK_END stands in for the unread token.
    const int peek = m_Tok.nCode == TK_QUOTE ? TK_END : Peek();
    switch (m_Tok.nCode) {
    case KW_INPUT:
    case KW_REFLINE:
    case KW_VARIABLE:
        if (peek != TK_COLON) {
            SetError(3);
            return;
        }
        if (m_Tok.nCode == KW_INPUT)
            InputSection();
        else if (m_Tok.nCode == KW_REFLINE)
            ReflineSection();
        else
            VariableSection();
        return;
    case KW_BEGIN:
        Block();
        return;
    case KW_FOR:
        ForStatement();
        return;
    case KW_WHILE:
        WhileStatement();
        return;
    case KW_EXIT:
        EmitCode(OP_EXIT);
        Next();
        return;
    case KW_BREAK:
        BreakStatement();
        return;
    default:
        break;
    }
    // IF is also a function. When the text search finds no statement, an opening parenthesis must
    // follow, and the call is compiled as part of an expression.
    if (m_Tok.nCode == TK_FUNCTION && m_Tok.nFunc == FNC_IF) {
        if (IsIfStatement()) {
            IfStatement();
            return;
        }
        if (peek != TK_LPAREN) {
            SetError(3);
            return;
        }
    }
    AssignOrExpression(peek);
    // ELSE is left as the current token for the IfStatement that called this one.
    if (m_nError || m_Tok.nCode == KW_ELSE)
        return;
    if (m_Tok.nCode != TK_SCRIPT)
        Resync();
    if (!IsOneOf(m_Tok.nCode, {TK_SEMICOLON, TK_END, TK_SCRIPT}))
        SetError(4);
}

// Handles an assignment to a variable or element and a bare expression; without an error all end
// in OP_STORE and an attribute list. The argument peek is the token after the current one:
// TK_ASSIGN sets a variable, TK_COLON defines an output line.
void CFncParser::AssignOrExpression(int peek)
{
    bool element = false;
    int sym = -1;
    // For an element such as A[I] the index code comes out first and so lies below the value on
    // the stack. The name and brackets are then used up, and peek becomes the token behind them.
    if (m_Tok.nCode == TK_VARIABLE && peek == TK_LBRACKET) {
        element = true;
        sym = m_Tok.nSym;
        Next();
        Next();
        if (Expression() != VT_NUMBER || m_Tok.nCode != TK_RBRACKET) {
            SetError(3);
            return;
        }
        Next();
        peek = m_Tok.nCode;
    } else if (IsReservedName(m_Tok.nCode) && (peek == TK_ASSIGN || peek == TK_COLON)) {
        SetError(19);
        return;
    }

    CSymtabNode* node = nullptr;
    bool output = true;
    int type = VT_NONE;
    if ((element || m_Tok.nCode == TK_VARIABLE) && (peek == TK_ASSIGN || peek == TK_COLON)) {
        if (!element)
            sym = m_Tok.nSym;
        // Nodes are held by pointer in m_Symbols, so this address survives symbols added while the
        // right-hand side is parsed.
        node = GetSymbol(sym);
        output = peek == TK_COLON;
        if (output && node->m_nState == SYM_ASSIGNED && node->m_bOutput) {
            SetError(23);
            return;
        }
        // Set before the right-hand side is parsed, so that VariableOperand accepts the same name
        // there, as in A := A + 1.
        node->m_nState = SYM_ASSIGNED;
        if (output && m_nFormulaType == 2 && !IsSignalName(node->m_strName))
            SetError(38);
        if (output)
            node->m_bOutput = 1;
        else if (sym == GetSymbolCount() - 1)
            AddVarName(node->m_strName);
        if (!element)
            Next();
        Next();
        type = Expression();
        if (element && type != VT_NUMBER && type != VT_TEXT)
            SetError(48);
        // Storing numbers by element marks the variable as a series, so A[I] may later stand alone
        // as a statement, which error 49 refuses for a plain number.
        node->m_nValueType = element ? (type == VT_TEXT ? VT_TEXT : VT_SERIES) : type;
    } else {
        if (element) {
            const CSymtabNode* var = GetSymbol(sym);
            const bool alone = IsOneOf(m_Tok.nCode, {TK_SEMICOLON, TK_COMMA, TK_END}) || IsAttribute(m_Tok);
            if (alone && !var->m_bArray && var->m_nValueType != VT_SERIES) {
                SetError(49);
                return;
            }
            EmitIndex(OP_LOADVAR, sym, 1, 1);
            type = ElementType(var);
            if (!alone) {
                // The element is already compiled and its tokens are used up. For A[I]*2 the
                // current token is *, so the type is handed to Operand, which returns it once
                // instead of reading a token.
                m_nPendingOperand = type;
                type = Expression();
            }
        } else {
            type = Expression();
        }
        if (m_nFormulaType == 2)
            SetError(38);
        if (GetSymbolCount() >= kMaxSymbols) {
            SetError(3);
            return;
        }
        // A bare expression gets a symbol without a name, so that it can be stored and listed as
        // an output like a named one.
        const int line = AddSymbol(std::string(), SYM_ASSIGNED);
        node = GetSymbol(line);
        node->m_bOutput = 1;
        node->m_nValueType = type;
        sym = line;
    }
    if (output && type == VT_TEXT)
        SetError(42);
    // Only a default: AttributeList runs later, and a colour attribute there replaces it.
    if (output && m_nFormulaType == 3)
        node->m_crColor = 0x0000FF;
    // Flag A is 0 for an output and 1 for a variable, flag B is 1 for an element; HasOutputNamed
    // reads both back.
    EmitIndex(OP_STORE, sym, node->m_bOutput ? 0 : 1, element ? 1 : 0);
    AttributeList(node);
}

// Reads attributes until a token that is neither comma nor attribute, which stays current. Commas
// are skipped wherever they stand. When two attributes share a field, the later one wins.
void CFncParser::AttributeList(CSymtabNode* node)
{
    for (;; Next()) {
        const float v = m_Tok.fValue;
        if (m_Tok.nCode == TK_COMMA)
            continue;
        if (IsStyleWord(m_Tok)) {
            node->m_nStyle = static_cast<std::int8_t>(m_Tok.nFunc - 672);
            continue;
        }
        switch (m_Tok.nCode) {
        case TK_COLOR: node->m_crColor = TruncToInt32(v); break;
        // Thickness is stored doubled, 3 as 6; TK_PXUP and TK_PXDN write the same field undoubled,
        // the second one negative.
        case TK_LINETHICK: node->m_nWidth = static_cast<std::int8_t>(2 * static_cast<int>(v)); break;
        // A precision of 2 is stored as 3, since 3.1 is cut to 3. The extra tenth keeps a value
        // just under a whole number from losing one.
        case TK_PRECISION: node->m_nPrecision = static_cast<std::int8_t>(static_cast<int>(v + 1.1f)); break;
        case TK_SHIFT: node->m_nShift = static_cast<std::uint8_t>(static_cast<int>(v < 0 ? -v : v)); break;
        case TK_ALIGN: node->m_nStyle = static_cast<std::int8_t>(-static_cast<int>(v)); break;
        case TK_PXUP: node->m_nWidth = static_cast<std::int8_t>(static_cast<int>(v)); break;
        case TK_PXDN: node->m_nWidth = static_cast<std::int8_t>(-static_cast<int>(v)); break;
        case KW_NOAXIS: node->m_bNoAxis = 1; break;
        case KW_TFILTER: node->m_nPrecision = 1; break;
        default:
            if (m_Tok.nCode < TK_ATTR_FIRST || m_Tok.nCode > TK_ATTR_LAST)
                return;
            break;
        }
    }
}

// A token that cannot start a statement is error 3, and tokens are skipped up to one that can.
// TK_END is among those, so the loop stops at the end of the text at the latest.
void CFncParser::Resync()
{
    if (CanStartStatement(m_Tok.nCode))
        return;
    SetError(3);
    while (!CanStartStatement(m_Tok.nCode))
        Next();
}

void CFncParser::SkipSemicolons()
{
    while (m_Tok.nCode == TK_SEMICOLON)
        Next();
}

void CFncParser::EmitScript()
{
    if (m_nScriptCount >= kMaxScripts) {
        SetError(3);
        return;
    }
    m_strScripts += m_Tok.strText;
    m_strScripts += kSeparator;
    EmitIndex(OP_SCRIPT, m_nScriptCount++);
    Next();
}

// Compiles the statements up to KW_END and steps past it. An error has to leave the loop, since
// KW_END might never come; so does the end of the text, as error 3.
void CFncParser::Block()
{
    EmitCode(MK_BEGIN);
    Next();
    while (m_Tok.nCode != KW_END) {
        if (m_Tok.nCode == TK_END) {
            SetError(3);
            return;
        }
        Statement();
        if (m_nError)
            return;
        SkipSemicolons();
        if (m_Tok.nCode == TK_SCRIPT)
            EmitScript();
        else
            Resync();
        if (m_nError)
            return;
    }
    EmitCode(MK_END);
    Next();
}

// Emits the condition, a jump to the ELSE part if false, the THEN part, a jump to the end and the
// ELSE part. Without ELSE the second jump is left out. The condition must be a number; a series is
// refused.
void CFncParser::IfStatement()
{
    Next();
    if (Expression() != VT_NUMBER) {
        SetError(3);
        return;
    }
    EmitCode(MK_IF);
    const int skipThen = NewLabel();
    EmitJump(OP_JUMPFALSE, skipThen);
    if (m_Tok.nCode != KW_THEN) {
        SetError(3);
        return;
    }
    Next();
    Statement();
    if (m_nError)
        return;
    // A semicolon after the THEN part may end the whole IF or stand before ELSE, so the token
    // behind it decides. In the first case that token already belongs to what follows the IF.
    if (m_Tok.nCode == TK_SEMICOLON) {
        Next();
        if (m_Tok.nCode != KW_ELSE) {
            SetLabel(skipThen, m_nInstrCount);
            return;
        }
    }
    if (m_Tok.nCode != KW_ELSE) {
        SetError(3);
        return;
    }
    EmitCode(MK_ELSE);
    const int skipElse = NewLabel();
    EmitJump(OP_JUMP, skipElse);
    // Set after the jump over the ELSE part has been emitted, so a false condition lands behind
    // that jump.
    SetLabel(skipThen, m_nInstrCount);
    Next();
    Statement();
    SetLabel(skipElse, m_nInstrCount);
}

// The depth goes up first, so entries start at 1 and depth 0 means outside any loop. The arrays
// therefore need kMaxLoopDepth + 1 places. Each caller lowers the depth when its loop is complete;
// after an error the next Compile resets it.
bool CFncParser::PushLoop(int breakLabel, int continueLabel)
{
    if (m_nLoopDepth >= kMaxLoopDepth) {
        SetError(3);
        return false;
    }
    ++m_nLoopDepth;
    m_aBreakLabels[m_nLoopDepth] = breakLabel;
    m_aContinueLabels[m_nLoopDepth] = continueLabel;
    return true;
}

// Emits the start value and its store, then the test, the body, the step and a jump back to the
// test. The limit is part of the test and is evaluated on each pass. FOR I := 5 TO 3 fails the
// first test and skips the body.
void CFncParser::ForStatement()
{
    Next();
    if (m_Tok.nCode != TK_VARIABLE) {
        SetError(3);
        return;
    }
    const int sym = m_Tok.nSym;
    CSymtabNode* node = GetSymbol(sym);
    if (node->m_nState != SYM_ASSIGNED)
        AddVarName(node->m_strName);
    node->m_nState = SYM_ASSIGNED;
    Next();
    if (m_Tok.nCode != TK_EQ && m_Tok.nCode != TK_ASSIGN) {
        SetError(3);
        return;
    }
    Next();
    if (Expression() != VT_NUMBER) {
        SetError(3);
        return;
    }
    node->m_nValueType = VT_NUMBER;
    EmitIndex(OP_STORE, sym, node->m_bOutput ? 0 : 1);
    const int top = NewLabel();
    // The label stands behind the store, so jumping back does not set the start value again.
    SetLabel(top, m_nInstrCount);
    const int exit = NewLabel();
    const int next = NewLabel();
    if (!PushLoop(exit, next))
        return;
    const bool up = m_Tok.nCode == KW_TO;
    if (!up && m_Tok.nCode != KW_DOWNTO) {
        SetError(3);
        return;
    }
    // Must come before the limit's code, as OP_LE and OP_GE compare the slot below the top with
    // the top.
    EmitIndex(OP_LOADVAR, sym);
    Next();
    if (Expression() != VT_NUMBER) {
        SetError(3);
        return;
    }
    EmitCode(up ? OP_LE : OP_GE);
    if (m_Tok.nCode != KW_DO) {
        SetError(3);
        return;
    }
    EmitCode(MK_WHILE);
    EmitJump(OP_JUMPFALSE, exit);
    EmitCode(MK_BEGIN);
    Next();
    Statement();
    SetLabel(next, m_nInstrCount);
    EmitIndex(up ? OP_INCVAR : OP_DECVAR, sym);
    EmitCode(MK_END);
    EmitJump(OP_JUMP, top);
    SetLabel(exit, m_nInstrCount);
    --m_nLoopDepth;
}

void CFncParser::WhileStatement()
{
    Next();
    const int top = NewLabel();
    // The label stands before the condition, so the condition is evaluated anew for each pass.
    SetLabel(top, m_nInstrCount);
    const int exit = NewLabel();
    if (!PushLoop(exit, top))
        return;
    if (Expression() != VT_NUMBER) {
        SetError(3);
        return;
    }
    EmitCode(MK_WHILE);
    EmitJump(OP_JUMPFALSE, exit);
    if (m_Tok.nCode != KW_DO) {
        SetError(3);
        return;
    }
    Next();
    Statement();
    EmitJump(OP_JUMP, top);
    SetLabel(exit, m_nInstrCount);
    --m_nLoopDepth;
}

void CFncParser::BreakStatement()
{
    if (m_nLoopDepth == 0) {
        SetError(3);
        return;
    }
    EmitCode(MK_BREAK);
    // Jumps to the exit of the innermost loop. That label has a number already, though its target
    // is set only when the loop ends.
    EmitJump(OP_JUMP, m_aBreakLabels[m_nLoopDepth]);
    Next();
}

// On false the value is unchanged, but a minus sign may already have been read.
bool CFncParser::ReadSignedNumber(float* value)
{
    const bool negative = m_Tok.nCode == TK_MINUS;
    if (negative)
        Next();
    if (m_Tok.nCode != TK_NUMBER)
        return false;
    *value = negative ? -m_Tok.fValue : m_Tok.fValue;
    Next();
    return true;
}

// Takes the values of a parameter in order: default, minimum, maximum, step. The default also sets
// a provisional range and step, which later values replace: 150 gives 0 to 150, -5 gives -5 to
// 100, both with step 1.
void CFncParser::SetParamValue(int param, int slot, float value)
{
    tagCOMPILE_PARAM& p = m_pFormula->m_aParam[param];
    switch (slot) {
    case 0:
        p.fDefault = value;
        p.fMin = value > 0 ? 0 : value;
        p.fMax = value < 100 ? 100 : value;
        p.fStep = 1;
        GetSymbol(param)->m_fValue = value;
        return;
    case 1:
    case 2:
        (slot == 1 ? p.fMin : p.fMax) = value;
        // Checked after each bound, against the current value of the other. A default of 10
        // accepts a minimum of 5, while 20 is error 31.
        if (p.fDefault < p.fMin || p.fDefault > p.fMax)
            SetError(31);
        return;
    default:
        if (value < kMinParamStep) {
            value = kMinParamStep;
            SetError(32);
        }
        p.fStep = value;
        return;
    }
}

// Reads entries such as N(10,1,50,1) separated by commas. Input mode is on only while a parameter
// name is being read, because ResolveName then turns an unknown name into a parameter.
void CFncParser::InputSection()
{
    Next();
    m_bInputMode = true;
    Next();
    while (m_nError == 0) {
        if (m_Tok.nCode != TK_PARAM) {
            SetError(3);
            break;
        }
        const int param = m_Tok.nSym;
        m_bInputMode = false;
        Next();
        if (m_Tok.nCode != TK_LPAREN) {
            SetError(3);
            break;
        }
        int slot = 0;
        do {
            Next();
            float value = 0;
            if (!ReadSignedNumber(&value)) {
                SetError(3);
                break;
            }
            if (slot == kMaxParamValues) {
                SetError(46);
                break;
            }
            SetParamValue(param, slot++, value);
        } while (m_Tok.nCode == TK_COMMA && m_nError == 0);
        // The breaks above leave only the inner loop, so the error has to be tested again.
        if (m_nError)
            break;
        if (m_Tok.nCode != TK_RPAREN) {
            SetError(3);
            break;
        }
        Next();
        if (m_Tok.nCode != TK_COMMA)
            break;
        m_bInputMode = true;
        Next();
    }
    // Some ways out of the loop come with the mode still on, and new names in later statements
    // must become variables.
    m_bInputMode = false;
}

// Collects the axis lines. Types other than 0 go through the same reading but keep nothing, and a
// second section replaces the lines of the first.
void CFncParser::ReflineSection()
{
    const bool indicator = m_nFormulaType == 0;
    Next();
    if (indicator)
        m_pFormula->m_aAxisLines.clear();
    Next();
    for (;;) {
        if (m_Tok.nCode == TK_MINUS || m_Tok.nCode == TK_NUMBER) {
            float value = 0;
            if (!ReadSignedNumber(&value)) {
                SetError(3);
                return;
            }
            if (indicator)
                m_pFormula->m_aAxisLines.push_back(value);
        } else {
            // An entry that does not start as a number is skipped up to the next separator without
            // an error.
            while (!IsOneOf(m_Tok.nCode, {TK_COMMA, TK_SEMICOLON, TK_END}))
                Next();
        }
        if (m_Tok.nCode == TK_COMMA) {
            Next();
            continue;
        }
        if (m_Tok.nCode != TK_SEMICOLON && m_Tok.nCode != TK_END)
            SetError(3);
        return;
    }
}

void CFncParser::VariableSection()
{
    EmitCode(MK_VARBEGIN);
    Next();
    Next();
    if (m_Tok.nCode == TK_SEMICOLON || m_Tok.nCode == TK_END) {
        SetError(3);
        return;
    }
    while (VariableItem()) {
        if (m_Tok.nCode == TK_COMMA) {
            Next();
            continue;
        }
        if (m_Tok.nCode == TK_SEMICOLON || m_Tok.nCode == TK_END)
            EmitCode(MK_VAREND);
        else
            SetError(3);
        return;
    }
}

// Handles one entry. An array emits its size, OP_DECLARRAY, the initial value and OP_INITARRAY; a
// plain variable only the value and a store.
bool CFncParser::VariableItem()
{
    if (m_Tok.nCode != TK_VARIABLE) {
        SetError(3);
        return false;
    }
    const int sym = m_Tok.nSym;
    CSymtabNode* node = GetSymbol(sym);
    node->m_nState = SYM_ASSIGNED;
    Next();
    int declaration = -1;
    if (m_Tok.nCode == TK_LBRACKET) {
        Next();
        const int start = m_nInstrCount;
        if (Expression() != VT_NUMBER || m_Tok.nCode != TK_RBRACKET) {
            SetError(3);
            return false;
        }
        // Only a size written as a constant can be checked here, because its code then ends in
        // OP_PUSHNUM. A computed size ends in another instruction and passes.
        const tagFNC_INSTR& last = m_pInstr[m_nInstrCount - 1];
        if (m_nInstrCount > start && last.nCode == OP_PUSHNUM &&
            !(last.GetFloat() >= 1 && last.GetFloat() <= kMaxArraySize)) {
            SetError(3);
            return false;
        }
        Next();
        declaration = m_nInstrCount;
        EmitIndex(OP_DECLARRAY, sym);
        node->m_bArray = 1;
        node->m_nElemCount = 1;
    }
    if (m_Tok.nCode != TK_EQ && m_Tok.nCode != TK_ASSIGN) {
        SetError(3);
        return false;
    }
    Next();
    const int type = Expression();
    if (declaration >= 0 && type != VT_NUMBER && type != VT_TEXT) {
        SetError(3);
        return false;
    }
    node->m_nValueType = type;
    AddVarName(node->m_strName);
    EmitIndex(declaration >= 0 ? OP_INITARRAY : OP_STORE, sym, 1);
    // The element type is known only after the initial value, so text is marked on the declaration
    // afterwards. The position test covers a full buffer, where Emit dropped the declaration and
    // no instruction stands there.
    if (declaration >= 0 && type == VT_TEXT && declaration < m_nInstrCount)
        m_pInstr[declaration].SetFlagB(1);
    return m_nError == 0;
}

// ---- Expressions ----------------------------------------------------------------------------

int CFncParser::Expression()
{
    // Each level reads the tighter-binding level below it and emits its operator after both
    // operands; the order is OR, AND, comparison, sum, product, operand. 1+2*3 pushes 1, 2 and 3,
    // then emits the product and the sum.
    int left = AndLevel();
    while (m_Tok.nCode == TK_OR) {
        Next();
        const int right = AndLevel();
        if (!IsNumberOrSeries(left) || !IsNumberOrSeries(right))
            SetError(15);
        EmitCode(OP_OR);
        left = MixedType(left, right);
    }
    return left;
}

int CFncParser::AndLevel()
{
    int left = CompareLevel();
    while (m_Tok.nCode == TK_AND) {
        Next();
        const int right = CompareLevel();
        if (!IsNumberOrSeries(left) || !IsNumberOrSeries(right))
            SetError(15);
        EmitCode(OP_AND);
        left = MixedType(left, right);
    }
    return left;
}

// Reads at most one comparison, so a second needs parentheses. Two texts may be compared and give
// a number, as CalcOperator stores 1 or 0 for them.
int CFncParser::CompareLevel()
{
    const int left = SumLevel();
    const int op = m_Tok.nCode;
    if (op < TK_EQ || op > TK_LE)
        return left;
    Next();
    const int right = SumLevel();
    const bool texts = left == VT_TEXT && right == VT_TEXT;
    if (!texts && (!IsNumberOrSeries(left) || !IsNumberOrSeries(right)))
        SetError(15);
    EmitCode(op);
    return texts ? VT_NUMBER : MixedType(left, right);
}

// A leading minus is compiled as 0 minus the first product, so -A*B becomes 0 - (A*B); a leading
// plus emits nothing.
int CFncParser::SumLevel()
{
    int left;
    if (m_Tok.nCode == TK_MINUS || m_Tok.nCode == TK_PLUS) {
        const bool minus = m_Tok.nCode == TK_MINUS;
        if (minus)
            EmitFloat(OP_PUSHNUM, 0.0f);
        Next();
        left = ProductLevel();
        if (!IsNumberOrSeries(left))
            SetError(15);
        if (minus)
            EmitCode(OP_SUB);
    } else {
        left = ProductLevel();
    }
    while (m_Tok.nCode == TK_PLUS || m_Tok.nCode == TK_MINUS) {
        const int op = m_Tok.nCode;
        Next();
        const int right = ProductLevel();
        // Two texts may be added or subtracted and stay text; a text with a number is error 15.
        const bool texts = left == VT_TEXT && right == VT_TEXT;
        if (!texts && (!IsNumberOrSeries(left) || !IsNumberOrSeries(right)))
            SetError(15);
        // The token code doubles as the instruction code, so the operator tokens and the OP_ codes
        // must keep the same values.
        EmitCode(op);
        left = texts ? VT_TEXT : MixedType(left, right);
    }
    return left;
}

int CFncParser::ProductLevel()
{
    int left = Operand();
    while (m_Tok.nCode == TK_STAR || m_Tok.nCode == TK_SLASH) {
        const int op = m_Tok.nCode;
        Next();
        const int right = Operand();
        if (!IsNumberOrSeries(left) || !IsNumberOrSeries(right))
            SetError(15);
        EmitCode(op);
        left = MixedType(left, right);
    }
    return left;
}

int CFncParser::Operand()
{
    // Set by AssignOrExpression for an element whose code is already emitted; cleared at once so
    // that it counts for one operand only.
    if (m_nPendingOperand) {
        const int type = m_nPendingOperand;
        m_nPendingOperand = 0;
        return type;
    }
    switch (m_Tok.nCode) {
    case TK_MINUS:
        return NegatedOperand();
    case TK_NUMBER:
        EmitFloat(OP_PUSHNUM, m_Tok.fValue);
        Next();
        return VT_NUMBER;
    // VT_PERCENT is neither number nor series, so the operator levels refuse it with error 15,
    // while a function's argument mask may admit it.
    case TK_PERCENT:
        EmitFloat(OP_PUSHPCT, m_Tok.fValue);
        Next();
        return VT_PERCENT;
    case TK_STRING:
        if (m_Tok.nSym >= kMaxLiterals)
            SetError(43);
        EmitIndex(OP_PUSHSTR, m_Tok.nSym);
        Next();
        return VT_TEXT;
    case TK_PARAM:
        EmitIndex(OP_PUSHPARAM, m_Tok.nSym);
        Next();
        return VT_NUMBER;
    case TK_VARIABLE:
        return VariableOperand();
    case TK_LPAREN: {
        Next();
        const int type = Expression();
        if (m_Tok.nCode != TK_RPAREN)
            SetError(6);
        else
            Next();
        return type;
    }
    case TK_FUNCTION:
        return Call();
    case TK_QUOTE:
        return Reference();
    default:
        if (IsDataKeyword(m_Tok.nCode))
            return DataOperand();
        SetError(3);
        return VT_NONE;
    }
}

// Takes a minus that SumLevel has not, as in A*-2. A literal is folded into one push of -2; any
// other operand becomes 0 minus that operand alone.
int CFncParser::NegatedOperand()
{
    Next();
    if (m_Tok.nCode == TK_NUMBER || m_Tok.nCode == TK_PERCENT) {
        const bool percent = m_Tok.nCode == TK_PERCENT;
        EmitFloat(percent ? OP_PUSHPCT : OP_PUSHNUM, -m_Tok.fValue);
        Next();
        return percent ? VT_PERCENT : VT_NUMBER;
    }
    EmitFloat(OP_PUSHNUM, 0.0f);
    const int type = Operand();
    if (!IsNumberOrSeries(type))
        SetError(15);
    EmitCode(OP_SUB);
    return type;
}

// A[I] yields one element, the bare name the whole value, which for a declared array is VT_ARRAY
// and so is refused by the arithmetic levels.
int CFncParser::VariableOperand()
{
    const int sym = m_Tok.nSym;
    const CSymtabNode* node = GetSymbol(sym);
    if (node->m_nState != SYM_ASSIGNED)
        SetError(22);
    Next();
    if (m_Tok.nCode != TK_LBRACKET) {
        EmitIndex(OP_LOADVAR, sym);
        return node->m_bArray ? VT_ARRAY : node->m_nValueType;
    }
    Next();
    if (Expression() != VT_NUMBER || m_Tok.nCode != TK_RBRACKET) {
        SetError(3);
        return VT_NONE;
    }
    Next();
    EmitIndex(OP_LOADVAR, sym, 1);
    return ElementType(node);
}

// Reads a data keyword, a dot and a field word. The slot number counts from 0 at KW_DATA2, the
// field number from 0 at KW_OPEN.
int CFncParser::DataOperand()
{
    const int slot = m_Tok.nCode - KW_DATA2;
    Next();
    if (m_Tok.nCode != TK_DOT) {
        SetError(3);
        return VT_NONE;
    }
    Next();
    const int field = m_Tok.nFunc + 718;
    if (m_Tok.nCode != TK_FUNCTION || field < KW_OPEN || field > KW_AMOUNT) {
        SetError(3);
        return VT_NONE;
    }
    m_Instr.nCode = OP_LOADDATA;
    m_Instr.SetBytes45(static_cast<std::uint8_t>(slot), static_cast<std::uint8_t>(field - KW_OPEN));
    Emit();
    m_bUsesData = true;
    Next();
    return VT_SERIES;
}

// ---- Built-in calls -------------------------------------------------------------------------

int CFncParser::Call()
{
    const int id = m_Tok.nFunc;
    // Once set, these stay set for the whole compile; Finish turns them into the unit's code
    // flags.
    m_bUsesTick = m_bUsesTick || IsTickFnc(id);
    m_bUsesBreadth = m_bUsesBreadth || IsBreadthFnc(id);
    const tagFNC_ARGS* row = FindFncArgs(id);
    if (!row) {
        SetError(3);  // a style word is an attribute, not a value
        return VT_NONE;
    }
    Next();
    // Without parentheses the date and time are emitted in front of the call as its arguments.
    if (id == FNC_OPENMINUTES && m_Tok.nCode != TK_LPAREN) {
        EmitCode(FNC_DATE);
        EmitCode(FNC_TIME);
        EmitCode(id);
        return VT_SERIES;
    }
    if (row->nArgs == 0) {
        EmitCode(id);
        return row->nType;
    }
    if (m_Tok.nCode != TK_LPAREN) {
        SetError(17);
        return VT_NONE;
    }
    Next();
    return CallArguments(id);
}

// Called with the opening parenthesis already read. Checks the arguments against the function's
// masks, fills in those that may be left out and emits the call last, behind the code of its
// arguments.
int CFncParser::CallArguments(int id)
{
    const tagFNC_ARGS* row = FindFncArgs(id);
    // Room for seven arguments, so nArgs in the function table must not go above that.
    int types[7] = {};
    const int argStart = m_nInstrCount;
    const bool sortLike = id == FNC_SORTPOS || id == FNC_SETLBOUND || id == FNC_SORT;
    types[0] = sortLike ? SortVariableArgument(id) : Expression();
    if (!sortLike && !IsTypeIn(types[0], row->aMask[0])) {
        SetError(15);
        return VT_NONE;
    }
    int count = 1;
    for (; count < row->nArgs; ++count) {
        if (m_Tok.nCode == TK_RPAREN) {
            // An early closing parenthesis is allowed only if there is a rule for the first
            // missing argument, number count + 1.
            const tagFNC_OMIT* omit = FindFncOmit(id, count + 1);
            if (!omit) {
                SetError(17);
                return VT_NONE;
            }
            Next();
            // The argument left out here belongs before the first one, whose code is already
            // emitted, so it is inserted at argStart: the date for a series, 0 for a number.
            if (omit->nFill == OMIT_DATE) {
                if (types[0] == VT_SERIES)
                    InsertInstr(argStart, FNC_DATE, 0.0f);
                else
                    InsertInstr(argStart, OP_PUSHNUM, 0.0f);
                EmitCode(id);
                return types[0] == VT_SERIES ? VT_SERIES : VT_NUMBER;
            }
            if (omit->nFill == OMIT_ZERO)
                EmitFloat(OP_PUSHNUM, 0.0f);
            for (int n = omit->nFill == OMIT_TWO ? 2 : omit->nFill == OMIT_ONE ? 1 : 0; n > 0; --n)
                EmitCode(OP_OMITTED);
            EmitCode(id);
            return omit->nType;
        }
        if (m_Tok.nCode != TK_COMMA) {
            SetError(17);
            return VT_NONE;
        }
        Next();
        types[count] = Expression();
        if (!IsTypeIn(types[count], row->aMask[count]))
            SetError(15);
    }
    if (m_Tok.nCode != TK_RPAREN) {
        SetError(6);
        return VT_NONE;
    }
    Next();
    EmitCode(id);
    bool typeError = false;
    // A combination of arguments may be refused although each one fits its mask.
    const int type = GetCallResultType(id, types, count, &typeError);
    if (typeError)
        SetError(15);
    return type;
}

// SORT, SORTPOS and SETLBOUND take a variable itself: its symbol index is pushed as a number.
int CFncParser::SortVariableArgument(int id)
{
    if (m_Tok.nCode != TK_VARIABLE) {
        SetError(50);
        return Expression();
    }
    const int sym = m_Tok.nSym;
    const CSymtabNode* node = GetSymbol(sym);
    if (node->m_nState != SYM_ASSIGNED)
        SetError(22);
    const bool seriesLike = node->m_bArray || node->m_nValueType == VT_SERIES;
    if (id != FNC_SETLBOUND && !seriesLike)
        SetError(15);
    EmitFloat(OP_PUSHNUM, static_cast<float>(sym));
    Next();
    // The variable's own type is returned, not that of the pushed index, since the result type of
    // the call is judged by it.
    return node->m_bArray ? VT_ARRAY : node->m_nValueType;
}

// ---- References -----------------------------------------------------------------------------

int CFncParser::Reference()
{
    tagFML_REF ref;
    std::uint8_t form = REF_INDICATOR;
    std::uint8_t byte5 = 0;
    int kind = 0;
    // In reference mode Next leaves names unresolved. The mode is switched off before the token
    // behind the closing mark is read, as that one belongs to the formula again.
    m_Lexer.SetRefMode(true);
    const bool read = ReferenceText(&ref, &form, &byte5, &kind);
    m_Lexer.SetRefMode(false);
    if (!read)
        return VT_NONE;
    if (m_Tok.nCode != TK_QUOTE) {
        SetError(8);
        return VT_NONE;
    }
    Next();
    int paramCount = -1;
    // Forms below REF_SECURITY call another formula. It must not be the one being compiled, same
    // name and kind, and the lookup must know it; without a lookup it is error 29.
    if (form < REF_SECURITY) {
        if (kind == m_nFormulaType && EqualNoCase(ref.m_strFirst, m_pFormula->m_strName)) {
            SetError(51);
            return VT_NONE;
        }
        paramCount = m_pLookup ? m_pLookup->FindFormulaParamCount(ref.m_strFirst, kind) : -1;
        if (paramCount < 0) {
            SetError(29);
            return VT_NONE;
        }
    }
    // Without parentheses the count is 0, whatever number of parameters the formula has.
    const int argc = m_Tok.nCode == TK_LPAREN ? ReferenceArguments(form, paramCount) : 0;
    if (m_nError)
        return VT_NONE;
    if (static_cast<int>(m_pFormula->m_aRefs.size()) >= kMaxRefs) {
        SetError(3);
        return VT_NONE;
    }
    m_pFormula->m_aRefs.push_back(ref);
    m_Instr.nCode = OP_CALLREF;
    // One byte holds the position in m_aRefs, so kMaxRefs may not exceed 256.
    m_Instr.SetBytes45(static_cast<std::uint8_t>(m_pFormula->m_aRefs.size() - 1), byte5);
    m_Instr.SetFlagA(static_cast<std::uint8_t>(argc));
    m_Instr.SetFlagB(form);
    Emit();
    return VT_SERIES;
}

// The text between the quotation marks, read in reference mode; leaves the closing mark (or
// whatever stands there) as the current token.
bool CFncParser::ReferenceText(tagFML_REF* ref, std::uint8_t* form, std::uint8_t* byte5, int* kind)
{
    // Tells the forms apart by the token after the first name: a dot or period mark for a formula,
    // TK_DOLLAR for a security field, TK_AT for a DLL function. EXPLORER and SYSTEM are prefixes
    // that choose the kind of formula.
    tagFNC_TOKEN first;
    if (!m_Lexer.ReadRawName(first)) {
        SetError(m_Lexer.TakeError());
        return false;
    }
    Next();
    const std::string upper = CFncLexer::UpperAscii(first.strText);
    if (upper == "EXPLORER" || upper == "SYSTEM") {
        *kind = upper == "EXPLORER" ? 1 : 2;
        *form = static_cast<std::uint8_t>(*kind == 1 ? REF_EXPLORER : REF_SYSTEM);
        tagFNC_TOKEN name;
        if (m_Tok.nCode != TK_DOT || !m_Lexer.ReadRawName(name)) {
            // Takes the lexer's own error away, so that a later Next does not bring it up again.
            m_Lexer.TakeError();
            SetError(3);
            return false;
        }
        ref->m_strFirst = CFncLexer::UpperAscii(name.strText);
        Next();
    } else if (m_Tok.nCode == TK_DOLLAR) {
        ref->m_strFirst = first.strText;
        *form = REF_SECURITY;
        Next();
        if (m_Tok.nCode < KW_OPEN || m_Tok.nCode > KW_CAPITAL) {
            SetError(39);
            return false;
        }
        *byte5 = static_cast<std::uint8_t>(m_Tok.nCode - KW_OPEN);
        Next();
        return true;
    } else if (m_Tok.nCode == TK_AT) {
        tagFNC_TOKEN function;
        if (!m_Lexer.ReadRawName(function)) {
            SetError(m_Lexer.TakeError());
            return false;
        }
        ref->m_strFirst = first.strText;
        ref->m_strSecond = function.strText;
        *form = REF_DLL;
        Next();
        return true;
    } else {
        ref->m_strFirst = upper;
        if (m_Tok.nCode != TK_DOT && m_Tok.nCode != TK_HASH && m_Tok.nCode != TK_HASH2) {
            SetError(3);
            return false;
        }
    }
    // Shared by the plain, EXPLORER and SYSTEM forms: an optional second name, then an optional
    // period.
    if (m_Tok.nCode == TK_DOT) {
        Next();
        if (m_Tok.nCode != TK_NAME) {
            SetError(3);
            return false;
        }
        ref->m_strSecond = m_Tok.strText;
        Next();
    }
    return ReferencePeriod(form, byte5);
}

bool CFncParser::ReferencePeriod(std::uint8_t* form, std::uint8_t* byte5)
{
    // Without a period byte5 keeps the 0 that Reference gave it.
    if (m_Tok.nCode != TK_HASH && m_Tok.nCode != TK_HASH2)
        return true;
    if (m_Tok.nCode == TK_HASH2)
        *form = static_cast<std::uint8_t>(*form + REF_PREVIOUS);
    Next();
    if (m_Tok.nCode < KW_PERIOD_FIRST || m_Tok.nCode > KW_SEASON) {
        SetError(27);
        return false;
    }
    *byte5 = static_cast<std::uint8_t>(m_Tok.nCode - kPeriodKeywordBase);
    Next();
    return true;
}

// Arguments in parentheses after a reference: a formula takes exactly its parameters, numbers
// each; a security field or DLL function any number of any type. Returns their count.
int CFncParser::ReferenceArguments(int form, int paramCount)
{
    Next();
    int argc = 0;
    // Too few arguments fail on the missing comma, too many on the missing closing parenthesis,
    // both as error 17.
    if (form < REF_SECURITY) {
        for (; argc < paramCount; ++argc) {
            if (argc > 0) {
                if (m_Tok.nCode != TK_COMMA) {
                    SetError(17);
                    return argc;
                }
                Next();
            }
            if (Expression() != VT_NUMBER)
                SetError(15);
        }
    } else {
        // Empty parentheses are accepted. The loop also ends at the first error, so it cannot run
        // on at the end of the text.
        while (m_Tok.nCode != TK_RPAREN && m_nError == 0) {
            Expression();
            if (++argc > kMaxRefArgs)
                SetError(3);
            if (m_Tok.nCode != TK_COMMA)
                break;
            Next();
        }
    }
    if (m_Tok.nCode != TK_RPAREN) {
        SetError(17);
        return argc;
    }
    Next();
    return argc;
}

// ---- Code -----------------------------------------------------------------------------------

void CFncParser::Emit()
{
    // At the limit the instruction is dropped, so m_nInstrCount never passes kMaxStoredInstrs. The
    // operand is cleared either way, because DataOperand and Reference fill it piece by piece
    // without clearing it first.
    if (m_nInstrCount >= kMaxStoredInstrs) {
        SetError(3);  // more code than a formula record can hold
        m_Instr.dwOperand = 0;
        return;
    }
    m_pInstr[m_nInstrCount++] = m_Instr;
    m_Instr.dwOperand = 0;
}

void CFncParser::EmitCode(int code)
{
    m_Instr.nCode = code;
    m_Instr.dwOperand = 0;
    Emit();
}

void CFncParser::EmitIndex(int code, int index, int flagA, int flagB)
{
    m_Instr.nCode = code;
    m_Instr.dwOperand = 0;
    m_Instr.SetIndex(static_cast<std::uint16_t>(index));
    m_Instr.SetFlagA(static_cast<std::uint8_t>(flagA));
    m_Instr.SetFlagB(static_cast<std::uint8_t>(flagB));
    Emit();
}

void CFncParser::EmitFloat(int code, float value)
{
    m_Instr.nCode = code;
    m_Instr.SetFloat(value);
    Emit();
}

// The operand is a label number until Finish swaps it for an instruction index, so a jump can be
// emitted before its target is known.
void CFncParser::EmitJump(int code, int label)
{
    m_Instr.nCode = code;
    m_Instr.SetTarget(label);
    Emit();
}

// Puts an instruction in front of code already emitted; used only inside an expression, where
// no jump target can lie behind the insertion point.
void CFncParser::InsertInstr(int at, int code, float value)
{
    if (m_nInstrCount >= kMaxStoredInstrs) {
        SetError(3);
        return;
    }
    // The ranges overlap, hence memmove: with 8 instructions and at = 5, those at 5 to 7 go to 6
    // to 8.
    std::memmove(&m_pInstr[at + 1], &m_pInstr[at], sizeof(tagFNC_INSTR) * static_cast<size_t>(m_nInstrCount - at));
    m_pInstr[at].nCode = code;
    m_pInstr[at].SetFloat(value);
    ++m_nInstrCount;
}

int CFncParser::NewLabel()
{
    m_Labels.push_back({1, 1, 0});
    return static_cast<int>(m_Labels.size()) - 1;
}

void CFncParser::SetLabel(int label, int target)
{
    m_Labels[label].nTarget = target;
}

// The list of plain variables: names each followed by 0xFF; once a second name is looked for,
// the text starts with 0xFF so that every entry is found between two separators.
void CFncParser::AddVarName(const std::string& name)
{
    if (m_strVarNames.empty()) {
        m_strVarNames = name + kSeparator;
        return;
    }
    // A alone is stored without a leading separator; adding B turns the text into separator, A,
    // separator, B, separator. A search with both separators then does not find A inside MA.
    if (m_strVarNames[0] != kSeparator)
        m_strVarNames.insert(m_strVarNames.begin(), kSeparator);
    if (m_strVarNames.find(kSeparator + name + kSeparator) == std::string::npos)
        m_strVarNames += name + kSeparator;
}

void CFncParser::RemoveVarName(const std::string& name)
{
    if (name.empty())
        return;
    const std::string entry = name + kSeparator;
    // Erasing starts behind the separator found, which stays as the end of the entry before. A
    // list of one name has no leading separator and is handled by the other branch.
    const size_t at = m_strVarNames.find(kSeparator + entry);
    if (at != std::string::npos)
        m_strVarNames.erase(at + 1, entry.size());
    else if (m_strVarNames.compare(0, entry.size(), entry) == 0)
        m_strVarNames.erase(0, entry.size());
}

// Turns the result of parsing into the unit's tables. It may run only once per compile, as a
// second pass would take the jump positions for label numbers.
void CFncParser::Finish()
{
    CCompileUnit& unit = *m_pFormula;
    unit.m_aLabels.clear();
    for (int i = 0; i < m_nInstrCount; ++i) {
        tagFNC_INSTR& instr = m_pInstr[i];
        if (instr.nCode != OP_JUMPFALSE && instr.nCode != OP_JUMP)
            continue;
        const int label = instr.GetTarget();
        instr.SetTarget(label >= 0 && label < static_cast<int>(m_Labels.size()) ? m_Labels[label].nTarget : 0);
    }
    m_nUsedSyms = unit.m_nParamCount;
    unit.m_aSymbolMap.clear();
    unit.m_aResults.clear();
    int outputs = 0;
    int variables = 0;
    // Outputs and variables are numbered apart, in symbol order. Variable X, output Y and variable
    // Z give 0x10000, 0 and 0x10001.
    for (int i = unit.m_nParamCount; i < GetSymbolCount(); ++i) {
        const CSymtabNode* node = m_Symbols[i].get();
        if (!node->m_bOutput) {
            unit.m_aSymbolMap.push_back(0x10000 | variables++);
            continue;
        }
        unit.m_aSymbolMap.push_back(outputs++);
        tagFML_LINE line;
        line.m_strName = node->m_strName;
        line.m_nLineStyle = node->m_nStyle;
        line.m_nLineAttr = node->m_nShift;
        line.m_nLineWidth = node->m_nWidth;
        line.m_nLineAttr2 = node->m_nPrecision;
        line.m_crColor = node->m_crColor;
        line.m_nDrawFlag = node->m_bNoAxis;
        unit.m_aResults.push_back(line);
        // A name may have been listed as a variable before it became an output.
        RemoveVarName(node->m_strName);
    }
    if (outputs == 0) {
        SetError(2);
    } else if (m_nFormulaType == 1 && outputs > 1) {
        SetError(34);
    } else {
        unit.m_wCodeFlags = (m_bUsesBreadth ? FML_NEEDS_BREADTH : 0) | (m_bUsesTick ? FML_NEEDS_TICK : 0) |
                            (m_bUsesData ? FML_NEEDS_DATAN : 0);
        unit.m_strLiterals = m_strLiterals;
        unit.m_strVarNames = m_strVarNames;
        unit.m_strScripts = m_strScripts;
    }
}

// ---- Stored code ----------------------------------------------------------------------------

int CFncParser::HasOutputNamed(const char* name)
{
    // Searches the store instructions for one whose symbol has this name. When the unit has no
    // symbol map or the index lies beyond the table, names come from m_aResults, one for each
    // output store in turn.
    if (!m_pFormula || !name)
        return 0;
    const std::vector<tagFML_LINE>& lines = m_pFormula->m_aResults;
    const bool noMap = m_pFormula->m_aSymbolMap.empty();
    size_t k = 0;
    for (int i = 0; i < m_nInstrCount; ++i) {
        const tagFNC_INSTR& instr = m_pInstr[i];
        if (instr.nCode != OP_STORE && instr.nCode != OP_INITARRAY)
            continue;
        const int index = instr.GetIndex();
        const bool appended = index >= GetSymbolCount();
        // May add unnamed symbols, so the table can grow during a query.
        CSymtabNode* node = GetSymbol(appended ? AddSymbol(std::string(), SYM_NAMED) : index);
        if (instr.GetFlagA() == 0 && (appended || noMap)) {
            node->m_strName = k < lines.size() ? lines[k].m_strName : std::string();
            ++k;
        }
        // Case does not matter, and stores into single elements do not count.
        if (!node->m_strName.empty() && instr.GetFlagB() == 0 && EqualNoCase(node->m_strName, name))
            return 1;
    }
    return 0;
}
