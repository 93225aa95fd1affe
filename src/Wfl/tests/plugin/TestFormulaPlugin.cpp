// A stand-in formula plug-in: functions with known answers, and a copy of what the last call
// was given, for the tests to look at.
#include <cstring>
#include <stdexcept>

#include "TestPluginSeen.h"
#include "Wfl/FormulaPlugin.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace {

tagSEEN g_seen;

}  // namespace

// The N-bar mean of argument 1 (N argument 2): valid from N - 1 bars after its first value.
EXPORT int32_t AVG(const tagFML_PLUGIN_CALL* call)
{
    const int n = call->pY != nullptr ? static_cast<int>(*call->pY) : 1;
    if (call->pX == nullptr || n < 1 || call->nFirst < 0)
        return -1;
    for (int i = call->nFirst + n - 1; i < call->nBarCount; ++i) {
        float sum = 0;
        for (int k = 0; k < n; ++k)
            sum += call->pX[i - k];
        call->pOut[i] = sum / static_cast<float>(n);
    }
    return call->nFirst + n - 1;
}

// The lookup order: the name as written comes before the upper-case name.
EXPORT int32_t Mixed(const tagFML_PLUGIN_CALL* call)
{
    call->pOut[0] = 1;
    return 0;
}
EXPORT int32_t MIXED(const tagFML_PLUGIN_CALL* call)
{
    call->pOut[0] = 2;
    return 0;
}

// The bar index from bar 10 on, or from bar 100 on.
EXPORT int32_t FROM10(const tagFML_PLUGIN_CALL* call)
{
    for (int i = 0; i < call->nBarCount; ++i)
        call->pOut[i] = static_cast<float>(i);
    return 10;
}
EXPORT int32_t FROM100(const tagFML_PLUGIN_CALL* call)
{
    FROM10(call);
    return 100;
}

EXPORT int32_t THROWS(const tagFML_PLUGIN_CALL* call)
{
    call->pOut[0] = 7;
    throw std::runtime_error("the plug-in fails");
}

// Keeps what it was given; writes into the bars it got (a copy) to show they are its own.
EXPORT int32_t SEE(const tagFML_PLUGIN_CALL* call)
{
    g_seen = tagSEEN{};
    g_seen.nArgCount = call->nArgCount;
    for (int i = 0; i < call->nArgCount && i < 4; ++i) {
        const tagFML_PLUGIN_ARG& a = call->pArgs[i];
        g_seen.nKinds[i] = a.nKind;
        if (a.nKind == FML_PLUGIN_ARG_NUMBER && g_seen.nNumberBits == 0)
            g_seen.nNumberBits = static_cast<uint32_t>(a.nValue);
        else if (a.nKind == FML_PLUGIN_ARG_TEXT && g_seen.text.empty())
            g_seen.text = reinterpret_cast<const char*>(static_cast<uintptr_t>(a.nValue));
        else if (a.nKind >= -1)
            std::memcpy(g_seen.fFirstValues, reinterpret_cast<const float*>(static_cast<uintptr_t>(a.nValue)),
                        sizeof g_seen.fFirstValues);
    }
    g_seen.fY = call->pY != nullptr ? *call->pY : -1;
    g_seen.nBarCount = call->nBarCount;
    g_seen.nFirstBarTime = call->nBarCount > 0 ? call->pBars[0].nTime : 0;
    std::memcpy(g_seen.szCode, call->szCode, sizeof g_seen.szCode);
    g_seen.nSize = call->nSize;
    g_seen.nVersion = call->nVersion;
    if (call->nBarCount > 0)
        const_cast<tagFML_PLUGIN_BAR*>(call->pBars)[0].nTime = 0;
    return -1;
}

// Finance word N (argument 1; 0 the update date) on every bar; no value without the record.
EXPORT int32_t FIN(const tagFML_PLUGIN_CALL* call)
{
    if (call->nVersion < 2 || call->pFinance == nullptr || call->pX == nullptr)
        return -1;
    const int n = static_cast<int>(*call->pX);
    if (n < 0 || n > 56)
        return -1;
    for (int i = 0; i < call->nBarCount; ++i)
        call->pOut[i] = n == 0 ? static_cast<float>(call->pFinance->nTime) : call->pFinance->fValue[n - 1];
    return 0;
}

// On each bar the cash dividends of the ex-rights events up to its time.
EXPORT int32_t DIVIDENDS(const tagFML_PLUGIN_CALL* call)
{
    if (call->nVersion < 2)
        return -1;
    for (int i = 0; i < call->nBarCount; ++i)
        for (int k = 0; k < call->nSplits; ++k)
            if (call->pSplits[k].nTime <= call->pBars[i].nTime)
                call->pOut[i] += call->pSplits[k].fCashDividend;
    return 0;
}

EXPORT const tagSEEN* TestLastSeen()
{
    return &g_seen;
}
