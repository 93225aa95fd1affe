// Folding a later bar into the bar of its period, as every bar builder does.
#pragma once

#include "BaseObject/HisData.h"

// The target takes the source's time and close, the wider high and low (a low of 0 stays 0)
// and the sum of the volumes; the amount and the two trade counts are replaced or added.
// Added counts carry from the first 16-bit count into the second, as one 32-bit sum.
void MergeHisData(tagHISDATA& target, const tagHISDATA& source, bool replaceAmount, bool replaceCounts);
