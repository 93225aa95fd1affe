// The postfix code of a compiled formula: one 8-byte instruction per step, executed in order on
// the runner's value stack. This layout is stored in formula files (compressed) and must not change.
//
//   byte   0   1   2   3   4   5   6   7
//        +---------------+-------+---+---+
//        |  code (int32) | index | A | B |     index: uint16, A and B: flag bytes
//        +---------------+-------+---+---+
//                        | float / target|     or the whole operand: a float value or
//                        +---------------+     an int32 instruction index
//
// Byte 4 alone is "the byte" (reference entry, DATAn slot); byte 5 is the period or field of a
// reference. A code that is not listed below is a built-in call: the code is the function id.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct tagFNC_INSTR {
    std::int32_t nCode;
    std::uint32_t dwOperand;

    float GetFloat() const { return std::bit_cast<float>(dwOperand); }
    void SetFloat(float f) { dwOperand = std::bit_cast<std::uint32_t>(f); }
    std::int32_t GetTarget() const { return static_cast<std::int32_t>(dwOperand); }
    void SetTarget(std::int32_t n) { dwOperand = static_cast<std::uint32_t>(n); }
    std::uint16_t GetIndex() const { return static_cast<std::uint16_t>(dwOperand & 0xFFFF); }
    std::uint8_t GetByte4() const { return static_cast<std::uint8_t>(dwOperand & 0xFF); }
    std::uint8_t GetByte5() const { return static_cast<std::uint8_t>((dwOperand >> 8) & 0xFF); }
    std::uint8_t GetFlagA() const { return static_cast<std::uint8_t>((dwOperand >> 16) & 0xFF); }
    std::uint8_t GetFlagB() const { return static_cast<std::uint8_t>(dwOperand >> 24); }
    void SetIndex(std::uint16_t w) { dwOperand = (dwOperand & 0xFFFF0000u) | w; }
    void SetBytes45(std::uint8_t b4, std::uint8_t b5) { SetIndex(static_cast<std::uint16_t>(b4 | (b5 << 8))); }
    void SetFlagA(std::uint8_t b) { dwOperand = (dwOperand & 0xFF00FFFFu) | (std::uint32_t(b) << 16); }
    void SetFlagB(std::uint8_t b) { dwOperand = (dwOperand & 0x00FFFFFFu) | (std::uint32_t(b) << 24); }
};
#pragma pack(pop)
static_assert(sizeof(tagFNC_INSTR) == 8);
static_assert(offsetof(tagFNC_INSTR, nCode) == 0 && offsetof(tagFNC_INSTR, dwOperand) == 4);

// Instruction codes. "a, b" are the two topmost stack values, b on top.
enum : std::int32_t {
    OP_ADD = 31,          // pop b, pop a, push a + b
    OP_SUB = 32,          // pop b, pop a, push a - b (after PUSHNUM 0 for a sign "-")
    OP_MUL = 33,          // pop b, pop a, push a * b
    OP_DIV = 34,          // pop b, pop a, push a / b
    OP_EQ = 39,           // pop b, pop a, push a = b
    OP_NE = 40,           // pop b, pop a, push a <> b
    OP_GT = 41,           // pop b, pop a, push a > b
    OP_GE = 42,           // pop b, pop a, push a >= b (DOWNTO loop test)
    OP_LT = 43,           // pop b, pop a, push a < b
    OP_LE = 44,           // pop b, pop a, push a <= b (TO loop test)
    OP_AND = 45,          // pop b, pop a, push a AND b
    OP_OR = 46,           // pop b, pop a, push a OR b
    OP_PUSHNUM = 65,      // push the float operand
    OP_PUSHPARAM = 66,    // push parameter [index]
    OP_LOADVAR = 67,      // A=0: push symbol [index] (an array: a reference to it); A=1: replace the
                          // subscript on top by the element; B=1: element used as a statement
    OP_STORE = 68,        // pop value into symbol [index]; A=1 not an output line; B=1: pop value
                          // and subscript, store the element
    OP_CALLREF = 70,      // pop A arguments, push reference entry [byte 4] (byte 5 period or field;
                          // B form: 0/2/4 +1 "##" formula, 64 security field, 128 DLL function)
    OP_PUSHSTR = 71,      // push string literal [index]
    OP_PUSHPCT = 72,      // push the float operand as a percentage
    OP_JUMPFALSE = 768,   // pop; jump to the target when it is zero
    OP_JUMP = 769,        // jump to the target
    OP_EXIT = 770,        // end the run
    OP_INCVAR = 773,      // symbol [index] += 1 (FOR ... TO)
    OP_DECVAR = 774,      // symbol [index] -= 1 (FOR ... DOWNTO)
    MK_IF = 784,          // marker: IF test done; no stack effect
    MK_BEGIN = 786,       // marker: block begins
    MK_END = 787,         // marker: block ends
    MK_ELSE = 789,        // marker: ELSE branch follows
    MK_WHILE = 794,       // marker: loop test done
    MK_BREAK = 797,       // marker: BREAK
    MK_VARBEGIN = 819,    // marker: VARIABLE section begins
    MK_VAREND = 820,      // marker: VARIABLE section ends
    MK_LINE = 832,        // reserved source-line marker; never emitted
    OP_DECLARRAY = 848,   // pop the size, declare symbol [index] an array (B=1 text array)
    OP_INITARRAY = 849,   // pop the initial value of every element of array [index]
    OP_LOADDATA = 864,    // push field [byte 5] (OPEN..AMOUNT) of reference security DATA2+[byte 4]
    OP_SCRIPT = 65281,    // run script block [index]; no stack effect
    OP_OMITTED = 65534,   // push an omitted-argument slot
};

// The built-in the runner serves itself rather than through the dispatch.
constexpr std::int32_t kFncDataCount = 41223;

// Forms of an OP_CALLREF (flag B).
enum : std::uint8_t {
    REF_INDICATOR = 0,
    REF_EXPLORER = 2,
    REF_SYSTEM = 4,
    REF_PREVIOUS = 1,     // added for "##"
    REF_SECURITY = 64,
    REF_DLL = 128,
};
