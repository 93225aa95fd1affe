// Token codes of the formula language. Where a token becomes an instruction the numbers are the
// instruction codes (FncInstr.h); keywords are their ids in the keyword table.
#pragma once

enum : int {
    TK_END = 0,
    TK_PLUS = 31, TK_MINUS = 32, TK_STAR = 33, TK_SLASH = 34,
    TK_EQ = 39, TK_NE = 40, TK_GT = 41, TK_GE = 42, TK_LT = 43, TK_LE = 44,
    TK_AND = 45, TK_OR = 46,
    TK_NUMBER = 65,      // value in the token's number
    TK_PARAM = 66,       // parameter index in the token's symbol
    TK_VARIABLE = 67,    // symbol index in the token's symbol
    TK_STRING = 71,      // literal index in the token's symbol
    TK_PERCENT = 72,     // number literal with "%"
    TK_OTHER = 640,      // any character without a token of its own, a single "&" or "|"
    TK_LPAREN = 641, TK_RPAREN = 642,
    TK_COMMA = 643, TK_SEMICOLON = 644,
    TK_ASSIGN = 645,     // ":="
    TK_COLON = 646,
    TK_QUOTE = 647,      // starts and ends a reference
    TK_DOT = 648,
    TK_AT = 649, TK_HASH = 650, TK_DOLLAR = 651, TK_HASH2 = 652,
    TK_LBRACKET = 653, TK_RBRACKET = 654,
    TK_COLOR = 656, TK_LINETHICK = 657, TK_PRECISION = 663, TK_ALIGN = 664, TK_SHIFT = 665,
    TK_PXUP = 666, TK_PXDN = 667,
    TK_ATTR_FIRST = 656, TK_ATTR_LAST = 687,
    TK_FUNCTION = 688,   // function id in the token's function
    TK_NAME = 689,       // a name the lexer did not classify (raw inside a reference)
    TK_SCRIPT = 65281,   // script text in the token's text
};

// Keyword ids.
enum : int {
    KW_EXIT = 770,
    KW_IF = 784, KW_BEGIN = 786, KW_END = 787, KW_THEN = 788, KW_ELSE = 789,
    KW_FOR = 790, KW_TO = 791, KW_DOWNTO = 792, KW_DO = 793,
    KW_WHILE = 794, KW_REPEAT = 795, KW_UNTIL = 796, KW_BREAK = 797, KW_CONTINUE = 798,
    KW_STICK_FIRST = 674, KW_STICK_LAST = 683,
    KW_NOAXIS = 684, KW_TFILTER = 687,
    KW_EXPLORER = 690, KW_SYSTEM = 691,
    KW_PERIOD_FIRST = 707, KW_PERIOD_LAST = 718,   // MIN1 .. MULTISEC
    KW_SEASON = 719,
    KW_OPEN = 720, KW_AMOUNT = 725, KW_CAPITAL = 726,   // OPEN .. CAPITAL (OPENINT is 725 too)
    KW_INPUT = 817, KW_REFLINE = 818, KW_VARIABLE = 819,
    KW_DATA2 = 864, KW_DATA10 = 872,
};

// Period kind of a reference = keyword id - this (MIN1 3 .. MULTISEC 14, SEASON 15).
constexpr int kPeriodKeywordBase = 704;
