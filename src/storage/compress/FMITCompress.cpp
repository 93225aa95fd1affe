/*
 * Lays out the stored values for the table codec and supplies the hook that rebuilds the two
 * derived values of each group.
 */
#include "storage/compress/FMITCompress.h"

#include <cstring>

#include "storage/QdbLayout.h"
#include "storage/compress/StgRecords.h"

namespace stg {
namespace {

constexpr std::size_t kGroups = sizeof(struFMIT::group) / sizeof(struFMITGROUP);
constexpr std::size_t kStoredPerGroup = 4;

constexpr std::array<tagCODEDVALUE, kGroups * kStoredPerGroup> StoredValues()
{
    std::array<tagCODEDVALUE, kGroups * kStoredPerGroup> values{};
    for (std::size_t g = 0; g < kGroups; ++g) {
        // Takes the first four 4-byte values of each group and steps over the rest; value 1 of
        // group 2 lands at index 9.
        const auto run = ValueRun<kStoredPerGroup>(offsetof(struFMIT, group) + g * sizeof(struFMITGROUP), 4, true);
        for (std::size_t i = 0; i < kStoredPerGroup; ++i) values[g * kStoredPerGroup + i] = run[i];
    }
    return values;
}

constexpr auto kValues = StoredValues();

void FillDerived(BYTE* record)
{
    auto fmit = LoadAt<struFMIT>(record);
    for (struFMITGROUP& g : fmit.group) {
        // Subtracting as DWORD wraps where signed overflow would be undefined: 5 - 8 gives -3.
        g.aMinusC = LONG(DWORD(g.a) - DWORD(g.c));
        g.bMinusD = LONG(DWORD(g.b) - DWORD(g.d));
    }
    std::memcpy(record, &fmit, sizeof fmit);
}

}  // namespace

const tagCODECLAYOUT kFMITLayout{sizeof(struFMIT), 1, 1, kValues, nullptr, nullptr, FillDerived};

}  // namespace stg
