// A plug-in built against the first version of the call record, which ended after pArgs: it
// declares that record itself, as its own header did, and knows nothing of what came later.
#include <stdint.h>

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace {

struct tagV1_BAR {
    int32_t nTime;
    float fOpen, fHigh, fLow, fClose, fVolume, fAmount;
    uint16_t wCounts[2];
};

struct tagV1_CALL {
    uint32_t nSize;
    uint32_t nVersion;
    char szUserName[32];
    char szCode[16];
    char szName[32];
    int32_t nIndexFlag;
    int32_t nPeriod;
    int32_t nBarCount;
    int32_t nArgCount;
    const tagV1_BAR* pBars;
    float* pOut;
    int32_t nFirst;
    int32_t nReserved;
    const float* pX;
    const float* pY;
    const float* pZ;
    const float* pW;
    const void* pArgs;
};

static_assert(sizeof(tagV1_CALL) == 168);

}  // namespace

// The bar's close minus its open, from the first bar; no value from a record shorter than its own.
EXPORT int32_t BODY(const tagV1_CALL* call)
{
    if (call->nSize < sizeof(tagV1_CALL) || call->nVersion < 1)
        return -1;
    for (int i = 0; i < call->nBarCount; ++i)
        call->pOut[i] = call->pBars[i].fClose - call->pBars[i].fOpen;
    return 0;
}
