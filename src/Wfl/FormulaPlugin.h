/* Formula plug-ins: what the program hands to a function of a plug-in library that a formula
 * calls as "NAME@FUNCTION"(P1, P2, ...). A header for plug-in authors as well: plain C, laid out
 * in docs/formats/formula-plugin.md. The record grows only at its end, with nSize and nVersion
 * telling what a given program offers.
 *
 * The library is FmlDLL/NAME.so of the installation (NAME a plain base name, matched in its
 * case); it is loaded once and stays loaded until the program ends. The function is looked up
 * under "_" FUNCTION "@4", "_" FUNCTION-in-upper-case "@4", "_" FUNCTION "VAR@4", the same in
 * upper case, FUNCTION as written and FUNCTION in upper case, the first found is called:
 *
 *     int32_t FUNCTION(const tagFML_PLUGIN_CALL* call);
 *
 * It writes up to nBarCount floats into pOut and returns the first valid index of what it
 * wrote (negative, or nBarCount and above: no value). A plug-in built for version 1 reads the
 * record as before: what version 2 added lies after the version-1 fields. It runs on the thread of the formula run
 * and may be called from several threads at once, each with its own record. A C++ exception it
 * throws gives no value; a crash inside it ends the program.
 */
#ifndef LANWISP_FORMULA_PLUGIN_H
#define LANWISP_FORMULA_PLUGIN_H

#include <stdint.h>

#define FML_PLUGIN_VERSION 2
#define FML_PLUGIN_ARG_NUMBER (-2)
#define FML_PLUGIN_ARG_TEXT (-3)

/* One bar, oldest first: its time (seconds since 1970 UTC; day bars a time on the trading day),
 * prices, volume and amount (open interest for futures and options), and two counts (an index:
 * rising and falling members; otherwise together the bar's trade count). */
typedef struct tagFML_PLUGIN_BAR {
    int32_t nTime;
    float fOpen;
    float fHigh;
    float fLow;
    float fClose;
    float fVolume;
    float fAmount;
    uint16_t wCounts[2];
} tagFML_PLUGIN_BAR;

/* The security's finance record (version 2): the date it was updated (seconds since 1970 UTC)
 * and the values that FINANCE(1) .. FINANCE(56) give, in that order. */
typedef struct tagFML_PLUGIN_FINANCE {
    int32_t nTime;
    float fValue[56];
} tagFML_PLUGIN_FINANCE;

/* One ex-rights event of the security (version 2): its date (seconds since 1970 UTC, never
 * shifted), bonus and employee-bonus shares per share, the subscription price of rights shares
 * and the cash dividend per share. */
typedef struct tagFML_PLUGIN_SPLIT {
    int32_t nTime;
    float fBonusShares;
    float fEmployeeShares;
    float fSubscriptionPrice;
    float fCashDividend;
} tagFML_PLUGIN_SPLIT;

/* One argument: a series (nValue its values' address, nKind its first valid index, -1 when it
 * has none), a number (nValue the float's bits, nKind -2) or a text (nValue the address of its
 * zero-terminated code page 950 text, nKind -3). */
typedef struct tagFML_PLUGIN_ARG {
    uint64_t nValue;
    int32_t nKind;
    int32_t nReserved;
} tagFML_PLUGIN_ARG;

/* Valid for the call only; everything it points to belongs to the program. */
typedef struct tagFML_PLUGIN_CALL {
    uint32_t nSize;          /* sizeof(tagFML_PLUGIN_CALL) of the program */
    uint32_t nVersion;       /* FML_PLUGIN_VERSION */
    char szUserName[32];     /* the installation's registered user (code page 950), may be empty */
    char szCode[16];         /* the current security's code */
    char szName[32];         /* and its name (code page 950), cut at a character */
    int32_t nIndexFlag;      /* 2 for an index, else 0 */
    int32_t nPeriod;         /* the bars' period kind (8 day, 3 one minute ...) */
    int32_t nBarCount;
    int32_t nArgCount;
    const tagFML_PLUGIN_BAR* pBars;  /* a copy of the bars, nBarCount of them */
    float* pOut;             /* nBarCount floats, zero */
    int32_t nFirst;          /* first valid index of argument 1 when it is a series, else -1 */
    int32_t nReserved;
    const float* pX;         /* argument 1: a series' values, or its number; null without it */
    const float* pY;         /* arguments 2 .. 4: their numbers (a series' last value, 0 for a text) */
    const float* pZ;
    const float* pW;
    const tagFML_PLUGIN_ARG* pArgs;  /* nArgCount arguments */
    /* Version 2: check nVersion >= 2 before reading these. */
    const tagFML_PLUGIN_FINANCE* pFinance;  /* a copy; null when the security has none */
    const tagFML_PLUGIN_SPLIT* pSplits;     /* a copy of its ex-rights events, newest first */
    int32_t nSplits;                        /* 0, with pSplits null, when it has none */
    int32_t nReserved2;
} tagFML_PLUGIN_CALL;

typedef int32_t (*FmlPluginFunction)(const tagFML_PLUGIN_CALL* call);

#endif
