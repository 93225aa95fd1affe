#include "platform/base/FloatTraps.h"

#include <cfenv>

void SetFloatingPointTraps(bool on)
{
    constexpr int kTrapped = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
    std::feclearexcept(FE_ALL_EXCEPT);
    if (on) feenableexcept(kTrapped);
    else fedisableexcept(FE_ALL_EXCEPT);
}
