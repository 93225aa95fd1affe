// tagFNC_CALC: the runner's data block: the current security and bars, the arguments of one
// kernel or formula DLL call and its output. Embedded in each runner and kept current by its
// binding; evaluators fill the argument fields just before a call. The field order is that of
// the formula DLL block; pointers have the width of this build.
#pragma once

#include <cstdint>
#include <memory>

#include "BaseObject/HisData.h"

class CStk;

// One argument of a DLL call: a series (values, first valid index), a text (-3) or a number
// (its float bits, -2).
struct tagFNC_ARG_DESC {
    std::uintptr_t value;
    std::int32_t kind;
};

struct tagFNC_CALC {
    std::int32_t nSize = 132;
    std::int32_t nReserved = 0;
    const char* pszUserName = nullptr;
    const char* pszCode = nullptr;          // code of the current security (code page 950)
    std::int32_t nIndexFlag = 0;            // 2 for an index, else 0
    std::int32_t nBarCount = 0;
    const tagHISDATA* pBars = nullptr;
    const tagHISDATA_EXT* pBarsEx = nullptr;
    std::int32_t nFirst = -1;               // first valid index of argument 1 (a series)
    const float* pX = nullptr;              // argument 1: values, or the address of a number
    const float* pY = nullptr;
    const float* pZ = nullptr;
    const float* pW = nullptr;
    float* pOut = nullptr;                  // one float per bar
    std::int32_t nPeriod = 8;
    const float* pFinance = nullptr;
    std::int32_t nFuncId = 0;
    std::int32_t nArgCount = 0;
    tagFNC_ARG_DESC* pArgDesc = nullptr;
    void* pOwner = nullptr;                 // not for DLLs
    std::int32_t nFirstY = -1;
    std::int32_t nFirstZ = -1;
    std::int32_t nEvalWord = 0;             // the evaluators' own
    const char* pszName = nullptr;          // name of the current security (code page 950)
    const void* pSplits = nullptr;          // its ex-rights records
    std::int32_t nSplits = 0;
    std::shared_ptr<CStk> spStk;            // the block's own handle on the current security
    std::int32_t nRunWord = -1;             // -1 at the start of every run
    const float* pSplitCloses = nullptr;    // the close before each ex-rights event, or null
    std::int32_t nStrideX = 1;              // floats between items of pX (a bar field read in place)
};
