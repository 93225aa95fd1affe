// What the compiler knows of each built-in call: the number and type masks of its arguments,
// the arguments that may be left out, and the type of the call's value. Static data.
#pragma once

#include <cstdint>

struct tagFNC_ARGS {
    std::int32_t nId;
    std::int32_t nArgs;
    std::uint8_t aMask[7];   // type masks of the arguments in order
    std::int32_t nType;      // the type of a call without arguments
};

// What stands in for arguments left out when ")" comes where argument nAt (1-based) is due.
enum : int {
    OMIT_ZERO,       // OP_PUSHNUM 0
    OMIT_ONE,        // one OP_OMITTED
    OMIT_TWO,        // two OP_OMITTED
    OMIT_DATE,       // DATE (a series argument) or OP_PUSHNUM 0, in front of the given argument
};

struct tagFNC_OMIT {
    std::int32_t nId;
    std::int32_t nAt;
    std::int32_t nFill;
    std::int32_t nType;      // the call's type; for OMIT_DATE the first argument decides
};

// Built-in ids the compiler treats specially.
enum : std::int32_t {
    FNC_IF = 29,
    FNC_DATE = 291,
    FNC_TIME = 292,
    FNC_OPENMINUTES = 45077,
    FNC_SORTPOS = 65287,
    FNC_SETLBOUND = 65288,
    FNC_SORT = 65289,
};

// The argument row of a callable id; null for the style words, which have none.
const tagFNC_ARGS* FindFncArgs(int id);
const tagFNC_OMIT* FindFncOmit(int id, int argIndex);
int GetFncArgRowCount();
// The type of a call whose arguments have the given types (rules in order). *typeError is set
// when the arguments' types do not fit together (IF, VALUEWHEN): the type is then VT_NONE.
int GetCallResultType(int id, const int* types, int count, bool* typeError);
// Drawing and explanation functions: allowed in indicators only.
bool IsDrawingFnc(int id);
// Tick and order-book functions; breadth and trade-share functions.
bool IsTickFnc(int id);
bool IsBreadthFnc(int id);
