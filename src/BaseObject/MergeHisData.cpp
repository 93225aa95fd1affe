/*
 * Folds one bar into another in place, leaving the target's open untouched. Sources must come in
 * time order, since the last one sets time and close.
 */
#include "BaseObject/MergeHisData.h"

#include <cstring>

void MergeHisData(tagHISDATA& target, const tagHISDATA& source, bool replaceAmount, bool replaceCounts)
{
    target.time = source.time;
    if (source.fHigh > target.fHigh)
        target.fHigh = source.fHigh;
    if (source.fLow < target.fLow)
        target.fLow = source.fLow;
    target.fClose = source.fClose;
    target.fVolume += source.fVolume;
    target.fAmount = replaceAmount ? source.fAmount : target.fAmount + source.fAmount;
    if (replaceCounts) {
        target.counts = source.counts;
        return;
    }
    // Both counts are added as one DWORD: wAdvance 65535 plus 1 becomes 0 and raises wDecline by
    // 1.
    DWORD sum = 0;
    DWORD add = 0;
    std::memcpy(&sum, &target.counts, sizeof sum);
    std::memcpy(&add, &source.counts, sizeof add);
    sum += add;
    std::memcpy(&target.counts, &sum, sizeof sum);
}
